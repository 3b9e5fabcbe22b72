#pragma once
// Plays the blast's "Shoot1" once when it appears.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
}

namespace lh::game {

class CosmicExplosionPlayerAnimation : public Component {
 public:
  Ref<lh::Animator> Player;

  void Start() override;
};

}  // namespace lh::game
