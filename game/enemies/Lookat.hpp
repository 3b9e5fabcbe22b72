#pragma once
// On the player: turns him toward the ghost (horizontally) while a gaze holds.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Lookat : public Component {
 public:
  Ref<Object> cam;  // what to face
  float damping = 0.f;

  void Update() override;
};

}  // namespace lh::game
