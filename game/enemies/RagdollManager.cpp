/*
 * Runs one timed routine from Start, launched by name, so the string there must match the one
 * registered below; Ragdoll is deactivated, not destroyed.
 */
#include "game/enemies/RagdollManager.hpp"

#include "engine/core/Registry.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace lh::game {

void RagdollManager::Start() { StartRoutine("Ragdolle"); }

Routine RagdollManager::Ragdolle() {
  co_await Wait(25.f);
  Smoke->Play();
  co_await Wait(2.f);
  Ragdoll->SetActive(false);
}

LH_REGISTER_CLASS(RagdollManager) {
  r.routine("Ragdolle", &RagdollManager::Ragdolle);
  r.field("Ragdoll", &RagdollManager::Ragdoll);
  r.field("Smoke", &RagdollManager::Smoke);
}

}  // namespace lh::game
