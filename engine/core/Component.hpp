#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle (see Scene.hpp for the frame order): Awake once when the object is first active,
// OnEnable/OnDisable when the component becomes live or stops being live, Start once before
// its first Update, Update every frame, LateUpdate every frame after movement, OnDestroy.
// Physics and pointer notifications are delivered by their modules.
#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {

class Object;
class Scene;
class Transform;
class Engine;
struct Time;
class Collider;
struct Collision;
struct ControllerColliderHit;
struct PointerEvent;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  // Copies (used by Scene::Instantiate) keep the enable flag and nothing of the lifecycle.
  Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  const Time& time() const;
  std::shared_ptr<Component> SharedFromThis() { return shared_from_this(); }

  bool enabled() const { return enabled_; }
  // Runs OnEnable/OnDisable when the component is on an active object.
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  // Registered name of this component's class ("" when unregistered).
  const std::string& className() const;

  // Starts a routine registered on this class under name. Runs it inline up to its first
  // wait. Does nothing (returns false) when the object is inactive or no such routine exists
  // (an unknown name is logged once per class).
  bool StartRoutine(const std::string& name);
  // Starts a routine built by the caller (for routines that take arguments), under name.
  bool StartRoutine(const std::string& name, Routine routine);
  // Stops every running instance of name on this component.
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  // Number of running instances of name on this component.
  int RoutineCount(const std::string& name) const;

  // --- callbacks -------------------------------------------------------------------------
  // Update and LateUpdate: the base versions only mark the class as not having one, so the
  // frame stops calling them for this component. An override must not call the base.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnControllerColliderHit(const ControllerColliderHit& hit) {}
  virtual void OnPointerDown(const PointerEvent& e) {}
  virtual void OnDrag(const PointerEvent& e) {}
  virtual void OnPointerUp(const PointerEvent& e) {}

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet OnDisable
  bool destroyed_ = false;
  bool noUpdate_ = false;      // the class has no Update of its own
  bool noLateUpdate_ = false;  // nor LateUpdate
};

}  // namespace lh
