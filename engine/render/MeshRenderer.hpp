#pragma once
// Draws one primitive mesh with its object's transform (scale included), lit by the scene's
// lights. Disabled renderers and renderers on inactive objects are not drawn.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/LiveSet.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/SurfaceMaterial.hpp"

namespace lh {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveType m, Vec3 c = Vec3(0.8f)) : mesh(m), color(c) {}

  PrimitiveType mesh = PrimitiveType::Box;
  Vec3 color{0.8f};         // RGB 0..1, the surface colour under white light
  float emission = 0.f;     // 0..: adds color * emission unlit (lamps, screens)
  float specular = 0.2f;    // 0..1, strength of highlights
  bool castShadows = true;  // into the shadow-casting light's map (every renderer receives)
  // What the surface is made of; its pattern repeats once per metre along each face.
  SurfaceMaterial material = SurfaceMaterial::Plain;

  // Where the material's pattern sits on the object, in metres along the object's own axes:
  // fixed the first time the renderer draws it, from where the object stands then, so
  // things that stay put line their patterns up across neighbours (walls, floors) and things
  // that move carry theirs along. Set anchored to false to fix it again.
  bool anchored = false;
  Vec3 textureAnchor{0.f};

  // World-space box around the mesh under the object's transform.
  Bounds bounds() const;
  // Index of mesh as an int (0 box, 1 sphere, 2 cylinder, 3 capsule, 4 plane), for scenarios.
  int meshIndex() const { return static_cast<int>(mesh); }
  void setMeshIndex(int i);

  // 0..15, fixed when awoken: where two renderers' faces lie in one plane (walls of two rooms
  // built on one line), the renderer draws the higher rank a hair nearer, so one of them
  // shows there from every view instead of stripes of both that flicker as the view moves.
  int depthRank() const { return depthRank_; }

  void Awake() override;
  LiveSet<MeshRenderer> live_;  // the renderer's list of every awoken renderer

 private:
  int depthRank_ = 0;
};

// Box around a local box under an affine transform.
Bounds TransformBounds(const Mat4& localToWorld, const Bounds& local);

}  // namespace lh
