#include "game/interaction/DropPointGuard.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

namespace {

// Free length along dir from origin, up to maxDistance: the first solid collider that is not
// part of the player (triggers and the player's own parts do not stop an item).
float FreeLength(Scene& scene, const Object& self, Vec3 origin, Vec3 dir, float maxDistance) {
  for (const RaycastHit& hit : Physics::RaycastAll(scene, origin, dir, maxDistance)) {
    if (!hit.collider || hit.collider->isTrigger) continue;
    bool own = false;
    for (const Object* o = hit.object; o && !own; o = o->parent()) own = o == &self;
    if (!own) return hit.distance;
  }
  return maxDistance;
}

}  // namespace

void DropPointGuard::LateUpdate() {
  Object& body = *player;
  const Vec3 origin = body.transform.position() + Vec3(0.f, height, 0.f);
  const Quat yaw = body.transform.rotation();
  const float wanted = reach + clearance;
  // Ahead first; then the sides and the back, in the player's own frame.
  const Vec3 dirs[] = {{0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}};
  Vec3 bestDir = dirs[0];
  float bestFree = -1.f;
  for (const Vec3& local : dirs) {
    Vec3 d = yaw * local;
    d.y = 0.f;
    if (glm::length(d) < 1e-4f) continue;
    d = glm::normalize(d);
    // An item is as tall as its clearance: look a little above and below the point too.
    float free = wanted;
    for (float up : {-0.5f * clearance, 0.f, 0.5f * clearance})
      free = std::min(free, FreeLength(scene(), body, origin + Vec3(0.f, up, 0.f), d, wanted));
    if (free > bestFree) {
      bestFree = free;
      bestDir = local;
    }
    // Room for an item clear of the player's body: take the first such direction.
    if (free - clearance >= bodyRadius + clearance) break;
  }
  const float at = std::clamp(bestFree - clearance, 0.f, reach);
  transform().localPosition = Vec3(0.f, height, 0.f) + bestDir * at;
}

LH_REGISTER_CLASS(DropPointGuard) {
  using C = DropPointGuard;
  r.field("player", &C::player);
  r.field("reach", &C::reach);
  r.field("height", &C::height);
  r.field("clearance", &C::clearance);
  r.field("bodyRadius", &C::bodyRadius);
}

}  // namespace lh::game
