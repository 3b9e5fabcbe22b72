#include "game/interaction/DropPointGuard.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::game {

namespace {

constexpr float kItemHalfWidth = 0.1f;  // m: the widest item's half-width across its length
constexpr float kBodySlack = 0.05f;     // m an item laid ahead may reach into his capsule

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
  Vec3 local = bestDir * at;

  // A copy lies along the player's facing (it takes the point's rotation, his): the shotgun
  // reaches halfLength to either end. Turned aside from a wall he faces, the point still has
  // that wall just ahead of it, and the barrel would spawn in it (and be kicked out, through
  // a thin door leaf or a window): slide the point back along his facing until both ends are
  // clear, or, with no room for both, halfway.
  Vec3 fwd = yaw * Vec3(0.f, 0.f, 1.f);
  fwd.y = 0.f;
  if (glm::length(fwd) > 1e-4f && halfLength > 0.f) {
    fwd = glm::normalize(fwd);
    const Vec3 point = origin + yaw * local;
    const float look = 2.f * halfLength;
    float ahead = look, behind = look;
    for (float up : {-0.5f * clearance, 0.f, 0.5f * clearance}) {
      const Vec3 p = point + Vec3(0.f, up, 0.f);
      ahead = std::min(ahead, FreeLength(scene(), body, p, fwd, look));
      behind = std::min(behind, FreeLength(scene(), body, p, -fwd, look));
    }
    // Ahead of him, his own body is what lies behind the point; the item may touch it (laid
    // 0.8 m ahead in the open, the barrel's end meets his front).
    const Vec3 rel = point - origin;
    const float along = glm::dot(rel, fwd);
    const float aside = glm::length(rel - fwd * along);
    if (along > 0.f && aside < bodyRadius + kItemHalfWidth)
      behind = std::min(behind, along - bodyRadius + kBodySlack);
    float shift = 0.f;  // along his facing
    if (ahead + behind >= 2.f * halfLength)
      shift = std::clamp(0.f, halfLength - behind, ahead - halfLength);
    else
      shift = 0.5f * (ahead - behind);
    local += glm::inverse(yaw) * (fwd * shift);
  }
  transform().localPosition = Vec3(0.f, height, 0.f) + local;
}

LH_REGISTER_CLASS(DropPointGuard) {
  using C = DropPointGuard;
  r.field("player", &C::player);
  r.field("reach", &C::reach);
  r.field("height", &C::height);
  r.field("clearance", &C::clearance);
  r.field("bodyRadius", &C::bodyRadius);
  r.field("halfLength", &C::halfLength);
}

}  // namespace lh::game
