/*
 * Casts a short ray down in each LateUpdate and, when a miss turns into a hit, calls the
 * subscribed handlers and then plays the sound. isGrounded holds the previous frame's result, so
 * it is written last.
 */
#include "game/player/GroundCheck.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

int GroundCheck::add_Grounded(GroundedHandler handler) {
  grounded_.emplace_back(++lastId_, std::move(handler));
  return lastId_;
}

// An id that is not in the list removes nothing.
void GroundCheck::remove_Grounded(int id) {
  std::erase_if(grounded_, [id](const auto& l) { return l.first == id; });
}

Vec3 GroundCheck::RaycastOrigin() const { return transform().position() + kUp * OriginOffset; }

void GroundCheck::LateUpdate() {
  RaycastHit hit;
  // With a distanceThreshold of 0.15 the ray is 0.3 long, starting 0.001 above the position.
  const bool hitGround =
      Physics::Raycast(scene(), RaycastOrigin(), -kUp, 2.f * distanceThreshold, ~0u, hit);
  if (hitGround && !isGrounded) {
    const auto listeners = grounded_;  // a listener may unsubscribe itself
    for (const auto& l : listeners) l.second();
    Groundchecksound->Play();
  }
  isGrounded = hitGround;
}

LH_REGISTER_CLASS(GroundCheck) {
  r.field("distanceThreshold", &GroundCheck::distanceThreshold);
  r.field("isGrounded", &GroundCheck::isGrounded);
  r.field("Groundchecksound", &GroundCheck::Groundchecksound);
}

}  // namespace lh::game
