#pragma once
// Draws a skinned mesh bent by the bones of a skeleton, where scene objects stand for the
// bones: each bone's world matrix is its object's, so whatever moves those objects (keyed
// tracks, a ragdoll's bodies, code) moves the skin. Lit like any surface, in the opaque pass
// and into the flashlight's shadow map; a renderer with opacity below 1 is drawn see-through
// after the opaque surfaces instead (and casts no shadow).
//
// Bones are found by name among the descendants of the renderer's object the first time
// they are needed (BindBones); a bone with no object stays at its rest pose relative to the
// renderer's object. Disabled renderers and renderers on inactive objects are not drawn.
#include <memory>
#include <vector>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/LiveSet.hpp"
#include "engine/render/SkinnedMesh.hpp"

namespace lh {

class Object;

class SkinnedMeshRenderer : public Component {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(std::shared_ptr<const SkinnedMesh> m, std::shared_ptr<const Skeleton> s)
      : mesh(std::move(m)), skeleton(std::move(s)) {}
  // A copy (a spawned template) shares the mesh and skeleton and finds its own bones.
  SkinnedMeshRenderer(const SkinnedMeshRenderer& o)
      : Component(o),
        mesh(o.mesh),
        skeleton(o.skeleton),
        color(o.color),
        emission(o.emission),
        specular(o.specular),
        opacity(o.opacity),
        castShadows(o.castShadows) {}

  std::shared_ptr<const SkinnedMesh> mesh;
  std::shared_ptr<const Skeleton> skeleton;
  Vec3 color{1.f};          // RGB 0..1, multiplies the vertices' colours
  float emission = 0.f;     // 0..: added to the vertices' own glow
  float specular = 0.2f;    // 0..1, strength of highlights
  float opacity = 1.f;      // 0..1; below 1 the surface is drawn see-through
  bool castShadows = true;  // into the shadow-casting light's map (opaque renderers only)

  bool translucent() const { return opacity < 1.f; }
  // Resolves the bone objects by name (descendants of this object); returns how many of the
  // skeleton's bones were found. Called by the first draw when never called.
  int BindBones();
  // The bone objects, index-aligned with the skeleton's bones (null where none was found).
  const std::vector<Ref<Object>>& bones() const { return bones_; }

  // World-space skinning matrices of the current pose: a rest vertex times skin[i] is where
  // bone i carries it.
  void SkinMatrices(std::vector<Mat4>& skin);
  // World-space box round the skin in its current pose (from each bone's box at rest).
  Bounds BoundsOf(const std::vector<Mat4>& skin) const;
  Bounds bounds();

  void Awake() override;
  LiveSet<SkinnedMeshRenderer> live_;  // the renderer's list of every awoken one

 private:
  std::vector<Ref<Object>> bones_;
  bool bound_ = false;
  std::vector<Mat4> world_;
};

}  // namespace lh
