#include "engine/render/ViewVolume.hpp"

#include <cmath>

#include "engine/render/Camera.hpp"

namespace lh {

FrustumPlanes ViewVolume::CalculateFrustumPlanes(const Mat4& m) {
  // Rows of the matrix (glm stores columns).
  auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  FrustumPlanes out;
  for (int i = 0; i < 6; ++i) {
    const Vec3 n(raw[i]);
    const float len = glm::length(n);
    // A degenerate matrix gives planes that keep everything rather than NaNs.
    if (len <= 1e-12f || !std::isfinite(len)) {
      out[i] = Plane{Vec3(0.f, 1.f, 0.f), 1e30f};
      continue;
    }
    out[i] = Plane{n / len, raw[i].w / len};
  }
  return out;
}

FrustumPlanes ViewVolume::CalculateFrustumPlanes(const Camera& camera) {
  return CalculateFrustumPlanes(camera.projectionMatrix() * camera.viewMatrix());
}

bool ViewVolume::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
  const Vec3 c = bounds.center;
  const Vec3 e = glm::abs(bounds.extents());
  for (const Plane& p : planes) {
    // Distance of the box corner furthest along the plane normal.
    const float reach =
        e.x * std::abs(p.normal.x) + e.y * std::abs(p.normal.y) + e.z * std::abs(p.normal.z);
    if (p.GetDistanceToPoint(c) + reach < 0.f) return false;
  }
  return true;
}

}  // namespace lh
