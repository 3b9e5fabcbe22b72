#pragma once
// Collision shapes. A collider on an object with a Rigidbody (on it or a parent) moves with
// that body; one without is static and follows its object's transform at each physics step.
// A trigger collider reports overlaps (OnTriggerEnter / OnTriggerExit) and blocks nothing.
// Two triggers meet only when one of them sits on an object that carries a Rigidbody (a
// spawned blast with its kinematic body meets the sensor volumes it covers); two plain zones
// never report each other.
//
// Shape sizes are read when the collider becomes live; after changing them (or the object's
// scale) call Refresh().
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace lh {

class Rigidbody;

struct Aabb {
  Vec3 min{0}, max{0};
};

// What a collider looks like, for the physics world to build its backend shape.
struct ShapeDesc {
  enum Kind { Box, Sphere, Capsule, Mesh } kind = Box;
  Vec3 center{0};          // local offset
  Vec3 halfExtents{0.5f};  // Box
  float radius = 0.5f;     // Sphere, Capsule
  float height = 2.f;      // Capsule: total height along local y, caps included
  const std::vector<Vec3>* vertices = nullptr;  // Mesh, local space
  const std::vector<int>* indices = nullptr;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0};  // local offset of the shape

  // The Rigidbody this collider moves with (on its object or a parent), or null.
  Rigidbody* attachedRigidbody() const;
  // World-space bounding box (of the shape as last built or as it is now).
  Aabb bounds() const;
  // Solid geometry in world space, appended as a triangle soup (3 indices a triangle, each
  // facing outward: normal (b-a)x(c-a)). Used to bake the navigation mesh.
  virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;
  // Rebuilds the backend shape after a size, centre, trigger flag or scale change.
  void Refresh();

  virtual ShapeDesc shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace lh
