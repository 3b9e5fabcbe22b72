/*
 * Start applies one impulse and then starts the delayed stop by its registered name, so the string
 * passed to StartRoutine has to match the one given to the registration.
 */
#include "game/enemies/AddForce.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

void AddForce::Start() {
  lh::Rigidbody& body = Need(object().GetComponent<lh::Rigidbody>());
  body.AddForce(transform().forward() * 100.f, ForceMode::Impulse);
  body.useGravity = true;
  StartRoutine("StopRagdoll");
}

Routine AddForce::StopRagdoll() {
  co_await Wait(1.f);
  Need(object().GetComponent<lh::Rigidbody>()).setVelocity(Vec3(0.f));
}

LH_REGISTER_CLASS(AddForce) { r.routine("StopRagdoll", &AddForce::StopRagdoll); }

}  // namespace lh::game
