#pragma once
// The hit volume of Vorla: a bullet or its explosion entering it knocks Vorla down, leaves a
// ragdoll copy and starts the respawn countdown.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Vorla;
class EnemySpawner;

class BulletShoot : public Component {
 public:
  Ref<Object> Enemy;      // the chaser
  Ref<Object> DeadEnemy;  // its ragdoll template
  Ref<Object> EnemyT;     // pose of the chaser's body
  Ref<Vorla> VorlaScript;
  Ref<EnemySpawner> Spawn;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
