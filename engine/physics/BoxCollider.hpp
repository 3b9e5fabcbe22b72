#pragma once
#include "engine/physics/Collider.hpp"

namespace lh {

// A box of `size` (full extents, metres, local axes) around `center`.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 s, Vec3 c = Vec3(0)) : size(s) { center = c; }
  Vec3 size{1.f};
  ShapeDesc shape() const override;
};

}  // namespace lh
