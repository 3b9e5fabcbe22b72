/*
 * Keeps the object tree and turns changes of effective activity into component callbacks through
 * the Scene. SetActive and SetParent compare the state before and after, and call PropagateActive
 * just when it differs. That walks down the subtree, skipping branches whose own flag is off.
 * Destruction here is a mark on objects and components; nothing is freed.
 */
#include "engine/core/Object.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

bool IsAlive(const Object* obj) { return obj && !obj->destroyed(); }

Object::Object(Scene& scene, std::string n) : name(std::move(n)), scene_(scene) {}
Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return true;
}

void Object::SetActive(bool on) {
  if (destroyed_ || activeSelf_ == on) return;
  // Under an inactive parent just the flag changes; the callbacks wait until the parent's own
  // activation reaches this object.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = on;
  if (parentActive) PropagateActive(on);
}

// Called on the root of a subtree whose effective active state just changed.
void Object::PropagateActive(bool becameActive) {
  if (becameActive) {
    // Indexing, with the size read again each pass, stays valid if a callback adds components to
    // this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      scene_.Awaken(*c);
      if (!activeInHierarchy()) return;  // an Awake/OnEnable deactivated us again
      if (c->enabled_) scene_.MakeLive(*c);
    }
  } else {
    scene_.StopRoutinesOf(*this);
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->destroyed_) scene_.MakeDead(*c);
    }
  }
  // Children whose own flag is on follow the change.
  const std::vector<Object*> kids = children_;
  // Walks a copy, so callbacks that reparent objects cannot invalidate the loop.
  for (Object* ch : kids)
    if (ch->activeSelf_ && !ch->destroyed_) ch->PropagateActive(becameActive);
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  for (Object* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose must be read before relinking, because afterwards it would be computed through
  // the new parent.
  const Vec3 pos = transform.position();
  const Quat rot = transform.rotation();
  const bool wasActive = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    transform.setPosition(pos);
    transform.setRotation(rot);
  }
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

Object* Object::FindChild(const std::string& childName) const {
  for (Object* ch : children_) {
    if (ch->name == childName && !ch->destroyed_) return ch;
    if (Object* deeper = ch->FindChild(childName)) return deeper;
  }
  return nullptr;
}

void Object::Attach(std::shared_ptr<Component> c) {
  // The owner is set before the scene is told, so the component can already reach its object.
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_.ComponentAttached(ref);
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  // Recursion stops at subtrees already marked, whose descendants were marked with them.
  for (Object* ch : children_) ch->MarkDestroyed();
  destroyed_ = true;
  for (auto& c : components_) c->destroyed_ = true;
}

}  // namespace lh
