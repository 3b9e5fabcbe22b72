/*
 * Appends skinned vertices and triangles to a mesh held by reference, which must outlive the
 * builder. Loft and Closed each lay down a grid of vertices through Add, then join neighbouring
 * rows through Tri, which settles the winding; Blob is Closed with an ellipsoid's radius function.
 * Indices are offset by the vertex count at the start of the call, so shapes can be added one
 * after another. Normals stay unset until FinishNormals derives them from the triangles, so it has
 * to run last.
 */
#include "game/scenes/house/SkinBuilder.hpp"

#include <cmath>

namespace lh::game {

namespace {
constexpr float kTau = 6.2831853f;
}

uint32_t SkinBuilder::Add(Vec3 p, Vec2 uv, Vec3 tangent, const Follow& f, Vec4 color,
                          SurfaceMaterial mat) {
  SkinnedVertex v;
  v.position = p;
  v.uv = uv;
  v.tangent = Vec4(Normalized(tangent), 1.f);
  v.color = color;
  v.material = mat;
  // Bone numbers are narrowed to a byte, so they must lie in 0 to 255.
  v.bones = {uint8_t(f.a), uint8_t(f.b), 0, 0};
  v.weights = {1.f - f.w, f.w, 0.f, 0.f};
  m_.vertices.push_back(v);
  return uint32_t(m_.vertices.size() - 1);
}

void SkinBuilder::Tri(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const Vec3 pa = m_.vertices[a].position, pb = m_.vertices[b].position,
             pc = m_.vertices[c].position;
  // Only the sign counts, so outward can be of any length and merely roughly right.
  if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0.f) std::swap(b, c);
  m_.indices.insert(m_.indices.end(), {a, b, c});
}

void SkinBuilder::Loft(const std::vector<Ring>& rings, Vec3 axis, Vec3 side, int around,
                       bool capStart, bool capEnd) {
  if (rings.size() < 2 || around < 3) return;
  axis = Normalized(axis);
  // Drops the part of side that runs along axis, so the ellipses stand square to the tube; side
  // must not be parallel to axis.
  side = Normalized(side - axis * glm::dot(side, axis));
  const Vec3 other = glm::cross(axis, side);
  const auto first = uint32_t(m_.vertices.size());
  float along = 0.f;
  for (size_t r = 0; r < rings.size(); ++r) {
    const Ring& g = rings[r];
    if (r > 0) along += glm::length(g.centre - rings[r - 1].centre);
    // Approximate circumference in metres, keeping the texture's scale even: radii 0.05 and 0.03
    // give about 0.25.
    const float arc = kTau * 0.5f * (g.rx + g.rz);
    for (int k = 0; k <= around; ++k) {  // the seam repeats for the texture's wrap
      const float a = kTau * float(k) / float(around);
      const Vec3 radial = side * (std::cos(a) * g.rx) + other * (std::sin(a) * g.rz);
      const Vec3 tangent = -side * std::sin(a) + other * std::cos(a);
      Add(g.centre + radial, {arc * float(k) / float(around), along}, tangent, g.follow, g.color,
          g.material);
    }
  }
  const auto row = uint32_t(around + 1);
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (uint32_t k = 0; k < uint32_t(around); ++k) {
      const uint32_t i0 = first + uint32_t(r) * row + k, i1 = i0 + 1, j0 = i0 + row, j1 = j0 + 1;
      const Vec3 mid = (rings[r].centre + rings[r + 1].centre) * 0.5f;
      // Adding the offsets of two opposite corners from the middle largely cancels their parts
      // along the tube and leaves a direction away from it.
      const Vec3 out = m_.vertices[i0].position + m_.vertices[j1].position - 2.f * mid;
      Tri(i0, i1, j1, out);
      Tri(i0, j1, j0, out);
    }
  auto cap = [&](size_t r, float dir) {
    const Ring& g = rings[r];
    // The tip stands slightly beyond the end ring, making a shallow cone: radii 0.05 and 0.03 push
    // it out 0.0105.
    const uint32_t c = Add(g.centre + axis * (dir * 0.35f * std::min(g.rx, g.rz)), Vec2(0.f), side,
                           g.follow, g.color, g.material);
    for (uint32_t k = 0; k < uint32_t(around); ++k)
      Tri(c, first + uint32_t(r) * row + k, first + uint32_t(r) * row + k + 1, axis * dir);
  };
  if (capStart) cap(0, -1.f);
  if (capEnd) cap(rings.size() - 1, 1.f);
}

