#pragma once
// Shell of the inside/outside tracker: the two flags the joystick reads to pick footstep
// sounds. The zone logic that sets them comes with the enemy work.
#include "engine/core/Component.hpp"

namespace lh::game {

class PITIO : public Component {
 public:
  bool Outside = false;
  bool Inside = false;
};

}  // namespace lh::game
