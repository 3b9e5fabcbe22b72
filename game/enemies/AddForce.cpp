#include "game/enemies/AddForce.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

// The body is the copy's ragdoll when it has one (the whole figure is pushed, every bone
// alike), else its one rigid body.
void AddForce::Start() {
  const Vec3 push = transform().forward() * 100.f;
  if (lh::Ragdoll* ragdoll = object().GetComponent<lh::Ragdoll>()) {
    ragdoll->AddForce(push, ForceMode::Impulse);
    ragdoll->useGravity = true;
  } else {
    lh::Rigidbody& body = Need(object().GetComponent<lh::Rigidbody>());
    body.AddForce(push, ForceMode::Impulse);
    body.useGravity = true;
  }
  StartRoutine("StopRagdoll");
}

Routine AddForce::StopRagdoll() {
  co_await Wait(1.f);
  if (lh::Ragdoll* ragdoll = object().GetComponent<lh::Ragdoll>())
    ragdoll->setVelocity(Vec3(0.f));
  else
    Need(object().GetComponent<lh::Rigidbody>()).setVelocity(Vec3(0.f));
}

LH_REGISTER_CLASS(AddForce) { r.routine("StopRagdoll", &AddForce::StopRagdoll); }

}  // namespace lh::game
