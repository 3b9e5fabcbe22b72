#pragma once
// The hit volume of NOS: a bullet or its explosion entering it knocks NOS down, leaves a
// ragdoll copy and starts the respawn countdown.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class NOS;
class NosRespawn;

class BulletShootNOS : public Component {
 public:
  Ref<Object> Enemy;      // the chaser
  Ref<Object> DeadEnemy;  // its ragdoll template
  Ref<Object> EnemyT;     // pose of the chaser's body
  Ref<NOS> NOSScript;
  Ref<NosRespawn> Nosss;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
