#pragma once
// Weak references between scene objects and components.
//
// A reference field that is unset, or whose object was destroyed, reads as missing. Using it
// through -> or * throws MissingReference, which the engine catches at the boundary of the
// current callback (frame step, event, button operation, routine step): the operation ends
// there and the rest of the frame goes on. Test with `if (ref)` where missing is expected.
#include <memory>
#include <stdexcept>
#include <string>

namespace lh {

class Object;
class Component;

struct MissingReference : std::runtime_error {
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// True while obj exists and has not been destroyed (defined in Object.cpp / Component.cpp).
bool IsAlive(const Object* obj);
bool IsAlive(const Component* c);

template <class T>
class Ref {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : p_(p) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : p_(other.weak()) {}
  // From a raw pointer to something owned by the scene (objects and components are).
  explicit Ref(T* raw) {
    if (raw) p_ = std::static_pointer_cast<T>(raw->SharedFromThis());
  }

  // The referenced thing, or nullptr when missing.
  T* get() const {
    T* raw = p_.lock().get();
    return (raw && IsAlive(raw)) ? raw : nullptr;
  }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* raw = get();
    if (!raw) throw MissingReference("missing reference");
    return *raw;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { p_.reset(); }
  const std::weak_ptr<T>& weak() const { return p_; }

 private:
  std::weak_ptr<T> p_;
};

// Checked use of a possibly-missing pointer, with the same semantics as Ref.
template <class T>
T& Need(T* p) {
  if (!p) throw MissingReference("missing reference");
  return *p;
}

}  // namespace lh
