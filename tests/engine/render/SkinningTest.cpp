// Skinning on the CPU side: where a vertex goes under its bones, and the box the renderer
// culls a skinned figure by.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SkinnedMesh.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace lh {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

SkinnedVertex At(Vec3 p, uint8_t a, uint8_t b, float wb) {
  SkinnedVertex v;
  v.position = p;
  v.bones = {a, b, 0, 0};
  v.weights = {1.f - wb, wb, 0.f, 0.f};
  return v;
}

// A forearm: the elbow 1 m up, the wrist 0.4 m out along +x.
struct Forearm {
  Skeleton sk;
  int upper = sk.AddBone("Upper", -1, {{0.f, 1.f, 0.f}});
  int lower = sk.AddBone("Lower", upper, {{0.f, 0.f, 0.f}});
  std::vector<Mat4> Skin(float elbowDeg) {
    Pose p = sk.RestPose();
    p[size_t(lower)].rotation = Euler(0.f, 0.f, elbowDeg);
    std::vector<Mat4> world, skin;
    sk.ComputeWorld(p, Mat4(1.f), world);
    sk.ComputeSkin(world, skin);
    return skin;
  }
};

TEST(SkinningTest, ATurnedBoneCarriesItsVertexAndAWeightedVertexLiesBetween) {
  Forearm f;
  const auto skin = f.Skin(90.f);
  // The wrist, all on the lower bone, swings a quarter turn about the elbow: +x to +y.
  ExpectNear(SkinPosition(skin, At({0.4f, 1.f, 0.f}, 1, 1, 0.f)), {0.f, 1.4f, 0.f});
  // All on the upper bone it stays.
  ExpectNear(SkinPosition(skin, At({0.4f, 1.f, 0.f}, 0, 0, 0.f)), {0.4f, 1.f, 0.f});
  // Shared half and half, it lies half way between the two.
  ExpectNear(SkinPosition(skin, At({0.4f, 1.f, 0.f}, 0, 1, 0.5f)), {0.2f, 1.2f, 0.f});
  // At rest nothing moves.
  ExpectNear(SkinPosition(f.Skin(0.f), At({0.4f, 1.f, 0.f}, 0, 1, 0.5f)), {0.4f, 1.f, 0.f});
}

TEST(SkinningTest, WeightsAreNormalisedAndBonesGetTheBoxOfWhatTheyCarry) {
  SkinnedMesh m;
  m.vertices = {At({0.f, 1.f, 0.f}, 0, 1, 0.2f), At({0.4f, 1.f, 0.1f}, 0, 1, 0.9f),
                At({0.5f, 1.2f, -0.1f}, 1, 1, 0.f)};
  m.vertices[0].weights = {2.f, 2.f, 0.f, 0.f};
  m.vertices[2].weights = {0.f, 0.f, 0.f, 0.f};
  m.Finish(2);
  EXPECT_FLOAT_EQ(m.vertices[0].weights[0], 0.5f);
  EXPECT_FLOAT_EQ(m.vertices[0].weights[1], 0.5f);
  EXPECT_FLOAT_EQ(m.vertices[2].weights[0], 1.f) << "a weightless vertex follows its first bone";
  ASSERT_EQ(m.boneBounds.size(), 2u);
  ExpectNear(m.boneBounds[1].min(), {0.4f, 1.f, -0.1f});
  ExpectNear(m.boneBounds[1].max(), {0.5f, 1.2f, 0.1f});
}

// The renderer's bones are the objects of the same names under it: bending the "Lower"
// object moves the box the figure is culled by.
TEST(SkinningTest, TheRendererFollowsItsBoneObjects) {
  Engine engine;
  engine.AddScene(0, "t", [](Scene&) {});
  engine.LoadScene(0);
  Scene& s = *engine.scene();
  auto f = std::make_shared<Forearm>();
  auto mesh = std::make_shared<SkinnedMesh>();
  mesh->vertices = {At({0.f, 1.f, 0.f}, 1, 1, 0.f), At({0.4f, 1.f, 0.f}, 1, 1, 0.f)};
  mesh->Finish(2);
  Object& root = s.Create("Figure");
  root.transform.localPosition = {5.f, 0.f, 0.f};
  Object& upper = s.Create("Upper", &root);
  upper.transform.localPosition = {0.f, 1.f, 0.f};
  Object& lower = s.Create("Lower", &upper);
  auto& r =
      root.AddComponent<SkinnedMeshRenderer>(mesh, std::shared_ptr<const Skeleton>(f, &f->sk));
  EXPECT_EQ(r.BindBones(), 2);
  ExpectNear(r.bounds().max(), {5.4f, 1.f, 0.f});
  lower.transform.localRotation = Euler(0.f, 0.f, 90.f);
  ExpectNear(r.bounds().max(), {5.f, 1.4f, 0.f});
}

}  // namespace
}  // namespace lh
