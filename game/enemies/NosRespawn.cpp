/*
 * Gives the shared countdown in ChaserRespawner its NOS parts: display states 9 to 12 and 15, the
 * ragdoll copy's name and the routine that completes the return. The registered operation
 * RespawnNOS goes straight to Respawn, whatever the timer says.
 */
#include "game/enemies/NosRespawn.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"

namespace lh::game {

const char* NosRespawn::StateFor(int difficulty) const {
  switch (difficulty) {
    case 0:
      return "9";
    case 1:
      return "10";
    case 2:
      return "11";
    case 3:
      return "12";
    // Only difficulty 5 reaches this from Update, which returns earlier for 4 and out-of-range
    // values.
    default:
      return "15";
  }
}
const char* NosRespawn::RagdollCopyName() const { return "ragdollNos(Clone)"; }
const char* NosRespawn::Respawn2Name() const { return "RespawnNos2"; }

void NosRespawn::RespawnNOS() { Respawn(); }

LH_REGISTER_CLASS(NosRespawn) {
  r.op("RespawnNOS", &NosRespawn::RespawnNOS);
  // Respawn starts the routine by this name, so it must stay equal to what Respawn2Name returns.
  r.routine("RespawnNos2", &NosRespawn::Respawn2);
  r.field("EnemyOnOf", &NosRespawn::EnemyOnOf);
  r.field("EnemyTimer", &NosRespawn::EnemyTimer);
  r.field("Nos", &NosRespawn::Nos);
  r.field("NOSai", &NosRespawn::NOSai);
  r.field("SpawnPoint", &NosRespawn::SpawnPoint);
  r.field("Gez", &NosRespawn::Gez);
  r.field("Gno", &NosRespawn::Gno);
  r.field("Gha", &NosRespawn::Gha);
  r.field("Gex", &NosRespawn::Gex);
  r.field("GNm", &NosRespawn::GNm);
  r.field("AI", &NosRespawn::AI);
}

}  // namespace lh::game
