#pragma once
// A loaded scene: its objects, its timed routines and the per-scene systems (physics world,
// navigation mesh, ...).
//
// Frame order (Engine::Frame runs it; every module relies on it):
//   1. Events        platform events, pointer routing (input/ui hooks)
//   2. Start         Start of components that have not started yet
//   3. Physics       physics step and its trigger / contact callbacks
//   4. Update        Update of every enabled component on an active object
//   5. Routines      timed routines whose waits expired
//   6. LateUpdate    every frame after movement
//   7. Agents        path agents move their objects
//   8. Destroys      deferred and delayed destroys
//   9. Sound         sound sources and listener
//  10. Draw          drawing (window only)
// Every callback runs inside a guard: a MissingReference (or any other exception) thrown
// there ends that callback only, and the frame goes on.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace lh {

class Engine;

enum class Phase {
  Events,
  Start,
  Physics,
  Update,
  Routines,
  LateUpdate,
  Agents,
  Destroys,
  Sound,
  Draw
};

// A per-scene service hooked into the frame. Created on first use by Scene::system<T>().
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Called once for every phase of every frame, in system creation order.
  virtual void OnPhase(Phase phase, float dt) {}
  // Called after the scene builder ran and every object awoke (e.g. to bake a nav mesh).
  virtual void OnSceneLoaded() {}
};

class Scene {
 public:
  Scene(Engine& engine, int index, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  int index() const { return index_; }
  const std::string& name() const { return name_; }

  // Creates an empty active object (child of parent when given).
  Object& Create(const std::string& name, Object* parent = nullptr);
  // Copies a template and its children, named "<template name>(Clone)", at a world pose.
  Object& Instantiate(const Object& tmpl, Vec3 position, Quat rotation, Object* parent = nullptr);
  Object& Instantiate(const Object& tmpl) {
    return Instantiate(tmpl, tmpl.transform.position(), tmpl.transform.rotation());
  }
  // Destroys now (delay 0: the object reads as missing at once and is freed at the end of
  // the frame) or after delay scaled seconds.
  void Destroy(Object& obj, float delay = 0.f);
  void Destroy(Component& c);

  // First active object with this exact name, in creation order; nullptr when none.
  Object* Find(const std::string& name) const;
  // First object with this exact name, active or not.
  Object* FindAny(const std::string& name) const;
  Object* FindWithTag(const std::string& tag) const;
  std::vector<Object*> FindAllWithTag(const std::string& tag) const;
  // First component of T in the scene on an active or inactive object.
  template <class T>
  T* FindComponent() const {
    for (auto& o : objects_)
      if (!o->destroyed())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (!o->destroyed())
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  // First component whose registered class name is className (active or inactive object).
  Component* FindComponentByClass(const std::string& className) const;
  const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }

  // While a guard is alive, new components do not Awake; when the last guard ends,
  // everything created meanwhile awakes in creation order. Scene loading uses this so
  // builders can set fields before Awake, as a scene file would.
  class LifecycleGuard {
   public:
    explicit LifecycleGuard(Scene& s);
    ~LifecycleGuard();
    LifecycleGuard(const LifecycleGuard&) = delete;
    LifecycleGuard& operator=(const LifecycleGuard&) = delete;

   private:
    Scene& s_;
  };
  LifecycleGuard DeferLifecycle() { return LifecycleGuard(*this); }
  // Marks every object destroyed, so nothing created under a guard wakes when it ends (a
  // scene whose builder failed is given up whole).
  void Abandon();

  template <class T>
  T& system() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    systems_.emplace(typeid(T), std::move(sys));
    systemOrder_.push_back(&ref);
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Runs one phase of the frame.
  void RunPhase(Phase phase, float dt);
  void NotifyLoaded();

  // Runs fn inside the callback guard: a MissingReference or any other exception (whatever
  // its type) ends fn only. Returns false when fn was cut short. The debug log names the
  // fault once per component class and callback: "missing reference in Player.Interact.Update"
  // (object, class, phase), or "error in ...: what" for other exceptions. The form without
  // a component names where only.
  template <class F>
  static bool Guard(const char* where, F&& fn) {
    CallbackScope scope;
    try {
      fn();
      return true;
    } catch (...) {
      Fault(where);
      return false;
    }
  }
  template <class F>
  static bool Guard(const Component& who, const char* phase, F&& fn) {
    CallbackScope scope;
    try {
      fn();
      return true;
    } catch (...) {
      Fault(who, phase);
      return false;
    }
  }
  // True while a guarded callback or a routine step runs (scene code is on the stack):
  // Engine::LoadScene defers the load then, so the old scene is never freed under it.
  static bool InCallback() { return callbackDepth_ > 0; }

  // Timed routines (used by Component).
  bool StartRoutine(Component& owner, const std::string& name, Routine routine);
  void StopRoutine(Component& owner, const std::string& name);
  void StopRoutines(Component& owner);
  int RoutineCount(const Component& owner, const std::string& name) const;
  int RunningRoutines() const;

 private:
  friend class Object;
  friend class Component;
  struct RoutineInstance;

  struct CallbackScope {
    CallbackScope() { ++callbackDepth_; }
    ~CallbackScope() { --callbackDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
  };
  // Log the exception being handled (call only inside a catch block).
  static void Fault(const char* where);
  static void Fault(const Component& who, const char* phase);
  static inline int callbackDepth_ = 0;

  void ComponentAttached(Component& c);
  void Awaken(Component& c);
  void MakeLive(Component& c);
  void MakeDead(Component& c);
  void DestroyNow(Object& obj);
  void StopRoutinesOf(Object& obj);
  void RunStarts();
  void RunRoutines();
  void ResumeRoutine(RoutineInstance& r);
  void FlushDestroys();
  Object& CloneTree(const Object& src, Object* parent, const std::string& name);

  Engine& engine_;
  int index_;
  std::string name_;
  std::vector<std::shared_ptr<Object>> objects_;
  std::vector<Component*> components_;  // creation order; nulls compacted at Destroys
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingAwake_;
  int lifecycleDefer_ = 0;
  std::vector<std::unique_ptr<RoutineInstance>> routines_;
  struct Delayed {
    std::weak_ptr<Object> obj;
    double at;
  };
  std::vector<Delayed> delayed_;
  bool needsCompaction_ = false;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> systemOrder_;
};

}  // namespace lh
