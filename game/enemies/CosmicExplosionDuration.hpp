#pragma once
// The blast a projectile leaves: gone life seconds after it appears.
#include "engine/core/Component.hpp"

namespace lh::game {

class CosmicExplosionDuration : public Component {
 public:
  float life = 0.f;

  void Awake() override;
};

}  // namespace lh::game
