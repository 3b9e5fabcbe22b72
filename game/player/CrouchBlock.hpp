#pragma once
// Shell of a crouch-only zone: only the flag the player controller reads on resume. The zone
// behaviour comes with the player-zones work.
#include "engine/core/Component.hpp"

namespace lh::game {

class CrouchBlock : public Component {
 public:
  bool Inhole = false;  // the player is inside the low zone and must stay crouched
};

}  // namespace lh::game
