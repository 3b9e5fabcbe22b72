/*
 * Describes a box collider to the physics code and registers its fields.
 */
#include "engine/physics/BoxCollider.hpp"

#include <algorithm>

#include "engine/core/Registry.hpp"

namespace lh {

ShapeDesc BoxCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Box;
  d.center = center;
  // Negative sizes count as positive: (-2, 1, 4) gives (1, 0.5, 2).
  d.halfExtents = glm::abs(size) * 0.5f;
  return d;
}

LH_REGISTER_CLASS(BoxCollider) {
  r.field("isTrigger", &BoxCollider::isTrigger);
  r.field("center", &BoxCollider::center);
  r.field("size", &BoxCollider::size);
}

}  // namespace lh
