#pragma once
// Shell of the day manager: the day counter and the "newDay" routine name that the player
// controller starts at a capture. The day timeline itself comes with the day-cycle work.
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace lh::game {

class DaysManager : public Component {
 public:
  float DaysCounter = 1.f;  // 1..5 the current day, 6 after game over

  // Shell only: counts how often "newDay" was started, nothing else.
  int newDayStarts = 0;

  Routine newDay();
};

}  // namespace lh::game
