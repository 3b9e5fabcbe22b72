#pragma once
// Removes a bullet once a floor or wall ("other") enters its trigger.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class BulletController : public Component {
 public:
  Ref<Object> Bullet;
  bool BulletGone = false;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
