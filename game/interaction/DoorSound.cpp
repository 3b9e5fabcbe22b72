/*
 * Polls the door's animator once per frame and turns a change in it into at most one start of the
 * creak. LateUpdate compares the state name and time it reads with those kept from the frame
 * before, so the private fields are its whole memory.
 */
#include "game/interaction/DoorSound.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "game/interaction/Door.hpp"

namespace lh::game {

lh::Animator* DoorSound::Anim() const {
  // The door's own animator wins over one on this object; the fallback may find none, which
  // LateUpdate tests for.
  if (DoorScript && DoorScript->doorAnim) return DoorScript->doorAnim.get();
  return object().GetComponent<lh::Animator>();
}

void DoorSound::Start() {
  if (!DoorScript) DoorScript = Ref<Door>(object().GetComponent<Door>());
}

void DoorSound::LateUpdate() {
  const lh::Animator* anim = Anim();
  if (!anim) return;
  const std::string& state = anim->currentState();
  // In an unchanged state, a reading of 0.1 after 0.9 counts as a restart.
  const float t = anim->stateTime();
  // Entered, or re-entered from its start (a chaser replays "Open" on an open door).
  const bool started = state != state_ || t < time_;
  const bool firstLook = !looked_;
  const bool hushed = QuietWith && QuietWith->activeInHierarchy();
  // Stored ahead of the silent exits, so a move begun while hushed does not creak late.
  looked_ = true;
  state_ = state;
  time_ = t;
  if (!started || firstLook || hushed || !Creak) return;
  const bool opening = state == "Open";
  if (!opening && state != "Close") return;
  Creak->caption = opening ? OpenCaption : CloseCaption;
  Creak->setPitch(opening ? openPitch : closePitch);
  Creak->Play();
  ++plays;
}

LH_REGISTER_CLASS(DoorSound) {
  r.field("DoorScript", &DoorSound::DoorScript);
  r.field("Creak", &DoorSound::Creak);
  r.field("QuietWith", &DoorSound::QuietWith);
  r.field("OpenCaption", &DoorSound::OpenCaption);
  r.field("CloseCaption", &DoorSound::CloseCaption);
  r.field("openPitch", &DoorSound::openPitch);
  r.field("closePitch", &DoorSound::closePitch);
  r.field("plays", &DoorSound::plays);
}

}  // namespace lh::game