void SkinBuilder::Closed(Vec3 centre, Quat rotation, int rows, int cols, const Sculpt& sculpt) {
  if (rows < 3 || cols < 3) return;
  const auto first = uint32_t(m_.vertices.size());
  for (int i = 0; i <= rows; ++i) {
    const float lat = kTau * 0.5f * (float(i) / float(rows) - 0.5f);  // -pi/2 .. pi/2
    for (int j = 0; j <= cols; ++j) {
      const float lon = kTau * float(j) / float(cols);
      // Longitude 0 at the back, so the seam runs down the back of a head.
      const Vec3 dir(-std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon));
      // The seam and the poles are sampled repeatedly at practically the same direction, so sculpt
      // must answer consistently there or the surface splits.
      const SurfacePoint sp = sculpt(dir);
      const Vec3 tangent = rotation * Vec3(-std::cos(lon), 0.f, std::sin(lon));
      Add(centre + rotation * (dir * sp.radius),
          {float(j) / float(cols) * kTau * sp.radius, float(i) / float(rows) * 3.1416f * sp.radius},
          tangent, sp.follow, sp.color, sp.material);
    }
  }
  const auto row = uint32_t(cols + 1);
  for (uint32_t i = 0; i < uint32_t(rows); ++i)
    for (uint32_t j = 0; j < uint32_t(cols); ++j) {
      const uint32_t a = first + i * row + j, b = a + 1, c = a + row, d = c + 1;
      const Vec3 out = m_.vertices[a].position + m_.vertices[d].position - 2.f * centre;
      // The first and last rows each shrink to a pole, where one triangle of each quad would have
      // no area; these two tests leave it out.
      if (i > 0) Tri(a, b, d, out);
      if (i + 1 < uint32_t(rows)) Tri(a, d, c, out);
    }
}

void SkinBuilder::Blob(Vec3 centre, Vec3 radii, Quat rotation, Follow follow, Vec4 color,
                       SurfaceMaterial material, int rows, int cols) {
  Closed(centre, rotation, rows, cols, [&](Vec3 d) {
    const Vec3 q = d / radii;
    // Solves for the distance at which d meets the ellipsoid: with radii (0.1, 0.2, 0.1) and d
    // straight up, q is (0, 5, 0) and the radius 0.2. No radius may be zero.
    return SurfacePoint{1.f / std::sqrt(glm::dot(q, q)), follow, color, material};
  });
}

void SkinBuilder::FinishNormals() {
  for (SkinnedVertex& v : m_.vertices) v.normal = Vec3(0.f);
  for (size_t i = 0; i + 2 < m_.indices.size(); i += 3) {
    SkinnedVertex &a = m_.vertices[m_.indices[i]], &b = m_.vertices[m_.indices[i + 1]],
                  &c = m_.vertices[m_.indices[i + 2]];
    // Left unnormalised, so its length grows with the face's area and larger faces pull the shared
    // normal harder.
    const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (SkinnedVertex& v : m_.vertices) {
    v.normal = Normalized(v.normal);
    // A vertex in no triangle, such as the last of the bottom row in Closed, sums to zero and gets
    // an upward normal instead.
    if (v.normal == Vec3(0.f)) v.normal = Vec3(0.f, 1.f, 0.f);
    const Vec3 t = Vec3(v.tangent);
    // Flattens the tangent into the surface, since Add received it before the normal was known.
    const Vec3 tt = Normalized(t - v.normal * glm::dot(v.normal, t));
    v.tangent = Vec4(tt == Vec3(0.f) ? Vec3(1.f, 0.f, 0.f) : tt, 1.f);
  }
}

}  // namespace lh::game
