/*
 * Supplies Vorla's parts to the ChaserRespawner base, which runs the countdown and the return:
 * display states, ragdoll copy name, routine name, and the chaser's object and component.
 * RespawnVorla starts the same respawn directly, without waiting for a countdown.
 */
#include "game/enemies/EnemySpawner.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"

namespace lh::game {

const char* EnemySpawner::StateFor(int difficulty) const {
  switch (difficulty) {
    case 0:
      return "1";
    case 1:
      return "2";
    case 2:
      return "3";
    case 3:
      return "4";
    // Update filters out difficulties other than 0..3 and 5 before asking, so for it this default
    // stands for 5.
    default:
      return "13";
  }
}
const char* EnemySpawner::RagdollCopyName() const { return "ragdollvorla(Clone)"; }
const char* EnemySpawner::Respawn2Name() const { return "RespawnVorla2"; }

void EnemySpawner::RespawnVorla() { Respawn(); }

LH_REGISTER_CLASS(EnemySpawner) {
  r.op("RespawnVorla", &EnemySpawner::RespawnVorla);
  // This must equal the string from Respawn2Name, which the base passes to StartRoutine.
  r.routine("RespawnVorla2", &EnemySpawner::Respawn2);
  r.field("EnemyOnOf", &EnemySpawner::EnemyOnOf);
  r.field("EnemyTimer", &EnemySpawner::EnemyTimer);
  r.field("Vorla", &EnemySpawner::Vorla);
  r.field("VorlaAI", &EnemySpawner::VorlaAI);
  r.field("SpawnPoint", &EnemySpawner::SpawnPoint);
  r.field("Gez", &EnemySpawner::Gez);
  r.field("Gno", &EnemySpawner::Gno);
  r.field("Gha", &EnemySpawner::Gha);
  r.field("Gex", &EnemySpawner::Gex);
  r.field("GNm", &EnemySpawner::GNm);
  r.field("AI", &EnemySpawner::AI);
}

}  // namespace lh::game
