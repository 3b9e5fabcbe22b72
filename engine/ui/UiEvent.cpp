#include "engine/ui/UiEvent.hpp"

#include <typeindex>

#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"

namespace lh {

bool InvokePersistentCall(const PersistentCall& call) {
  Object& target = *call.target;  // throws when the target is gone
  const ClassInfo* info = Registry::instance().find(call.className);
  if (!info) {
    Log::Write("ui binding: unknown class " + call.className);
    return false;
  }
  auto op = info->ops.find(call.operation);
  if (op == info->ops.end()) {
    Log::Write("ui binding: unknown operation " + call.className + "." + call.operation);
    return false;
  }
  // Keep the components alive across the call: the operation may destroy its own object.
  const auto components = target.components();
  for (const auto& c : components)
    if (!c->destroyed() && std::type_index(typeid(*c)) == info->type) {
      op->second(*c);
      return true;
    }
  throw MissingReference("no " + call.className + " on " + target.name);
}

}  // namespace lh
