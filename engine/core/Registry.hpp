#pragma once
// The class registry: every component class registers its name, its operations without
// arguments (what buttons bind to), its timed routines and its public fields by name.
//
//   LH_REGISTER_CLASS(CharacterControl) {
//     r.op("Run", &CharacterControl::Run);
//     r.routine("FallDamage", &CharacterControl::FallDamage);
//     r.field("walkingSpeed", &CharacterControl::walkingSpeed);
//     r.field("Joystick", &CharacterControl::Joystick);   // reference fields read only
//   }
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {

// A field's value as the scenario runner and inspector see it. References read as the
// referenced object (nullptr when missing).
using FieldValue = std::variant<bool, int, float, Vec2, Vec3, std::string, Object*>;

std::string ToString(const FieldValue& v);

struct FieldInfo {
  std::string name;
  std::function<FieldValue(Component&)> get;
  std::function<void(Component&, const FieldValue&)> set;  // empty for reference fields
  // Reference fields only: points the reference at map(referenced object) when that is not
  // null (Instantiate uses it so a copy refers to its own children, not the template's).
  std::function<void(Component&, const std::function<Object*(Object*)>& map)> remap;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(Object&)> add;
  std::function<Component&(const Component&, Object&)> clone;  // copy onto another object
  std::map<std::string, std::function<void(Component&)>> ops;
  std::map<std::string, std::function<Routine(Component&)>> routines;
  std::map<std::string, FieldInfo> fields;
  std::vector<std::string> fieldOrder;
};

class Registry {
 public:
  static Registry& instance();
  // Adds a class, or returns the existing entry when this same type added it before (the
  // engine's own classes come back to add computed fields). A name already taken by another
  // type ends the program at start-up with one line naming it.
  ClassInfo& add(const std::string& name, std::type_index type);
  [[noreturn]] static void Fatal(const std::string& line);
  const ClassInfo* find(const std::string& name) const;
  const ClassInfo* find(std::type_index type) const;
  const std::map<std::string, ClassInfo>& all() const { return byName_; }

 private:
  std::map<std::string, ClassInfo> byName_;
  std::map<std::type_index, std::string> byType_;
};

// Converts a scenario value into the type of a field; nullopt when it does not fit (an int
// field takes whole numbers from -2147483648 to 2147483647, a float field finite numbers
// within the float range).
std::optional<FieldValue> Coerce(const FieldValue& in, const FieldValue& like);

template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Members may be declared on a base class of C.
  template <class B>
  requires std::is_base_of_v<B, C>
  void op(const std::string& name, void (B::*fn)()) {
    info_.ops[name] = [fn](Component& c) { (static_cast<C&>(c).*fn)(); };
  }
  template <class B>
  requires std::is_base_of_v<B, C>
  void routine(const std::string& name, Routine (B::*fn)()) {
    info_.routines[name] = [fn](Component& c) { return (static_cast<C&>(c).*fn)(); };
  }
  template <class T, class B>
  requires std::is_base_of_v<B, C>
  void field(const std::string& name, T B::*member) {
    FieldInfo f;
    f.name = name;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                  std::is_same_v<T, std::string>) {
      f.get = [member](Component& c) { return FieldValue(static_cast<C&>(c).*member); };
      f.set = [member](Component& c, const FieldValue& v) {
        static_cast<C&>(c).*member = std::get<T>(v);
      };
    } else if constexpr (std::is_same_v<T, Ref<Object>>) {
      f.get = [member](Component& c) { return FieldValue((static_cast<C&>(c).*member).get()); };
      f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
        Ref<Object>& ref = static_cast<C&>(c).*member;
        if (Object* to = map(ref.get())) ref = Ref<Object>(to);
      };
    } else {
      // Reference to a component: reads as the component's object.
      using Target = typename T::element_type;
      f.get = [member](Component& c) {
        auto* p = (static_cast<C&>(c).*member).get();
        return FieldValue(p ? &p->object() : static_cast<Object*>(nullptr));
      };
      f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
        T& ref = static_cast<C&>(c).*member;
        Target* p = ref.get();
        if (!p) return;
        if (Object* to = map(&p->object()))
          if (Target* same = to->template GetComponent<Target>()) ref = T(same);
      };
    }
    info_.fields[name] = std::move(f);
    info_.fieldOrder.push_back(name);
  }

 private:
  ClassInfo& info_;
};

template <class C>
struct ClassRegistrar {
  // A second LH_REGISTER_CLASS under a name already registered ends the program at start-up.
  ClassRegistrar(const char* name, void (*fill)(ClassBuilder<C>&)) {
    if (Registry::instance().find(name))
      Registry::Fatal(std::string("class name '") + name + "' registered twice");
    ClassInfo& info = Registry::instance().add(name, typeid(C));
    info.add = [](Object& o) -> Component& { return o.AddComponent<C>(); };
    if constexpr (std::is_copy_constructible_v<C>)
      info.clone = [](const Component& src, Object& o) -> Component& {
        return o.AddComponent<C>(static_cast<const C&>(src));
      };
    ClassBuilder<C> b(info);
    fill(b);
  }
};

#define LH_REGISTER_CLASS(C)                                                   \
  static void lh_register_##C(::lh::ClassBuilder<C>& r);                       \
  static const ::lh::ClassRegistrar<C> lh_registrar_##C(#C, &lh_register_##C); \
  static void lh_register_##C([[maybe_unused]] ::lh::ClassBuilder<C>& r)

}  // namespace lh
