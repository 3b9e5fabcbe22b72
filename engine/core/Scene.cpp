/*
 * Runs the life of a scene's objects, components and coroutines. An attached component joins the
 * start list and awakes at once if its object is active, or is queued while a LifecycleGuard
 * lives; RunPhase then drives Start, Update, routines and LateUpdate and passes each phase on to
 * the systems. Destroying calls back, stops routines and sets flags but frees nothing, because raw
 * component pointers sit in several lists; the Destroys phase purges those lists first and then
 * frees the memory. Callbacks may create or destroy things midway, so the main loops swap a list
 * out first or walk it by index.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"

namespace lh {

// One started coroutine. It lives behind a unique_ptr, so a reference to it stays good while
// routines_ grows, and it owns the coroutine frame that StartRoutine took out of the Routine.
struct Scene::RoutineInstance {
  Component* owner = nullptr;
  // Tells whether owner may still be read when a fault is logged. The stop and count methods only
  // compare owner's address, so they don't need it.
  std::weak_ptr<Component> ownerAlive;
  std::string name;
  Routine::Handle handle;
  double until = 0.0;        // Seconds wait: game clock at which it expires
  uint64_t suspendedAt = 0;  // frame in which it last suspended
  // Set while the coroutine is on the stack. Its frame must not be destroyed then, so a stop only
  // sets finished and ResumeRoutine destroys the frame afterwards.
  bool running = false;
  bool finished = false;  // done or stopped; freed after the routine phase
};

namespace {
// Small slack so that a wait of N frame times expires on frame N despite rounding.
constexpr double kWaitSlack = 1e-6;
}  // namespace

Scene::Scene(Engine& engine, int index, std::string name)
    : engine_(engine), index_(index), name_(std::move(name)) {}

Scene::~Scene() {
  // Destroying a frame runs the destructors of the coroutine's locals, so this comes first, while
  // the objects and systems they may refer to still exist.
  for (auto& r : routines_)
    if (r->handle && !r->running) r->handle.destroy();
  routines_.clear();
  // Objects go before systems: components may still talk to their system in destructors.
  for (auto& o : objects_) o->MarkDestroyed();
  objects_.clear();
  systemOrder_.clear();
  systems_.clear();
}

namespace {
// Names the current exception in the debug log, once per key (class and phase).
void LogFault(const std::string& key, const std::string& place) {
  // The bare throw raises the current exception again so its type can be told apart here. With no
  // exception being handled it would terminate the program, so this may be called only from inside
  // a catch block.
  try {
    throw;
  } catch (const MissingReference&) {
    // A missing scene reference ends this operation only; nothing is shown to the player.
    Log::WriteOnce("missing reference:" + key, "missing reference in " + place);
  } catch (const std::exception& e) {
    Log::WriteOnce("error:" + key, "error in " + place + ": " + e.what());
  } catch (...) {
    Log::WriteOnce("error:" + key, "error in " + place + ": unknown exception");
  }
}

std::string Place(const Component& who, const std::string& phase) {
  const std::string& cls = who.className();
  return who.object().name + "." + (cls.empty() ? std::string("?") : cls) + "." + phase;
}
}  // namespace

void Scene::Fault(const char* where) { LogFault(where, where); }

void Scene::Fault(const Component& who, const char* phase) {
  // Components are freed only at the Destroys phase or with their scene, never while one of
  // their callbacks runs, so who is still readable here.
  LogFault(who.className() + "." + phase, Place(who, phase));
}

// --- objects ---------------------------------------------------------------------------

Object& Scene::Create(const std::string& name, Object* parent) {
  auto obj = std::make_shared<Object>(*this, name);
  Object& ref = *obj;
  objects_.push_back(std::move(obj));
  if (parent) ref.SetParent(parent, false);
  return ref;
}

// Copies one object, then its live children recursively. Component fields that refer to objects
// may still point into the template afterwards; Instantiate remaps them once the whole tree
// exists.
Object& Scene::CloneTree(const Object& src, Object* parent, const std::string& name) {
  Object& dst = Create(name, nullptr);
  dst.tag = src.tag;
  dst.layer = src.layer;
  dst.activeSelf_ = src.activeSelf_;
  dst.transform.localPosition = src.transform.localPosition;
  dst.transform.localRotation = src.transform.localRotation;
  dst.transform.localScale = src.transform.localScale;
  if (parent) {
    dst.parent_ = parent;
    parent->children_.push_back(&dst);
  }
  for (auto& c : src.components_) {
    if (c->destroyed_) continue;
    // Looked up by the component's dynamic type. A class that is not registered, or has no clone
    // function, is left out of the copy without any message.
    const ClassInfo* info = Registry::instance().find(typeid(*c));
    if (info && info->clone) info->clone(*c, dst);
  }
  for (Object* ch : src.children_)
    if (!ch->destroyed_) CloneTree(*ch, &dst, ch->name);
  return dst;
}

namespace {
// Pairs each object of a template tree with its copy (same shape, same order).
void PairTrees(const Object& a, Object& b, std::unordered_map<const Object*, Object*>& out) {
  out[&a] = &b;
  // j counts only live children, because CloneTree skipped the destroyed ones. With children A, B
  // (destroyed) and C, the copy holds two, and C pairs with index 1, not 2.
  size_t j = 0;
  for (Object* ch : a.children()) {
    if (ch->destroyed()) continue;
    if (j < b.children().size()) PairTrees(*ch, *b.children()[j++], out);
  }
}
}  // namespace

Object& Scene::Instantiate(const Object& tmpl, Vec3 position, Quat rotation, Object* parent) {
  Object* root = nullptr;
  {
    // Holds back Awake until the fields are remapped and the pose and parent are set. The guard
    // ends with this block, so the copy has awoken before the return, unless an outer guard is
    // still alive or the object is inactive.
    LifecycleGuard g(*this);
    root = &CloneTree(tmpl, nullptr, tmpl.name + "(Clone)");
    // References into the template's own tree now point into the copy.
    std::unordered_map<const Object*, Object*> pairs;
    PairTrees(tmpl, *root, pairs);
    auto map = [&pairs](Object* o) -> Object* {
      auto it = pairs.find(o);
      return it == pairs.end() ? nullptr : it->second;
    };
    for (auto& pair : pairs)
      for (auto& c : pair.second->components())
        if (const ClassInfo* info = Registry::instance().find(typeid(*c)))
          for (auto& field : info->fields)
            if (field.second.remap) field.second.remap(*c, map);
    // The root has no parent yet, so writing its local pose sets its world pose. SetParent must
    // therefore come after these two lines.
    root->transform.localPosition = position;
    root->transform.localRotation = rotation;
    if (parent) root->SetParent(parent, true);
  }
  return *root;
}

void Scene::Destroy(Object& obj, float delay) {
  if (obj.destroyed()) return;
  if (delay > 0.f) {
    // Only a weak reference is kept, so an object freed earlier simply drops out. At game time
    // 12.0 a delay of 3 gives 15.0, and the first Destroys phase at or after that takes it; a time
    // scale of 0 postpones it.
    delayed_.push_back({obj.weak_from_this(), engine_.time().time + delay});
    return;
  }
  DestroyNow(obj);
}

void Scene::DestroyNow(Object& obj) {
  if (obj.destroyed()) return;
  if (obj.activeInHierarchy()) obj.PropagateActive(false);
  // OnDestroy for the whole subtree, then the flags; memory goes at the Destroys phase.
  std::vector<Object*> stack{&obj};
  // Walks the subtree with parents before their children and siblings last to first. OnDestroy
  // goes only to components that awoke and were not already destroyed on their own.
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    StopRoutinesOf(*o);
    for (auto& c : o->components_) {
      Component* cp = c.get();
      if (cp->awoken_ && !cp->destroyed_) Guard(*cp, "OnDestroy", [cp] { cp->OnDestroy(); });
    }
    for (Object* ch : o->children_) stack.push_back(ch);
  }
  // Unlinks from the parent now, so a parent that lives on keeps no pointer to memory that
  // FlushDestroys will free.
  if (obj.parent_) {
    std::erase(obj.parent_->children_, &obj);
    obj.parent_ = nullptr;
  }
  obj.MarkDestroyed();
  needsCompaction_ = true;
}

// OnDisable comes before OnDestroy, and destroyed_ is set last, so the component does not yet read
// as destroyed during its own callbacks. The memory stays until the Destroys phase.
void Scene::Destroy(Component& c) {
  if (c.destroyed_) return;
  MakeDead(c);
  StopRoutines(c);
  if (c.awoken_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
  c.destroyed_ = true;
  needsCompaction_ = true;
}

Object* Scene::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroyed() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

Object* Scene::FindAny(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroyed()) return o.get();
  return nullptr;
}

Object* Scene::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

Component* Scene::FindComponentByClass(const std::string& className) const {
  const ClassInfo* info = Registry::instance().find(className);
  if (!info) return nullptr;
  // Matches the exact type only; a subclass of the named class is not found.
  for (Component* c : components_)
    if (c && !c->destroyed_ && std::type_index(typeid(*c)) == info->type) return c;
  return nullptr;
}

// --- lifecycle -------------------------------------------------------------------------

void Scene::Abandon() {
  for (auto& o : objects_) o->MarkDestroyed();
}

Scene::LifecycleGuard::LifecycleGuard(Scene& s) : s_(s) { ++s_.lifecycleDefer_; }

Scene::LifecycleGuard::~LifecycleGuard() {
  if (--s_.lifecycleDefer_ > 0) return;
  // Awake (and OnEnable) everything created meanwhile, in creation order.
  std::vector<Component*> batch;
  // Swapped out because an Awake may attach more components. The count is already 0 here, so those
  // take the direct path in ComponentAttached instead of growing this batch.
  batch.swap(s_.pendingAwake_);
  for (Component* c : batch) {
    if (c->destroyed_ || !c->object_->activeInHierarchy()) continue;
    s_.Awaken(*c);
    // Checked again because Awake may have disabled the component or deactivated its object.
    if (c->enabled_ && c->object_->activeInHierarchy()) s_.MakeLive(*c);
  }
}

void Scene::ComponentAttached(Component& c) {
  components_.push_back(&c);
  pendingStart_.push_back(&c);
  if (lifecycleDefer_ > 0) {
    pendingAwake_.push_back(&c);
    return;
  }
  if (c.object_->activeInHierarchy()) {
    Awaken(c);
    if (c.enabled_ && c.object_->activeInHierarchy()) MakeLive(c);
  }
}

void Scene::Awaken(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  if (lifecycleDefer_ > 0) return;  // the guard awakes it when it ends
  // Set before the call, so a nested Awaken cannot run Awake twice and an Awake that throws is not
  // tried again.
  c.awoken_ = true;
  Guard(c, "Awake", [&c] { c.Awake(); });
}

void Scene::MakeLive(Component& c) {
  if (c.live_ || c.destroyed_ || !c.awoken_) return;
  // live_ pairs the callbacks: OnEnable runs only when it turns true and OnDisable only when it
  // turns false, so repeated calls do nothing.
  c.live_ = true;
  Guard(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Scene::MakeDead(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  Guard(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Scene::RunStarts() {
  // Components created by a Start are started in the same pass.
  bool progress = true;
  while (progress && !pendingStart_.empty()) {
    progress = false;
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    std::vector<Component*> keep;
    for (Component* c : batch) {
      if (c->destroyed_) continue;
      // Not ready yet, so it waits in the list for a later pass or frame. It does not count as
      // progress; otherwise one inactive component would keep the loop going forever.
      if (!c->isActiveAndEnabled() || !c->awoken_) {
        keep.push_back(c);
        continue;
      }
      c->started_ = true;
      progress = true;
      Guard(*c, "Start", [c] { c->Start(); });
    }
    // Components left waiting go ahead of those attached during this pass, which keeps creation
    // order.
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(keep);
  }
}

// --- the frame -------------------------------------------------------------------------

void Scene::RunPhase(Phase phase, float dt) {
  switch (phase) {
    case Phase::Start:
      RunStarts();
      break;
    case Phase::Update:
    case Phase::LateUpdate: {
      const bool late = phase == Phase::LateUpdate;
      // Walked by index because a callback may attach a component and reallocate the vector.
      // Entries are removed only in FlushDestroys, so every index below n stays valid.
      const size_t n = components_.size();  // components added meanwhile wait a frame
      for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || (late ? c->noLateUpdate_ : c->noUpdate_) ||
            !c->isActiveAndEnabled())
          continue;
        if (late)
          Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
        else
          Guard(*c, "Update", [c] { c->Update(); });
      }
      break;
    }
    case Phase::Routines:
      RunRoutines();
      break;
    case Phase::Destroys:
      FlushDestroys();
      break;
    default:
      break;
  }
  // Systems run after the scene's own work for the phase. The size is read anew each time, so a
  // system first created during this phase still gets it.
  for (size_t i = 0; i < systemOrder_.size(); ++i) {
    SceneSystem* s = systemOrder_[i];
    Guard("system", [s, phase, dt] { s->OnPhase(phase, dt); });
  }
}

void Scene::NotifyLoaded() {
  for (size_t i = 0; i < systemOrder_.size(); ++i) {
    SceneSystem* s = systemOrder_[i];
    Guard("OnSceneLoaded", [s] { s->OnSceneLoaded(); });
  }
}

void Scene::FlushDestroys() {
  const double now = engine_.time().time;
  // Due entries are moved out before anything is destroyed, since an OnDestroy may schedule
  // another delayed destroy and change delayed_.
  std::vector<Delayed> due;
  std::erase_if(delayed_, [&](const Delayed& d) {
    if (d.obj.expired()) return true;
    if (d.at <= now + kWaitSlack) {
      due.push_back(d);
      return true;
    }
    return false;
  });
  for (auto& d : due)
    if (auto o = d.obj.lock()) DestroyNow(*o);

  if (!needsCompaction_) return;
  needsCompaction_ = false;
  // These lists read destroyed_ through raw pointers, so they must be purged before the components
  // and objects below are freed.
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingAwake_, [](Component* c) { return c->destroyed_; });
  // Destroyed components on live objects go now; destroyed objects take theirs with them.
  for (auto& o : objects_)
    if (!o->destroyed_) std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
  std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

// --- timed routines --------------------------------------------------------------------

bool Scene::StartRoutine(Component& owner, const std::string& name, Routine routine) {
  if (!routine.valid()) return false;
  auto inst = std::make_unique<RoutineInstance>();
  inst->owner = &owner;
  inst->ownerAlive = owner.weak_from_this();
  inst->name = name;
  inst->handle = routine.release();
  RoutineInstance& ref = *inst;
  routines_.push_back(std::move(inst));
  ResumeRoutine(ref);  // runs inline up to its first wait
  return true;
}

void Scene::ResumeRoutine(RoutineInstance& r) {
  r.running = true;
  // Clears the previous wait, so after the step this holds only what the latest co_await asked
  // for.
  r.handle.promise().wait = {};
  {
    CallbackScope scope;
    r.handle.resume();
  }
  r.running = false;
  auto& p = r.handle.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (...) {
      const std::string phase = "routine " + r.name;
      if (!r.ownerAlive.expired())
        LogFault(r.owner->className() + "." + phase, Place(*r.owner, phase));
      else
        LogFault(phase, phase);
    }
    p.error = nullptr;
    r.finished = true;
  }
  if (r.handle.done()) r.finished = true;
  // Covers a normal end, an exception and a stop requested during the step. The coroutine has left
  // the stack, so its frame can go now; p refers into that frame and must not be used afterwards.
  if (r.finished) {
    r.handle.destroy();
    r.handle = {};
    return;
  }
  r.suspendedAt = engine_.time().frameCount;
  if (p.wait.kind == WaitState::Seconds) r.until = engine_.time().time + p.wait.seconds;
}

void Scene::RunRoutines() {
  const uint64_t frame = engine_.time().frameCount;
  const double now = engine_.time().time;
  const size_t n = routines_.size();  // routines started meanwhile already ran their first step
  for (size_t i = 0; i < n; ++i) {
    RoutineInstance& r = *routines_[i];
    // A routine that suspended in this frame waits for the next one: NextFrame reached in Update
    // of frame 41 resumes in frame 42, not in frame 41's routine phase. Even Wait(0) takes a
    // frame.
    if (r.finished || !r.handle || r.suspendedAt >= frame) continue;
    const auto& w = r.handle.promise().wait;
    // Wait(10) suspended at game time 20.0 expires at 30.0. The slack matters because ten double
    // steps of 0.1 sum to 0.9999999999999999, just short of 1.0.
    if (w.kind == WaitState::Seconds && now + kWaitSlack < r.until) continue;
    ResumeRoutine(r);
  }
  // The only place where records are removed. Stopping merely marks them, so the indices and
  // references used during the loop above stay valid.
  std::erase_if(routines_, [](auto& r) { return r->finished; });
}

// Stops every unfinished instance of this owner with that name. A routine may stop itself: it then
// runs on to its next suspension and is not resumed again.
void Scene::StopRoutine(Component& owner, const std::string& name) {
  for (auto& r : routines_) {
    if (r->owner != &owner || r->name != name || r->finished) continue;
    r->finished = true;
    if (!r->running && r->handle) {
      r->handle.destroy();
      r->handle = {};
    }
  }
}

void Scene::StopRoutines(Component& owner) {
  for (auto& r : routines_) {
    if (r->owner != &owner || r->finished) continue;
    r->finished = true;
    if (!r->running && r->handle) {
      r->handle.destroy();
      r->handle = {};
    }
  }
}

void Scene::StopRoutinesOf(Object& obj) {
  for (auto& c : obj.components_) StopRoutines(*c);
}

int Scene::RoutineCount(const Component& owner, const std::string& name) const {
  int n = 0;
  for (auto& r : routines_)
    if (r->owner == &owner && r->name == name && !r->finished) ++n;
  return n;
}

int Scene::RunningRoutines() const {
  int n = 0;
  for (auto& r : routines_)
    if (!r->finished) ++n;
  return n;
}

}  // namespace lh
