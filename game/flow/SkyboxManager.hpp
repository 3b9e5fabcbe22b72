#pragma once
// Turns the sky slowly with the game clock.
#include "engine/core/Component.hpp"

namespace lh::game {

class SkyboxManager : public Component {
 public:
  float speed = 0.f;  // degrees of sky rotation per second of game clock

  void Update() override;
};

}  // namespace lh::game
