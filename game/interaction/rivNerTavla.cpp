/*
 * Lets the prop drop when it is hit. The trigger and collision callbacks both pass the other
 * object's tag to Touched, which frees the rigidbody and plays the sound.
 */
#include "game/interaction/rivNerTavla.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

void rivNerTavla::Touched(const std::string& tag) {
  // A tag can equal only one entry, so one call plays the sound at most once.
  for (const char* t : {"bullet", "CosmicExplosion"}) {
    if (tag != t) continue;
    Need(object().GetComponent<lh::Rigidbody>()).isKinematic = false;
    sOUND->Play();
  }
}

void rivNerTavla::OnTriggerEnter(Collider& other) { Touched(other.object().tag); }
void rivNerTavla::OnCollisionEnter(const Collision& c) { Touched(Need(c.object).tag); }

LH_REGISTER_CLASS(rivNerTavla) { r.field("sOUND", &rivNerTavla::sOUND); }

}  // namespace lh::game
