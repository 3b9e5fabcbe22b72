/*
 * Plays the Failed sound on a hit by something tagged "bullet". The tag comes from the colliding
 * object, the active check from the Bullet reference.
 */
#include "game/interaction/PManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

void PManager::OnCollisionEnter(const Collision& c) {
  if (Need(c.object).tag == "bullet" && Bullet->activeInHierarchy()) Failed->Play();
}

LH_REGISTER_CLASS(PManager) {
  r.field("Particle", &PManager::Particle);
  r.field("Failed", &PManager::Failed);
  r.field("Bullet", &PManager::Bullet);
}

}  // namespace lh::game
