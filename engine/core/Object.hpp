#pragma once
// A named, tagged scene object with an active flag, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace lh {

class Scene;
class Component;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // collision / draw layer, 0..31

  Transform transform{*this};

  Scene& scene() const { return scene_; }
  std::shared_ptr<Object> SharedFromThis() { return shared_from_this(); }

  // Active flag of this object; it counts only when every parent is active too.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activating runs Awake (first time) and OnEnable of the enabled components below;
  // deactivating runs OnDisable and ends every timed routine of the objects that go inactive.
  void SetActive(bool on);

  bool CompareTag(const std::string& t) const { return tag == t; }
  bool destroyed() const { return destroyed_; }

  // Hierarchy. Keeps the world pose unless worldPositionStays is false.
  Object* parent() const { return parent_; }
  void SetParent(Object* newParent, bool worldPositionStays = true);
  const std::vector<Object*>& children() const { return children_; }
  Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // First descendant (depth first, including inactive ones) with this name.
  Object* FindChild(const std::string& childName) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && IsAlive(t)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && IsAlive(t)) out.push_back(t);
    return out;
  }
  // Depth first through this object and its descendants (inactive ones included).
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (Object* ch : children_)
      if (T* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  void Attach(std::shared_ptr<Component> c);
  void PropagateActive(bool becameActive);
  void MarkDestroyed();

  Scene& scene_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace lh
