/*
 * Passes the other object from either kind of contact to Touched, which ignores whatever is not
 * tagged "Player".
 */
#include "game/interaction/rivObjects.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

void rivObjects::Touched(const Object& other) {
  if (other.tag != "Player") return;
  // A kinematic body is not moved by gravity or forces; clearing the flag lets it fall. Later
  // touches find it already cleared.
  Need(object().GetComponent<lh::Rigidbody>()).isKinematic = false;
  Sound->Play();
}

void rivObjects::OnTriggerEnter(Collider& other) { Touched(other.object()); }
void rivObjects::OnCollisionEnter(const Collision& c) { Touched(Need(c.object)); }

LH_REGISTER_CLASS(rivObjects) { r.field("Sound", &rivObjects::Sound); }

}  // namespace lh::game
