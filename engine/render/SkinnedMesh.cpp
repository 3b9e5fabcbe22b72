/*
 * Prepares a finished mesh for skinning by normalising its weights and boxing the vertices under
 * their heaviest bone. The free function below repeats the weighted sum on the CPU for one vertex.
 */
#include "engine/render/SkinnedMesh.hpp"

#include <algorithm>

namespace lh {

void SkinnedMesh::Finish(int boneCount) {
  // The boxes start inside out, so a bone that gains no vertex still fails lo.x <= hi.x below and
  // keeps its default Bounds.
  std::vector<Vec3> lo(size_t(std::max(boneCount, 0)), Vec3(1e30f)), hi(lo.size(), Vec3(-1e30f));
  for (SkinnedVertex& v : vertices) {
    float sum = 0.f;
    for (float& w : v.weights) sum += (w = std::max(w, 0.f));
    if (sum <= 0.f)
      v.weights = {1.f, 0.f, 0.f, 0.f};
    else
      for (float& w : v.weights) w /= sum;
    int main = 0;
    for (int i = 1; i < 4; ++i)
      if (v.weights[size_t(i)] > v.weights[size_t(main)]) main = i;
    const size_t b = v.bones[size_t(main)];
    if (b >= lo.size()) continue;
    lo[b] = glm::min(lo[b], v.position);
    hi[b] = glm::max(hi[b], v.position);
  }
  boneBounds.assign(lo.size(), Bounds());
  for (size_t b = 0; b < lo.size(); ++b)
    if (lo[b].x <= hi[b].x) boneBounds[b] = Bounds::FromMinMax(lo[b], hi[b]);
}

Vec3 SkinPosition(const std::vector<Mat4>& skin, const SkinnedVertex& v) {
  const Vec4 p(v.position, 1.f);
  Vec3 out(0.f);
  for (size_t i = 0; i < 4; ++i) {
    if (v.weights[i] == 0.f) continue;
    const size_t b = v.bones[i];
    out += v.weights[i] * (b < skin.size() ? Vec3(skin[b] * p) : v.position);
  }
  return out;
}

}  // namespace lh
