#pragma once
// Lets the character mover on this object shove loose physics bodies it walks into.
// pushPower: the pushed body's speed in m/s per unit of horizontal move direction.
#include "engine/core/Component.hpp"

namespace lh::game {

class pushRigidbody : public Component {
 public:
  float pushPower = 0.f;

  void OnControllerColliderHit(const ControllerColliderHit& hit) override;
};

}  // namespace lh::game
