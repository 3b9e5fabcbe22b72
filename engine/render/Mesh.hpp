#pragma once
// Triangle meshes built from primitives. Sizes match the common engine primitives:
//   Box      1 x 1 x 1, centred
//   Sphere   diameter 1, centred
//   Cylinder diameter 1, height 2 along y, centred
//   Capsule  diameter 1, height 2 along y (hemispherical ends), centred
//   Plane    10 x 10 on x/z, facing +y
// Triangles have cross(b - a, c - a) along the outward normal.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"

namespace lh {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane };
inline constexpr int kPrimitiveCount = 5;
// Levels of detail of the round primitives: 0 full (24 segments round), 1 half (12), 2 a
// third (8); boxes and planes are the same at every level.
inline constexpr int kMeshLods = 3;

// Texture coordinates are in the mesh's own units along its surface (a box face: its two
// axes; round meshes: arc length round y and along the profile from bottom to top); the
// renderer scales
// them by the object's size along the tangent and bitangent, so a texture repeats once per
// metre whatever the object's scale. bitangent = cross(normal, tangent.xyz) * tangent.w
// points where v grows.
struct MeshVertex {
  Vec3 position{0.f};
  Vec3 normal{0.f, 1.f, 0.f};
  Vec2 uv{0.f};
  Vec4 tangent{1.f, 0.f, 0.f, 1.f};
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, three per face
  Bounds bounds;                  // local space

  size_t triangleCount() const { return indices.size() / 3; }
  void RecalculateBounds();

  // Builders. segments: around the y axis (>= 3); rings: from pole to pole (>= 2).
  static Mesh Box();
  static Mesh Sphere(int segments = 24, int rings = 16);
  static Mesh Cylinder(int segments = 24);
  static Mesh Capsule(int segments = 24, int rings = 16);
  static Mesh Plane();
  static Mesh Build(PrimitiveType type, int lod = 0);

  // Shared, built once per process. lod is clamped to 0 .. kMeshLods - 1.
  static const Mesh& Primitive(PrimitiveType type, int lod = 0);
};

}  // namespace lh
