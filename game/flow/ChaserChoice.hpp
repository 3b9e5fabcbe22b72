#pragma once
// The stored chaser choice ("VorlaSelector"): 0 both, 1 Vorla only, 2 Tobrek only; any other
// value leaves both as they are. Used by the run's set-up and by every new day.
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

inline void ApplyChaserChoice(int vorlaSelector, Ref<Object>& vorla, Ref<Object>& tobrek) {
  if (vorlaSelector < 0 || vorlaSelector > 2) return;
  vorla->SetActive(vorlaSelector != 2);
  tobrek->SetActive(vorlaSelector != 1);
}

}  // namespace lh::game
