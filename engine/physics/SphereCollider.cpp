/*
 * Describes a sphere collider as a ShapeDesc and registers its fields by name.
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>

#include "engine/core/Registry.hpp"

namespace lh {

ShapeDesc SphereCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Sphere;
  d.center = center;
  // A negative radius counts by its size: -0.5 gives 0.5.
  d.radius = std::abs(radius);
  return d;
}

LH_REGISTER_CLASS(SphereCollider) {
  r.field("isTrigger", &SphereCollider::isTrigger);
  r.field("center", &SphereCollider::center);
  r.field("radius", &SphereCollider::radius);
}

}  // namespace lh
