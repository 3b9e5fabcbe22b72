/*
 * Builds the primitive meshes on the CPU as indexed triangles. The shape builders compose three
 * helpers that append to a mesh: flat quads, surfaces turned about y from a profile, and end
 * discs. Each helper offsets its indices by the vertex count it finds, so several can share one
 * mesh. Bounds are measured last, since the helpers leave them alone. Build picks a shape and its
 * tessellation by level, and Primitive keeps the results for the whole process.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace lh {

namespace {

constexpr float kPi = 3.14159265358979f;

// The sign that turns cross(n, t) into b.
float Handedness(Vec3 n, Vec3 t, Vec3 b) {
  // On the box's +x face n = x, t = z and b = y: cross(x, z) is -y, so the sign is -1. A dot of
  // zero gives +1, as at a pole, where the normal is vertical.
  return glm::dot(glm::cross(n, t), b) < 0.f ? -1.f : 1.f;
}

void AddQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, Vec3 uAxis, Vec3 vAxis) {
  // a, b, c, d counter-clockwise when seen from the side n points to; texture coordinates
  // along uAxis and vAxis.
  const auto base = static_cast<uint32_t>(m.vertices.size());
  const Vec4 t(uAxis, Handedness(n, uAxis, vAxis));
  for (Vec3 p : {a, b, c, d})
    m.vertices.push_back({p, n, Vec2(glm::dot(p, uAxis), glm::dot(p, vAxis)), t});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// A surface of revolution about y from a profile of (radius, y, normal radial, normal y)
// points running from the bottom up; the triangles face outward.
void AddLathe(Mesh& m, const std::vector<Vec4>& profile, int segments) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  // The seam column is stored twice, in the same place but with u = 0 and u = pi; sharing it would
  // run the texture backwards across the last strip.
  const int cols = segments + 1;
  // v runs along the profile's length; u round y as arc length at radius 0.5 (true on a
  // cylinder and a sphere's equator, squeezed toward the poles).
  float along = profile.empty() ? 0.f : profile[0].y;
  for (size_t r = 0; r < profile.size(); ++r) {
    const Vec4& p = profile[r];
    if (r > 0) along += glm::length(Vec2(p.x - profile[r - 1].x, p.y - profile[r - 1].y));
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.f * kPi * float(s) / float(segments);
      const float cx = std::sin(a), cz = std::cos(a);
      const Vec3 n = Normalized(Vec3(p.z * cx, p.w, p.z * cz));
      const Vec3 t(cz, 0.f, -cx);  // round y, where the angle grows
      m.vertices.push_back({Vec3(p.x * cx, p.y, p.x * cz), n, Vec2(0.5f * a, along),
                            Vec4(t, Handedness(n, t, Vec3(0.f, 1.f, 0.f)))});
    }
  }
  // Ring i is the lower one and j the upper, which holds only while the profile runs upward; a
  // reversed profile would turn the triangles inward.
  for (size_t r = 0; r + 1 < profile.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t i0 = base + uint32_t(r * cols + s), i1 = i0 + 1;
      const uint32_t j0 = i0 + uint32_t(cols), j1 = j0 + 1;
      // Skip the zero-area halves of quads that touch a pole.
      if (profile[r].x > 0.f) m.indices.insert(m.indices.end(), {i0, i1, j0});
      // A pole is known by a radius of exactly 0, where j0 and j1 are the same point. A sphere of
      // 24 segments and 16 rings so has 16 * 48 - 48 = 720 triangles.
      if (profile[r + 1].x > 0.f) m.indices.insert(m.indices.end(), {i1, j1, j0});
    }
  }
}

void AddDisc(Mesh& m, float y, float radius, bool up, int segments) {
  const auto centre = static_cast<uint32_t>(m.vertices.size());
  const Vec3 n(0.f, up ? 1.f : -1.f, 0.f);
  const Vec4 t(1.f, 0.f, 0.f, Handedness(n, Vec3(1.f, 0.f, 0.f), Vec3(0.f, 0.f, 1.f)));
  m.vertices.push_back({Vec3(0.f, y, 0.f), n, Vec2(0.f), t});
  // The rim has its own vertices instead of sharing the side's, because a vertex holds one normal
  // and the edge must stay hard.
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.f * kPi * float(s) / float(segments);
    const Vec3 p(radius * std::sin(a), y, radius * std::cos(a));
    m.vertices.push_back({p, n, Vec2(p.x, p.z), t});
  }
  for (int s = 0; s < segments; ++s) {
    const uint32_t a = centre + 1 + uint32_t(s), b = a + 1;
    // The rim runs from +z toward +x and cross(z, x) is +y, so centre, a, b faces up; the lower
    // disc swaps a and b.
    if (up)
      m.indices.insert(m.indices.end(), {centre, a, b});
    else
      m.indices.insert(m.indices.end(), {centre, b, a});
  }
}

}  // namespace

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = Bounds();
    return;
  }
  // Starting from a real vertex, not zero, keeps the origin out of the box of a mesh that lies
  // away from it.
  Vec3 mn = vertices[0].position, mx = mn;
  for (auto& v : vertices) {
    mn = glm::min(mn, v.position);
    mx = glm::max(mx, v.position);
  }
  bounds = Bounds::FromMinMax(mn, mx);
}

Mesh Mesh::Box() {
  Mesh m;
  const float h = 0.5f;
  // Each face: corners counter-clockwise seen from outside.
  const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, x, z, y);
  AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, -x, z, y);
  AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, y, x, z);
  AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, -y, x, z);
  AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, z, x, y);
  AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, -z, x, y);
  m.RecalculateBounds();
  return m;
}

Mesh Mesh::Sphere(int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<Vec4> profile;
  for (int r = 0; r <= rings; ++r) {
    const float a = -0.5f * kPi + kPi * float(r) / float(rings);
    // The end radii are set to exactly 0, since the cosine of a rounded pi / 2 is not quite zero
    // and AddLathe tests for it.
    const float c = r == 0 || r == rings ? 0.f : std::cos(a), s = std::sin(a);
    profile.push_back({0.5f * c, 0.5f * s, c, s});
  }
  Mesh m;
  AddLathe(m, profile, segments);
  m.RecalculateBounds();
  return m;
}

Mesh Mesh::Cylinder(int segments) {
  segments = std::max(segments, 3);
  Mesh m;
  AddLathe(m, {{0.5f, -1.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.f}}, segments);
  AddDisc(m, 1.f, 0.5f, true, segments);
  AddDisc(m, -1.f, 0.5f, false, segments);
  m.RecalculateBounds();
  return m;
}

Mesh Mesh::Capsule(int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  // Each cap takes half the rings, rounded up: 16 gives 8 steps, 3 gives 2.
  const int half = (rings + 1) / 2;
  std::vector<Vec4> profile;
  // Bottom cap (centred at y = -0.5), then the top cap (y = +0.5); the straight part joins them.
  for (int r = 0; r <= half; ++r) {
    const float a = -0.5f * kPi + 0.5f * kPi * float(r) / float(half);
    const float c = r == 0 ? 0.f : std::cos(a), s = std::sin(a);
    profile.push_back({0.5f * c, -0.5f + 0.5f * s, c, s});
  }
  for (int r = 0; r <= half; ++r) {
    const float a = 0.5f * kPi * float(r) / float(half);
    const float c = r == half ? 0.f : std::cos(a), s = std::sin(a);
    profile.push_back({0.5f * c, 0.5f + 0.5f * s, c, s});
  }
  Mesh m;
  AddLathe(m, profile, segments);
  m.RecalculateBounds();
  return m;
}

Mesh Mesh::Plane() {
  Mesh m;
  AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  m.RecalculateBounds();
  return m;
}

Mesh Mesh::Build(PrimitiveType type, int lod) {
  static constexpr int kSegments[kMeshLods] = {24, 12, 8};
  static constexpr int kRings[kMeshLods] = {16, 10, 6};
  // Keeps the table lookups in range: level 5 becomes 2, so 8 segments and 6 rings.
  lod = std::clamp(lod, 0, kMeshLods - 1);
  switch (type) {
    case PrimitiveType::Box:
      return Box();
    case PrimitiveType::Sphere:
      return Sphere(kSegments[lod], kRings[lod]);
    case PrimitiveType::Cylinder:
      return Cylinder(kSegments[lod]);
    case PrimitiveType::Capsule:
      return Capsule(kSegments[lod], kRings[lod]);
    case PrimitiveType::Plane:
      return Plane();
  }
  return Box();
}

const Mesh& Mesh::Primitive(PrimitiveType type, int lod) {
  // The first call builds all 15 meshes, one per type and level; later calls only look them up.
  static const std::array<std::array<Mesh, kMeshLods>, kPrimitiveCount> meshes = [] {
    std::array<std::array<Mesh, kMeshLods>, kPrimitiveCount> all;
    for (int t = 0; t < kPrimitiveCount; ++t)
      for (int l = 0; l < kMeshLods; ++l)
        all[size_t(t)][size_t(l)] = Build(static_cast<PrimitiveType>(t), l);
    return all;
  }();
  const int i = static_cast<int>(type);
  return meshes[size_t(i >= 0 && i < kPrimitiveCount ? i : 0)]
               [size_t(std::clamp(lod, 0, kMeshLods - 1))];
}

}  // namespace lh
