#pragma once
#include "engine/physics/Collider.hpp"

namespace lh {

// A sphere of `radius` metres around `center`.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float r, Vec3 c = Vec3(0)) : radius(r) { center = c; }
  float radius = 0.5f;
  ShapeDesc shape() const override;
};

}  // namespace lh
