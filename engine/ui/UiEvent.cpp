#include "engine/ui/UiEvent.hpp"

#include <typeindex>

#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"

namespace lh {

namespace {
const ClassInfo* FindBinding(const PersistentCall& call) {
  const ClassInfo* info = Registry::instance().find(call.className);
  if (!info) {
    Log::WriteOnce("ui binding: unknown class " + call.className);
    return nullptr;
  }
  if (!info->ops.count(call.operation)) {
    Log::WriteOnce("ui binding: unknown operation " + call.className + "." + call.operation);
    return nullptr;
  }
  return info;
}

// Keeps the components alive across the call: the operation may destroy its own object.
std::shared_ptr<Component> Receiver(Object& target, const ClassInfo& info) {
  for (const auto& c : target.components())
    if (!c->destroyed() && std::type_index(typeid(*c)) == info.type) return c;
  return nullptr;
}
}  // namespace

bool InvokePersistentCall(const PersistentCall& call) {
  Object& target = *call.target;  // throws when the target is gone
  const ClassInfo* info = FindBinding(call);
  if (!info) return false;
  auto c = Receiver(target, *info);
  if (!c) throw MissingReference("no " + call.className + " on " + target.name);
  info->ops.at(call.operation)(*c);
  return true;
}

void InvokePersistentCallGuarded(const PersistentCall& call) {
  Object* target = call.target.get();
  const ClassInfo* info = target ? FindBinding(call) : nullptr;
  std::shared_ptr<Component> c = info ? Receiver(*target, *info) : nullptr;
  if (!c) {
    // Target gone, or it has no such component: the binding ends here, named once.
    if (info || !target)
      Log::WriteOnce("missing reference:ui binding " + call.className + "." + call.operation,
                     "missing reference in ui binding " +
                         (target ? target->name + "." : std::string("(no target).")) +
                         call.className + "." + call.operation);
    return;
  }
  const auto& op = info->ops.at(call.operation);
  Scene::Guard(*c, call.operation.c_str(), [&] { op(*c); });
}

}  // namespace lh
