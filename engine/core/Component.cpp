/*
 * Links a component to the object, scene and engine around it and passes its enable changes and
 * routines on to the scene. The accessors go through object_, which is still null in a
 * constructor, so they work only once the component is attached. Routine names are resolved
 * through the class's Registry entry.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

bool IsAlive(const Component* c) { return c && !c->destroyed(); }

Transform& Component::transform() const { return object_->transform; }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  // On an inactive object only the flag changes.
  if (!object_->activeInHierarchy()) return;
  if (on) {
    // Awaken comes first so that Awake precedes OnEnable.
    scene().Awaken(*this);
    scene().MakeLive(*this);
  } else {
    scene().MakeDead(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

const std::string& Component::className() const {
  static const std::string empty;
  // typeid on the object gives its most derived class, not Component.
  const ClassInfo* info = Registry::instance().find(typeid(*this));
  return info ? info->name : empty;
}

bool Component::StartRoutine(const std::string& name) {
  const ClassInfo* info = Registry::instance().find(typeid(*this));
  if (!info) return false;
  auto it = info->routines.find(name);
  if (it == info->routines.end()) {
    const std::string what = "unknown routine " + info->name + "." + name;
    // The key leaves out the object's name, so many objects of one class share a single message.
    Log::WriteOnce(what, what + " (started on " + object_->name + ")");
    return false;
  }
  // Checked after the lookup, so a wrong name is logged even for inactive objects.
  if (destroyed_ || !object_->activeInHierarchy()) return false;
  return scene().StartRoutine(*this, name, it->second(*this));
}

bool Component::StartRoutine(const std::string& name, Routine routine) {
  if (destroyed_ || !object_->activeInHierarchy()) return false;
  return scene().StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) { scene().StopRoutine(*this, name); }
void Component::StopAllRoutines() { scene().StopRoutines(*this); }
int Component::RoutineCount(const std::string& name) const {
  return object_->scene().RoutineCount(*this, name);
}

}  // namespace lh
