#pragma once
// The hit volume of Tobrek: a bullet or its explosion entering it knocks Tobrek down, leaves a
// ragdoll copy and starts the respawn countdown.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Tobrek;
class TobrekRespawn;

class BulletShootTobrek : public Component {
 public:
  Ref<Object> Enemy;      // the chaser
  Ref<Object> DeadEnemy;  // its ragdoll template
  Ref<Object> EnemyT;     // pose of the chaser's body
  Ref<Tobrek> TobrekScript;
  Ref<TobrekRespawn> Tobreka;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
