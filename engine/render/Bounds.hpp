#pragma once
// Axis-aligned box in world space (metres), as the view-volume test and renderers use it.
#include <algorithm>

#include "engine/core/Math.hpp"

namespace lh {

struct Bounds {
  Vec3 center{0.f};
  Vec3 size{0.f};  // full edge lengths, each >= 0

  Bounds() = default;
  Bounds(Vec3 c, Vec3 s) : center(c), size(s) {}
  static Bounds FromMinMax(Vec3 mn, Vec3 mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  // Faces count as inside.
  bool Contains(Vec3 p) const {
    const Vec3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
  bool Intersects(const Bounds& o) const {
    const Vec3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  // Grows to hold p.
  void Encapsulate(Vec3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

}  // namespace lh
