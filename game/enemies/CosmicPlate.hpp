#pragma once
// A plate that a projectile or its blast knocks off: it falls backwards and stops being a
// look target.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class CosmicPlate : public Component {
 public:
  Ref<Object> Plate;

  void RemovePlate();

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lh::game
