/*
 * Chooses the sound by the tag of the object struck. Any other tag is silent, and each new contact
 * can start the sound again.
 */
#include "game/interaction/Batorcane.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

void Batorcane::OnCollisionEnter(const Collision& c) {
  const std::string& tag = Need(c.object).tag;
  if (tag == "other") HitSoundfloor->Play();
  if (tag == "ground") HitSoundgrass->Play();
}

LH_REGISTER_CLASS(Batorcane) {
  r.field("HitSoundfloor", &Batorcane::HitSoundfloor);
  r.field("HitSoundgrass", &Batorcane::HitSoundgrass);
}

}  // namespace lh::game
