/*
 * Plays HitSound on a collision while PlayerGone is set, provided the object hit is tagged "other"
 * or "Untagged"; a collision without an object or with another tag is silent.
 */
#include "game/enemies/playerdiesound.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Physics.hpp"
#include "game/player/CharacterControl.hpp"

namespace lh::game {

void playerdiesound::OnCollisionEnter(const Collision& collision) {
  if (!Player->PlayerGone || !collision.object) return;
  if (collision.object->CompareTag("other")) HitSound->Play();
  if (collision.object->CompareTag("Untagged")) HitSound->Play();
}

LH_REGISTER_CLASS(playerdiesound) {
  r.field("Player", &playerdiesound::Player);
  r.field("HitSound", &playerdiesound::HitSound);
}

}  // namespace lh::game
