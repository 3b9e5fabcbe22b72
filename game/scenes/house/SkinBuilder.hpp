#pragma once
// Builds the figures' skinned meshes from code: lofted tubes (limbs, torso, fingers) through
// rings that each follow one or two bones, and sculpted closed surfaces (heads, eyes, teeth)
// from a radius function. Sizes in metres, in the skeleton's space at rest.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/SkinnedMesh.hpp"

namespace lh::game {

// Which bones a ring or a point follows: a with weight 1 - w, b with weight w.
struct Follow {
  int a = 0;
  int b = 0;
  float w = 0.f;
};

// A cross-section of a tube: an ellipse round centre, radius rx along side and rz along
// cross(axis, side); the tube runs along axis.
struct Ring {
  Vec3 centre;
  float rx;
  float rz;
  Follow follow;
  Vec4 color;  // rgb, emission
  SurfaceMaterial material = SurfaceMaterial::Plain;
};

// What a sculpted surface looks like at a direction from its centre (unit vector, the
// surface's own frame: y up, +z front).
struct SurfacePoint {
  float radius;   // metres from the centre along the direction
  Follow follow;  // bones it follows there
  Vec4 color;     // rgb, emission
  SurfaceMaterial material = SurfaceMaterial::Plain;
};
using Sculpt = std::function<SurfacePoint(Vec3 dir)>;

class SkinBuilder {
 public:
  explicit SkinBuilder(SkinnedMesh& mesh) : m_(mesh) {}

  // A tube through rings (at least two) along a path; axis is the general direction it runs
  // (the rings' frames are made from it and side). around: vertices per ring (>= 3).
  // Caps close the ends.
  void Loft(const std::vector<Ring>& rings, Vec3 axis, Vec3 side, int around, bool capStart,
            bool capEnd);
  // A closed surface round centre, turned by rotation, rows x cols vertices (>= 3 each).
  void Closed(Vec3 centre, Quat rotation, int rows, int cols, const Sculpt& sculpt);
  // An ellipsoid (radii along its own axes) following fixed bones in one colour.
  void Blob(Vec3 centre, Vec3 radii, Quat rotation, Follow follow, Vec4 color,
            SurfaceMaterial material, int rows = 6, int cols = 8);

  // Smooth normals from the faces; call once everything is added.
  void FinishNormals();

 private:
  uint32_t Add(Vec3 p, Vec2 uv, Vec3 tangent, const Follow& f, Vec4 color, SurfaceMaterial m);
  // A triangle wound so that its normal points along outward.
  void Tri(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);

  SkinnedMesh& m_;
};

}  // namespace lh::game
