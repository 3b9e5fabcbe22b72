#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/anim/Skeleton.hpp"

namespace lh {
namespace {

Vec3 Origin(const Mat4& m) { return Vec3(m[3]); }

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// An arm: shoulder 1.5 m up, elbow 0.3 m down the upper arm, wrist 0.25 m down the forearm.
struct Arm {
  Skeleton sk;
  int shoulder = sk.AddBone("Shoulder", -1, {{0.f, 1.5f, 0.f}}, 0.3f, 0.05f);
  int elbow = sk.AddBone("Elbow", shoulder, {{0.f, -0.3f, 0.f}}, 0.25f, 0.04f);
  int wrist = sk.AddBone("Wrist", elbow, {{0.f, -0.25f, 0.f}});
};

TEST(SkeletonTest, WorldMatricesFollowTheChainFromTheRoot) {
  Arm a;
  std::vector<Mat4> world;
  a.sk.ComputeWorld(a.sk.RestPose(), Mat4(1.f), world);
  ASSERT_EQ(world.size(), 3u);
  ExpectNear(Origin(world[size_t(a.wrist)]), {0.f, 0.95f, 0.f});

  // The shoulder turned 90 degrees forward (about x): the arm points along +z; the elbow
  // bent another 90 degrees folds the forearm up.
  Pose p = a.sk.RestPose();
  p[size_t(a.shoulder)].rotation = Euler(-90.f, 0.f, 0.f);
  a.sk.ComputeWorld(p, Mat4(1.f), world);
  ExpectNear(Origin(world[size_t(a.elbow)]), {0.f, 1.5f, 0.3f});
  p[size_t(a.elbow)].rotation = Euler(-90.f, 0.f, 0.f);
  a.sk.ComputeWorld(p, Mat4(1.f), world);
  ExpectNear(Origin(world[size_t(a.wrist)]), {0.f, 1.75f, 0.3f});

  // The whole skeleton carried by its root: 2 m along x and turned half round.
  const Mat4 root =
      glm::translate(Mat4(1.f), Vec3(2.f, 0.f, 0.f)) * glm::mat4_cast(Euler(0, 180, 0));
  a.sk.ComputeWorld(p, root, world);
  ExpectNear(Origin(world[size_t(a.wrist)]), {2.f, 1.75f, -0.3f});
}

TEST(SkeletonTest, SkinMatricesAreIdentityAtRestAndCarryTheRestMeshWithTheBone) {
  Arm a;
  std::vector<Mat4> world, skin;
  a.sk.ComputeWorld(a.sk.RestPose(), Mat4(1.f), world);
  a.sk.ComputeSkin(world, skin);
  for (const Mat4& m : skin)
    for (int c = 0; c < 4; ++c) ExpectNear(Vec3(m[c]), Vec3(Mat4(1.f)[c]));

  // A point of the rest mesh at the wrist follows the elbow's bend.
  Pose p = a.sk.RestPose();
  p[size_t(a.elbow)].rotation = Euler(0.f, 0.f, 90.f);
  a.sk.ComputeWorld(p, Mat4(1.f), world);
  a.sk.ComputeSkin(world, skin);
  const Vec3 restWrist{0.f, 0.95f, 0.f};
  ExpectNear(Vec3(skin[size_t(a.elbow)] * Vec4(restWrist, 1.f)), Origin(world[size_t(a.wrist)]));
  ExpectNear(Origin(world[size_t(a.wrist)]), {0.25f, 1.2f, 0.f});
}

TEST(SkeletonTest, BadBonesAreRefused) {
  Arm a;
  struct Case {
    const char* what;
    std::string name;
    int parent;
  } cases[] = {
      {"empty name", "", 0},
      {"name taken", "Elbow", 0},
      {"parent not added yet", "Finger", 7},
      {"parent below -1", "Finger", -2},
  };
  for (const Case& c : cases) EXPECT_EQ(a.sk.AddBone(c.name, c.parent, {}), -1) << c.what;
  EXPECT_EQ(a.sk.size(), 3);
  EXPECT_EQ(a.sk.Find("Wrist"), a.wrist);
  EXPECT_EQ(a.sk.Find("Finger"), -1);

  Skeleton full;
  for (int i = 0; i < Skeleton::kMaxBones; ++i)
    ASSERT_EQ(full.AddBone("b" + std::to_string(i), i - 1, {}), i);
  EXPECT_EQ(full.AddBone("one too many", 0, {}), -1);
}

}  // namespace
}  // namespace lh
