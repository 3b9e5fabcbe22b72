/*
 * Switches the button group off when an object tagged Player enters the trigger and on again when
 * it leaves, keeping Inhole in step; other tags change nothing.
 */
#include "game/player/CrouchBlock.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"

namespace lh::game {

void CrouchBlock::OnTriggerEnter(Collider& other) {
  if (other.object().tag != "Player") return;
  CrouchBlockk->SetActive(false);
  Inhole = true;
}

void CrouchBlock::OnTriggerExit(Collider& other) {
  if (other.object().tag != "Player") return;
  CrouchBlockk->SetActive(true);
  Inhole = false;
}

LH_REGISTER_CLASS(CrouchBlock) {
  r.field("CrouchBlockk", &CrouchBlock::CrouchBlockk);
  r.field("Inhole", &CrouchBlock::Inhole);
}

}  // namespace lh::game
