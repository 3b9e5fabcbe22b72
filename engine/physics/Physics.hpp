#pragma once
// Physics queries and the records handed to physics callbacks.
//
// Units: metres, seconds, kilograms. Layers are the objects' `layer` (0..31); a layer mask
// selects layers by bit (1 << layer). Ray casts see the world as of the last physics step
// (call PhysicsWorld::SyncTransforms() first to see objects moved since).
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace lh {

class Scene;
class Object;
class Collider;
class Rigidbody;

enum class ForceMode {
  Force,          // newtons, applied over the next physics step (continuous push)
  Acceleration,   // m/s², mass ignored
  Impulse,        // N·s, at once
  VelocityChange  // m/s, at once, mass ignored
};

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0.f;  // metres from the origin
};

// Handed to OnCollisionEnter of the components on both objects of a new contact.
struct Collision {
  Collider* collider = nullptr;  // the other collider
  Object* object = nullptr;      // the other object
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0};
  Vec3 normal{0};  // from the other collider toward this one
  Vec3 relativeVelocity{0};
};

// Handed to OnControllerColliderHit after each CharacterController::Move that touched a collider.
struct ControllerColliderHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  Rigidbody* rigidbody = nullptr;  // body attached to the collider, or null
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 moveDirection{0};   // normalised direction of the Move call's displacement
  float moveLength = 0.f;  // length of that displacement
};

namespace Physics {

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Nearest hit along origin + t * direction for t in (0, maxDistance] against colliders on the
// layers of layerMask. Trigger volumes are hit; a collider the ray starts inside is not.
// direction need not be normalised (a zero direction hits nothing).
bool Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
             RaycastHit& hit);
bool Raycast(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance = 1e6f,
             uint32_t layerMask = kAllLayers);
// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Scene& scene, Vec3 origin, Vec3 direction, float maxDistance,
                                   uint32_t layerMask = kAllLayers);

}  // namespace Physics
}  // namespace lh
