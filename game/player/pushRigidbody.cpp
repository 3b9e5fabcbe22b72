/*
 * Turns a controller hit into a purely horizontal velocity on the touched body, leaving alone
 * static colliders, kinematic bodies and hits that point mostly downwards.
 */
#include "game/player/pushRigidbody.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

void pushRigidbody::OnControllerColliderHit(const ControllerColliderHit& hit) {
  Rigidbody* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  if (!body || body->isKinematic) return;
  // Stepping down onto a body must not send it flying.
  if (hit.moveDirection.y < -0.3f) return;
  // Replaces the old velocity, falling speed included: direction (0.6, 0, 0.8) with pushPower 2
  // gives (1.2, 0, 1.6), however often it hits.
  body->setVelocity(Vec3(hit.moveDirection.x, 0.f, hit.moveDirection.z) * pushPower);
}

LH_REGISTER_CLASS(pushRigidbody) { r.field("pushPower", &pushRigidbody::pushPower); }

}  // namespace lh::game
