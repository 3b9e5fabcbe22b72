#pragma once
// Shell of a hiding place: only the flag the player controller reads on resume. Hiding
// itself comes with the hiding-places work.
#include "engine/core/Component.hpp"

namespace lh::game {

class HidePlayer : public Component {
 public:
  bool hiding = false;  // the player is in this hiding place
};

}  // namespace lh::game
