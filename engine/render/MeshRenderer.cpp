/*
 * Gives a renderer its world box, its place in the live list and its registry fields. The box is
 * worked out on each call from the current transform and the full-detail mesh.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/Properties.hpp"

namespace lh {

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
  const Vec3 c = Vec3(m * Vec4(local.center, 1.f));
  const Vec3 e = local.extents();
  // Extent along each world axis: sum of the absolute contributions of the local axes.
  Vec3 we(0.f);
  // A unit box turned 45 degrees about y gets 0.5 * 0.707 * 2 = 0.707 along x, so it is 1.414
  // wide.
  for (int axis = 0; axis < 3; ++axis) we += glm::abs(Vec3(m[axis])) * e[axis];
  return Bounds(c, we * 2.f);
}

Bounds MeshRenderer::bounds() const {
  return TransformBounds(transform().localToWorld(), Mesh::Primitive(mesh).bounds);
}

void MeshRenderer::Awake() {
  static unsigned serial = 0;
  // Ranks repeat after 16 renderers: the 17th awoken gets 0 again.
  depthRank_ = int(serial++ % 16u);
  live_.Add(this);
}

void MeshRenderer::setMeshIndex(int i) {
  if (i >= 0 && i < kPrimitiveCount) mesh = static_cast<PrimitiveType>(i);
}

LH_REGISTER_CLASS(MeshRenderer) {
  r.field("color", &MeshRenderer::color);
  r.field("emission", &MeshRenderer::emission);
  r.field("specular", &MeshRenderer::specular);
  r.field("castShadows", &MeshRenderer::castShadows);
  render_detail::AddGetter("mesh", &MeshRenderer::meshIndex, &MeshRenderer::setMeshIndex);
}

}  // namespace lh
