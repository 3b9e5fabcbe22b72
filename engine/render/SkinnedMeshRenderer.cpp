/*
 * Turns the current pose of the bone objects into skinning matrices, and those into a world box.
 * SkinMatrices binds the bones on first use, gathers a world matrix per bone in world_ and hands
 * them to the skeleton; bounds() runs it and passes the result to BoundsOf.
 */
#include "engine/render/SkinnedMeshRenderer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace lh {

int SkinnedMeshRenderer::BindBones() {
  // Set even without a skeleton, and SkinMatrices binds only while it is false, so call BindBones
  // again after changing the skeleton.
  bound_ = true;
  bones_.clear();
  if (!skeleton) return 0;
  int found = 0;
  for (const Bone& b : skeleton->bones()) {
    Object* o = object().FindChild(b.name);
    bones_.push_back(Ref<Object>(o));
    found += o ? 1 : 0;
  }
  if (found < skeleton->size())
    Log::WriteOnce("SkinnedMeshRenderer on " + object().name + ": " +
                   std::to_string(skeleton->size() - found) + " bones have no object");
  return found;
}

void SkinnedMeshRenderer::SkinMatrices(std::vector<Mat4>& skin) {
  skin.clear();
  if (!skeleton) return;
  if (!bound_) BindBones();
  const Mat4 root = transform().localToWorld();
  const auto& bs = skeleton->bones();
  world_.resize(bs.size());
  for (size_t i = 0; i < bs.size(); ++i) {
    if (Object* o = i < bones_.size() ? bones_[i].get() : nullptr) {
      world_[i] = o->transform.localToWorld();
    } else {
      // Reads a matrix written earlier in this loop, so parents must precede their children in the
      // skeleton's list.
      const Mat4 parent = bs[i].parent < 0 ? root : world_[size_t(bs[i].parent)];
      world_[i] = parent * bs[i].rest.Matrix();
    }
  }
  skeleton->ComputeSkin(world_, skin);
}

Bounds SkinnedMeshRenderer::BoundsOf(const std::vector<Mat4>& skin) const {
  if (!mesh || skin.empty()) return Bounds(transform().position(), Vec3(0.f));
  Vec3 lo(1e30f), hi(-1e30f);
  for (size_t i = 0; i < skin.size() && i < mesh->boneBounds.size(); ++i) {
    const Bounds& local = mesh->boneBounds[i];
    // A bone that carries no vertices must not stretch the box.
    if (local.size == Vec3(0.f)) continue;
    const Bounds w = TransformBounds(skin[i], local);
    lo = glm::min(lo, w.min());
    hi = glm::max(hi, w.max());
  }
  // Still inside out means that no bone had a box.
  if (lo.x > hi.x) return Bounds(transform().position(), Vec3(0.f));
  return Bounds::FromMinMax(lo, hi);
}

Bounds SkinnedMeshRenderer::bounds() {
  std::vector<Mat4> skin;
  SkinMatrices(skin);
  return BoundsOf(skin);
}

void SkinnedMeshRenderer::Awake() { live_.Add(this); }

LH_REGISTER_CLASS(SkinnedMeshRenderer) {
  r.field("color", &SkinnedMeshRenderer::color);
  r.field("emission", &SkinnedMeshRenderer::emission);
  r.field("specular", &SkinnedMeshRenderer::specular);
  r.field("opacity", &SkinnedMeshRenderer::opacity);
  r.field("castShadows", &SkinnedMeshRenderer::castShadows);
}

}  // namespace lh
