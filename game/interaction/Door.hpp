#pragma once
// A door the player (or a chaser) opens and closes. Its path obstacle is enabled exactly
// while it is open after a toggle.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
class NavMeshObstacle;
}  // namespace lh

namespace lh::game {

class Door : public Component {
 public:
  Ref<lh::Animator> doorAnim;  // found on the own object when created
  bool doorOpen = false;
  Ref<lh::NavMeshObstacle> Nav;  // found on the own object when created

  // Toggle: "Close" when open, "Open" when closed, each from its start.
  void PlayAnimationDoor();

  void Awake() override;
};

}  // namespace lh::game
