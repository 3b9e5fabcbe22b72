/*
 * Swaps the live chaser for a ragdoll when a bullet or explosion enters the trigger. The copy
 * takes the pose of EnemyT and is handed to FallFromChaser before the chaser is switched off, then
 * a flag on Spawn passes the respawn on.
 */
#include "game/puzzles/BulletShoot.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "game/enemies/ChaserFall.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/Vorla.hpp"

namespace lh::game {

void BulletShoot::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag != "bullet" && tag != "CosmicExplosion") return;
  Object& body = *EnemyT;
  Object& copy =
      scene().Instantiate(*DeadEnemy, body.transform.position(), body.transform.rotation());
  FallFromChaser(copy, DeadEnemy->name, *Enemy);  // while it still walks
  Enemy->SetActive(false);
  // Switching the object off does not clear this flag, so it would still read as chasing.
  VorlaScript->chasing = false;
  Spawn->EnemyOnOf = true;
}

LH_REGISTER_CLASS(BulletShoot) {
  using C = BulletShoot;
  r.field("Enemy", &C::Enemy);
  r.field("DeadEnemy", &C::DeadEnemy);
  r.field("EnemyT", &C::EnemyT);
  r.field("VorlaScript", &C::VorlaScript);
  r.field("Spawn", &C::Spawn);
}

}  // namespace lh::game
