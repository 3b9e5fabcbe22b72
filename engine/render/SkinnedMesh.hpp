#pragma once
// A triangle mesh bent by a skeleton: each vertex follows up to four bones, weighted.
// Built in the skeleton's space at rest (the space its inverse bind matrices undo); the
// renderer moves every vertex to sum(weight[i] * skin[bone[i]] * position).
//
// Texture coordinates are in metres along the surface (the renderer uses them as they are);
// bitangent = cross(normal, tangent.xyz) * tangent.w points where v grows.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/SurfaceMaterial.hpp"

namespace lh {

struct SkinnedVertex {
  Vec3 position{0.f};  // metres, skeleton space at rest
  Vec3 normal{0.f, 1.f, 0.f};
  Vec2 uv{0.f};  // metres
  Vec4 tangent{1.f, 0.f, 0.f, 1.f};
  Vec4 color{1.f, 1.f, 1.f, 0.f};  // rgb 0..1 surface colour, a emission (0.. unlit glow)
  std::array<uint8_t, 4> bones{};  // skeleton bone indices, < Skeleton::kMaxBones
  SurfaceMaterial material = SurfaceMaterial::Plain;
  std::array<float, 4> weights{1.f, 0.f, 0.f, 0.f};  // >= 0; Finish() makes them sum to 1
};

struct SkinnedMesh {
  std::vector<SkinnedVertex> vertices;
  std::vector<uint32_t> indices;  // triangles; cross(b - a, c - a) along the outward normal
  // Per bone: the box round the vertices it carries most, in skeleton space at rest
  // (empty size for a bone that carries none).
  std::vector<Bounds> boneBounds;

  size_t triangleCount() const { return indices.size() / 3; }
  // Normalises every vertex's weights (a vertex without weight follows its first bone
  // alone) and measures boneBounds for a skeleton of boneCount bones. Call once built.
  void Finish(int boneCount);
};

// Where a vertex of the rest mesh goes under skinning matrices (Skeleton::ComputeSkin): the
// same sum the renderer's vertex shader forms. A bone index past the end counts as identity.
Vec3 SkinPosition(const std::vector<Mat4>& skin, const SkinnedVertex& v);

}  // namespace lh
