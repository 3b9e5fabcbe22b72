#pragma once
// The game-over scene after the fifth capture: the enemies stand still, and 13 s later the
// last one jumps at the player, whose body falls.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class GameOver : public Component {
 public:
  Ref<lh::Rigidbody> PlayerRig;
  Ref<lh::Animator> Enemy;  // flag "Jumpscare"
  Ref<lh::Animator> Vorla;
  Ref<lh::Animator> Tobrek;
  Ref<lh::Animator> NOS;

  void GameoverVoid();
  Routine GameOverS();
};

}  // namespace lh::game
