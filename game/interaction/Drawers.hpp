#pragma once
// A drawer or locker: toggles between its "Open" and "Close" states. No path obstacle.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
}

namespace lh::game {

class Drawers : public Component {
 public:
  Ref<lh::Animator> DrawerAnim;  // found on the own object when created
  bool DrawerOpen = false;

  void PlayAnimationDoor();

  void Awake() override;
};

}  // namespace lh::game
