/*
 * Handles a hit in one pass: copy the ragdoll template at the body's pose, let FallFromChaser work
 * from the still active chaser, switch the chaser off, then flag Tobreka for the respawn. Other
 * tags leave everything as it was.
 */
#include "game/puzzles/BulletShootTobrek.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "game/enemies/ChaserFall.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/TobrekRespawn.hpp"

namespace lh::game {

// The references are used without a null check, so they must be set before a hit arrives.
void BulletShootTobrek::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag != "bullet" && tag != "CosmicExplosion") return;
  Object& body = *EnemyT;
  Object& copy =
      scene().Instantiate(*DeadEnemy, body.transform.position(), body.transform.rotation());
  FallFromChaser(copy, DeadEnemy->name, *Enemy);  // while it still walks
  Enemy->SetActive(false);
  TobrekScript->chasing = false;
  Tobreka->EnemyOnOf = true;
}

LH_REGISTER_CLASS(BulletShootTobrek) {
  using C = BulletShootTobrek;
  r.field("Enemy", &C::Enemy);
  r.field("DeadEnemy", &C::DeadEnemy);
  r.field("EnemyT", &C::EnemyT);
  r.field("TobrekScript", &C::TobrekScript);
  r.field("Tobreka", &C::Tobreka);
}

}  // namespace lh::game
