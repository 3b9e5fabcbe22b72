/*
 * Supplies the names and the entry point that the shared ChaserRespawner needs for this chaser;
 * the respawn steps themselves are inherited.
 */
#include "game/enemies/TobrekRespawn.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"

namespace lh::game {

// Difficulties 0 to 3 map to "5" to "8", so 2 gives "7"; a negative or larger value falls to "14".
// The results are string literals, so callers must not free them.
const char* TobrekRespawn::StateFor(int difficulty) const {
  switch (difficulty) {
    case 0:
      return "5";
    case 1:
      return "6";
    case 2:
      return "7";
    case 3:
      return "8";
    default:
      return "14";
  }
}
const char* TobrekRespawn::RagdollCopyName() const { return "ragdolltobrek(Clone)"; }
// Must equal the routine name registered below, where it is bound to the inherited Respawn2.
const char* TobrekRespawn::Respawn2Name() const { return "RespawnTobrek2"; }

void TobrekRespawn::RespawnTobrek() { Respawn(); }

LH_REGISTER_CLASS(TobrekRespawn) {
  r.op("RespawnTobrek", &TobrekRespawn::RespawnTobrek);
  r.routine("RespawnTobrek2", &TobrekRespawn::Respawn2);
  r.field("EnemyOnOf", &TobrekRespawn::EnemyOnOf);
  r.field("EnemyTimer", &TobrekRespawn::EnemyTimer);
  r.field("Tobrek", &TobrekRespawn::Tobrek);
  r.field("TobrekAI", &TobrekRespawn::TobrekAI);
  r.field("SpawnPoint", &TobrekRespawn::SpawnPoint);
  r.field("Gez", &TobrekRespawn::Gez);
  r.field("Gno", &TobrekRespawn::Gno);
  r.field("Gha", &TobrekRespawn::Gha);
  r.field("Gex", &TobrekRespawn::Gex);
  r.field("GNm", &TobrekRespawn::GNm);
  r.field("AI", &TobrekRespawn::AI);
}

}  // namespace lh::game
