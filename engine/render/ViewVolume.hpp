#pragma once
// The view-volume test: the six planes of a camera's view frustum and whether a box lies at
// least partly inside them. Pure math; works headless.
#include <array>

#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"

namespace lh {

class Camera;

// Points p with dot(normal, p) + distance >= 0 are on the inner side. normal has length 1.
struct Plane {
  Vec3 normal{0.f, 1.f, 0.f};
  float distance = 0.f;

  float GetDistanceToPoint(Vec3 p) const { return glm::dot(normal, p) + distance; }
};

using FrustumPlanes = std::array<Plane, 6>;  // left, right, bottom, top, near, far

struct ViewVolume {
  // Planes of the volume a view-projection matrix (GL clip space, z in -w..w) maps inside.
  static FrustumPlanes CalculateFrustumPlanes(const Mat4& viewProjection);
  // Planes of a camera's view, with the aspect ratio of the current screen.
  static FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
  // True when the box lies inside or straddles every plane. Conservative: a box near a
  // corner of the volume but outside it may still test true, never the other way round.
  static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

}  // namespace lh
