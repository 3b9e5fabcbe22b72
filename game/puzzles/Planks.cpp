/*
 * Knocks one plank loose per call. REMOVE1 to REMOVE4 differ only in the body they hand to Remove,
 * which either refuses for want of the hammer or releases the plank. A refusal shows the message
 * and raises the timer flag on Locks, so the hiding is left to that component.
 */
#include "game/puzzles/Planks.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/Locks.hpp"

namespace lh::game {

void Planks::Remove(const Ref<lh::Rigidbody>& plank) {
  if (!Pickup->HasHammer) {
    NeedHammerText->SetActive(true);
    Inventory->textTimerOnOff = true;
    return;
  }
  // A kinematic body ignores gravity and forces, so clearing the flag is what makes the plank
  // drop.
  plank->isKinematic = false;
  plank->object().tag = "Untagged";  // out of the prompt table
  BreakS->Play();
}

void Planks::REMOVE1() { Remove(Plank1); }
void Planks::REMOVE2() { Remove(Plank2); }
void Planks::REMOVE3() { Remove(Plank3); }
void Planks::REMOVE4() { Remove(Plank4); }

LH_REGISTER_CLASS(Planks) {
  using C = Planks;
  r.op("REMOVE1", &C::REMOVE1);
  r.op("REMOVE2", &C::REMOVE2);
  r.op("REMOVE3", &C::REMOVE3);
  r.op("REMOVE4", &C::REMOVE4);
  r.field("Plank1", &C::Plank1);
  r.field("Plank2", &C::Plank2);
  r.field("Plank3", &C::Plank3);
  r.field("Plank4", &C::Plank4);
  r.field("NeedHammerText", &C::NeedHammerText);
  r.field("Pickup", &C::Pickup);
  r.field("Inventory", &C::Inventory);
  r.field("BreakS", &C::BreakS);
}

}  // namespace lh::game
