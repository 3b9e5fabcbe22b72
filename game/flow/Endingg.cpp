/*
 * Starts its own timer in Start and activates CeE once, 7.5 seconds later.
 */
#include "game/flow/Endingg.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

void Endingg::Start() { StartRoutine("CE"); }

Routine Endingg::CE() {
  co_await Wait(7.5f);
  CeE->SetActive(true);
}

LH_REGISTER_CLASS(Endingg) {
  r.field("CeE", &Endingg::CeE);
  r.routine("CE", &Endingg::CE);
}

}  // namespace lh::game
