/*
 * Replaces the chaser with a ragdoll copy on a hit by either tag, then leaves its return to Nosss
 * by raising a flag there. The steps run in one call, and the fall is set up while the chaser is
 * still active.
 */
#include "game/puzzles/BulletShootNOS.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "game/enemies/ChaserFall.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/NosRespawn.hpp"

namespace lh::game {

void BulletShootNOS::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag != "bullet" && tag != "CosmicExplosion") return;
  Object& body = *EnemyT;
  // Placed at the pose of EnemyT, so the ragdoll appears where the body stood.
  Object& copy =
      scene().Instantiate(*DeadEnemy, body.transform.position(), body.transform.rotation());
  FallFromChaser(copy, DeadEnemy->name, *Enemy);  // while it still walks
  Enemy->SetActive(false);
  NOSScript->chasing = false;
  Nosss->EnemyOnOf = true;
}

LH_REGISTER_CLASS(BulletShootNOS) {
  using C = BulletShootNOS;
  r.field("Enemy", &C::Enemy);
  r.field("DeadEnemy", &C::DeadEnemy);
  r.field("EnemyT", &C::EnemyT);
  r.field("NOSScript", &C::NOSScript);
  r.field("Nosss", &C::Nosss);
}

}  // namespace lh::game
