#pragma once
// Look-ups for a wiring pass that links to other subsystems' parts. A part that is not in the
// house fails the load with one line naming it: a house missing a part is not played.
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {
namespace {

[[maybe_unused]] [[noreturn]] void Lacks(const std::string& what) {
  throw HouseError(what, "", "not in the house");
}
template <class T>
Ref<T> Want(T* p, const char* what) {
  if (!p) Lacks(what);
  return Ref<T>(p);
}
[[maybe_unused]] Ref<Object> WantObj(const HouseBuild& h, const std::string& name) {
  return Ref<Object>(&h.Need(name));
}

}  // namespace
}  // namespace lh::game
