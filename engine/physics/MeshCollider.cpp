/*
 * Describes the collider as a mesh by pointing at its own vertex and index lists, which must
 * outlive the description.
 */
#include "engine/physics/MeshCollider.hpp"

#include "engine/core/Registry.hpp"

namespace lh {

ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Mesh;
  d.center = center;
  d.vertices = &vertices;
  d.indices = &indices;
  return d;
}

LH_REGISTER_CLASS(MeshCollider) {
  r.field("isTrigger", &MeshCollider::isTrigger);
  r.field("center", &MeshCollider::center);
}

}  // namespace lh
