#pragma once
#include "engine/physics/Collider.hpp"

namespace lh {

// A static triangle mesh in local space (3 indices a triangle). Rays hit front faces only
// (the side the corners run counter-clockwise from). Meant for static scenery: on a dynamic
// body it acts as its bounding box.
class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  ShapeDesc shape() const override;
};

}  // namespace lh
