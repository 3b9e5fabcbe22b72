#pragma once
// Shell of the bear trap: only the flag the player controller reads on resume. The trap
// behaviour comes with the traps work.
#include "engine/core/Component.hpp"

namespace lh::game {

class EnterBearTrap : public Component {
 public:
  bool PlayerStucked = false;  // the player is caught in the trap
};

}  // namespace lh::game
