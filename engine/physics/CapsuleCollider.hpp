#pragma once
#include "engine/physics/Collider.hpp"

namespace lh {

// An upright capsule: `height` metres tall in all (caps included, at least 2 * radius) along
// the local y axis, around `center`.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float r, float h, Vec3 c = Vec3(0)) : radius(r), height(h) { center = c; }
  float radius = 0.5f;
  float height = 2.f;
  ShapeDesc shape() const override;
};

}  // namespace lh
