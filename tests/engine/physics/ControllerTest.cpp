// The character mover: sliding along walls, landing, grounded flag, hit reports.
#include "tests/engine/physics/PhysicsFixture.hpp"

namespace lh {
namespace {

using ControllerTest = test::PhysicsFixture;

// The test does the gravity itself: vy is in m/s, and each Move takes the distance for one frame,
// vy / 60. A 2 m fall lasts about 0.64 s, some 38 frames, so 120 leave plenty of time on the
// floor.
TEST_F(ControllerTest, FallsLandsAndReportsGroundedOnlyOnTheFloor) {
  Floor();
  Object& p = Player(Vec3(0, 2, 0));
  auto* cc = p.GetComponent<CharacterController>();
  Frames(1);
  float vy = 0;
  bool everGroundedInAir = false;
  for (int i = 0; i < 120; ++i) {
    // After landing vy keeps its last value instead of going to zero, so later moves still press
    // down onto the floor.
    if (!cc->isGrounded()) vy -= 9.81f / 60.f;
    cc->Move(Vec3(0, vy / 60.f, 0));
    if (p.transform.position().y > 0.1f && cc->isGrounded()) everGroundedInAir = true;
    Frames(1);
  }
  EXPECT_FALSE(everGroundedInAir);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(p.transform.position().y, 0.f, 0.05f);
}

TEST_F(ControllerTest, SlidesAlongAWallAndReportsTheHitWithItsMoveDirection) {
  Floor();
  Box("Wall", Vec3(0, 1.5f, 2), Vec3(10, 3, 0.2f));
  Object& p = Player(Vec3(0, 0.0f, 0));
  auto& ears = p.AddComponent<test::Listener>();
  auto* cc = p.GetComponent<CharacterController>();
  Frames(1);
  // 80 steps ask for 4 m in both x and z. The wall's near face is at z 1.9 and the radius is 0.4,
  // so z must end near 1.5 while x keeps almost all of its 4 m.
  const Vec3 step = Vec3(1, -0.2f, 1) * 0.05f;
  for (int i = 0; i < 80; ++i) cc->Move(step);
  const Vec3 end = p.transform.position();
  EXPECT_LT(end.z, 2.f - 0.1f - 0.4f + 0.03f);  // stopped at the wall face
  EXPECT_GT(end.z, 1.3f);
  EXPECT_GT(end.x, 3.5f);  // and slid along it
  bool sawWall = false;
  for (auto& h : ears.hits)
    if (h.object->name == "Wall") {
      sawWall = true;
      EXPECT_NEAR(glm::length(h.moveDirection), 1.f, 1e-4f);
      EXPECT_NEAR(h.moveDirection.y, glm::normalize(step).y, 1e-4f);
      EXPECT_NEAR(h.normal.z, -1.f, 0.05f);
    }
  EXPECT_TRUE(sawWall);
}

TEST_F(ControllerTest, ClimbsLowStepsButNotWalls) {
  Floor();
  Box("Step", Vec3(0, 0.1f, 2), Vec3(4, 0.2f, 2));   // 0.2 m: climbed
  Box("Ledge", Vec3(6, 0.5f, 2), Vec3(4, 1.0f, 2));  // 1 m: blocks
  Object& a = Player(Vec3(0, 0, 0));
  auto* cc = a.GetComponent<CharacterController>();
  Frames(1);
  for (int i = 0; i < 60; ++i) cc->Move(Vec3(0, -0.05f, 0.05f));
  EXPECT_NEAR(a.transform.position().y, 0.2f, 0.05f);
  EXPECT_GT(a.transform.position().z, 2.f);
  a.transform.localPosition = Vec3(6, 0, -1);
  Frames(1);
  for (int i = 0; i < 60; ++i) cc->Move(Vec3(0, -0.05f, 0.05f));
  // The ledge's face is at z 1, so the 0.4 m radius stops the player near 0.6; the bound leaves 1
  // cm of slack.
  EXPECT_LT(a.transform.position().z, 1.f - 0.39f);
  EXPECT_NEAR(a.transform.position().y, 0.f, 0.05f);
}

TEST_F(ControllerTest, BlocksOnDynamicBodiesWithoutPushingThem) {
  Floor();
  Object& crate = Box("Crate", Vec3(0, 0.5f, 2), Vec3(1));
  crate.AddComponent<Rigidbody>().mass = 5.f;
  Object& p = Player(Vec3(0, 0, 0));
  auto& ears = p.AddComponent<test::Listener>();
  auto* cc = p.GetComponent<CharacterController>();
  Frames(30);
  for (int i = 0; i < 30; ++i) {
    cc->Move(Vec3(0, -0.01f, 0.05f));
    Frames(1);
  }
  // The moves ask for 1.5 m, but the crate's face at z 1.5 stops the player near 1.1. A crate
  // shoved ahead would let it go farther.
  EXPECT_LT(p.transform.position().z, 2.f - 0.5f - 0.39f);
  ASSERT_FALSE(ears.hits.empty());
  bool sawCrate = false;
  for (auto& h : ears.hits) sawCrate |= h.rigidbody == crate.GetComponent<Rigidbody>();
  EXPECT_TRUE(sawCrate);
}

}  // namespace
}  // namespace lh
