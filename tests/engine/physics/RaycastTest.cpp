// Ray casts: nearest hit, layer masks, maximum distance, rays starting inside a collider.
#include "engine/physics/SphereCollider.hpp"
#include "tests/engine/physics/PhysicsFixture.hpp"

namespace lh {
namespace {

using RaycastTest = test::PhysicsFixture;

// Far is created first, so a cast that returned the first collider made would fail here.
TEST_F(RaycastTest, TakesTheNearestHit) {
  Box("Far", Vec3(0, 0, 6), Vec3(4, 4, 0.2f));
  Box("Near", Vec3(0, 0, 3), Vec3(4, 4, 0.2f));
  Frames(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 100.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.object->name, "Near");
  // The box is 0.2 thick and centred at z 3, so its near face is at 2.9.
  EXPECT_NEAR(hit.distance, 2.9f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 2.9f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  auto all = Physics::RaycastAll(scene(), Vec3(0), Vec3(0, 0, 2), 100.f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].object->name, "Far");
}

TEST_F(RaycastTest, InvertedMaskSkipsLayerEightButTriggersAreHit) {
  Box("Zone", Vec3(0, 0, 1.5f), Vec3(4, 4, 1), 8, /*trigger=*/true);
  Box("Prop", Vec3(0, 0, 4), Vec3(1, 1, 1), 0, /*trigger=*/true);
  Frames(1);
  // 256 is bit 8, so the inverted mask holds every layer but 8. Zone, with its face at z 1, is
  // skipped and Prop behind it is found.
  const uint32_t lookMask = ~256u;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 10.f, lookMask, hit));
  EXPECT_EQ(hit.object->name, "Prop");  // the layer-8 zone is looked through
  ASSERT_TRUE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 10.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.object->name, "Zone");
}

TEST_F(RaycastTest, MaximumDistance) {
  struct Case {
    float wallFace;
    bool hit;
  };
  // The limit is 3 m: a face at 2.9 is within reach, one at 3.1 is not.
  for (const Case c : {Case{2.9f, true}, Case{3.1f, false}}) {
    // A fresh scene for each case; otherwise the wall at 2.9 would still be there and be hit in
    // the second one.
    SetUp();
    Box("Wall", Vec3(0, 1, c.wallFace + 0.1f), Vec3(4, 4, 0.2f));
    Frames(1);
    EXPECT_EQ(Physics::Raycast(scene(), Vec3(0, 1, 0), Vec3(0, 0, 1), 3.f), c.hit) << c.wallFace;
  }
}

// The capsule reaches from y 0 to 1.8, so the first ray, at y 1.6 on its axis, starts inside the
// top cap, as a look ray from eye height would.
TEST_F(RaycastTest, RayStartingInsideAColliderIgnoresIt) {
  Object& p = Player(Vec3(0));
  Box("Wall", Vec3(0, 1.6f, 2), Vec3(4, 4, 0.2f));
  Frames(1);
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::Raycast(scene(), Vec3(0, 1.6f, 0), Vec3(0, 0, 1), 3.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.object->name, "Wall");
  // From outside, the player's capsule is hit like any collider.
  ASSERT_TRUE(
      Physics::Raycast(scene(), Vec3(0, 1, -3), Vec3(0, 0, 1), 5.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.object, &p);
}

// No frame runs between a change and the cast after it: disabling, enabling and destroying must
// each show in the very next query.
TEST_F(RaycastTest, DisabledAndDestroyedCollidersAreNotHit) {
  Object& wall = Box("Wall", Vec3(0, 0, 2), Vec3(4, 4, 0.2f));
  Frames(1);
  EXPECT_TRUE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 5.f));
  wall.GetComponent<BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 5.f));
  wall.GetComponent<BoxCollider>()->setEnabled(true);
  EXPECT_TRUE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 5.f));
  scene().Destroy(wall);
  EXPECT_FALSE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 5.f));
}

// A moved object, by contrast, is looked for only after a frame has run. At x 3 the 1 m wide door
// spans 2.5 to 3.5, clear of the ray along x 0.
TEST_F(RaycastTest, StaticCollidersFollowTheirObjectAtTheNextStep) {
  Object& door = Box("Door", Vec3(0, 0, 2), Vec3(1, 2, 0.1f));
  Frames(1);
  EXPECT_TRUE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 5.f));
  door.transform.localPosition = Vec3(3, 0, 2);  // swung out of the way
  Frames(1);
  EXPECT_FALSE(Physics::Raycast(scene(), Vec3(0), Vec3(0, 0, 1), 5.f));
}

}  // namespace
}  // namespace lh
