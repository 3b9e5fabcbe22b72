/*
 * Turns the capsule's stored sizes into a shape description, taking a negative radius as positive
 * and raising the height to at least both caps, and registers the fields by name.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>

#include "engine/core/Registry.hpp"

namespace lh {

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Capsule;
  d.center = center;
  d.radius = std::abs(radius);
  d.height = std::max(height, 2.f * d.radius);
  return d;
}

LH_REGISTER_CLASS(CapsuleCollider) {
  r.field("isTrigger", &CapsuleCollider::isTrigger);
  r.field("center", &CapsuleCollider::center);
  r.field("radius", &CapsuleCollider::radius);
  r.field("height", &CapsuleCollider::height);
}

}  // namespace lh
