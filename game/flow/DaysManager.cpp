#include "game/flow/DaysManager.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: the real routine runs the capture-to-next-day timeline.
Routine DaysManager::newDay() {
  ++newDayStarts;
  co_return;
}

LH_REGISTER_CLASS(DaysManager) {
  r.field("DaysCounter", &DaysManager::DaysCounter);
  r.field("newDayStarts", &DaysManager::newDayStarts);
  r.routine("newDay", &DaysManager::newDay);
}

}  // namespace lh::game
