#pragma once
// Draws one primitive mesh with its object's transform (scale included), lit by the scene's
// lights. Disabled renderers and renderers on inactive objects are not drawn.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/LiveSet.hpp"
#include "engine/render/Mesh.hpp"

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

  // World-space box around the mesh under the object's transform.
  Bounds bounds() const;
  // Index of mesh as an int (0 box, 1 sphere, 2 cylinder, 3 capsule, 4 plane), for scenarios.
  int meshIndex() const { return static_cast<int>(mesh); }
  void setMeshIndex(int i);

  void Awake() override { live_.Add(this); }
  LiveSet<MeshRenderer> live_;  // the renderer's list of every awoken renderer
};

// Box around a local box under an affine transform.
Bounds TransformBounds(const Mat4& localToWorld, const Bounds& local);

}  // namespace lh
