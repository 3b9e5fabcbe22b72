/*
 * Plays a creak under the player, marks the spot as the last noise and alerts both chasers, with
 * the trigger switched off during a cooldown.
 */
#include "game/puzzles/CreakFloor.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"

namespace lh::game {

void CreakFloor::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  Creak->Play();
  Trigger->setEnabled(false);  // quiet until the cooldown ends
  StartRoutine("CreakCooldown");
  // The marker moves before the goitem flags go up, so whatever reacts to them finds it at this
  // plank.
  Lastseen->transform.setPosition(Trigger->object().transform.position());
  VorlaAI->goitem = true;
  NosferatuAI->goitem = true;
}

Routine CreakFloor::CreakCooldown() {
  co_await Wait(2.f);
  Trigger->setEnabled(true);
}

LH_REGISTER_CLASS(CreakFloor) {
  using C = CreakFloor;
  r.routine("CreakCooldown", &C::CreakCooldown);
  r.field("Creak", &C::Creak);
  r.field("Trigger", &C::Trigger);
  r.field("VorlaAI", &C::VorlaAI);
  r.field("NosferatuAI", &C::NosferatuAI);
  r.field("Lastseen", &C::Lastseen);
}

}  // namespace lh::game
