#pragma once
// Soft look-ups for a wiring pass that links to other subsystems' parts: a part not built yet
// leaves its reference empty (the scene check test lists it) and its name is collected, so the
// pass reports every gap in one log line instead of stopping the house at the first.
// Each wiring file that includes this keeps its own list.
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {
namespace {

std::vector<std::string>& Missing() {
  static std::vector<std::string> m;
  return m;
}
template <class T>
Ref<T> Want(T* p, const char* what) {
  if (!p) Missing().push_back(what);
  return Ref<T>(p);
}
[[maybe_unused]] Ref<Object> WantObj(const HouseBuild& h, const std::string& name) {
  Object* o = h.scene.FindAny(name);
  if (!o) Missing().push_back(name);
  return Ref<Object>(o);
}
// Writes "<pass> wiring: not in the house yet: a b c" once, when anything was missing.
[[maybe_unused]] void ReportMissing(const std::string& pass) {
  if (Missing().empty()) return;
  std::string line = pass + " wiring: not in the house yet:";
  for (const std::string& m : Missing()) line += " " + m;
  Log::WriteOnce(line);
}

}  // namespace
}  // namespace lh::game
