// Trigger volumes: enter and leave once each, for bodies and for the character mover.
#include "tests/engine/physics/PhysicsFixture.hpp"

namespace lh {
namespace {

using TriggerTest = test::PhysicsFixture;

TEST_F(TriggerTest, FallingBodyEntersAndLeavesOnce) {
  Object& zone = Box("Zone", Vec3(0, 5, 0), Vec3(2, 1, 2), 8, true);
  auto& zoneEars = zone.AddComponent<test::Listener>();
  Object& crate = Box("Crate", Vec3(0, 8, 0), Vec3(0.4f));
  crate.AddComponent<Rigidbody>();
  auto& crateEars = crate.AddComponent<test::Listener>();
  Frames(120);
  EXPECT_EQ(zoneEars.count("enter:Crate"), 1);
  EXPECT_EQ(zoneEars.count("exit:Crate"), 1);
  EXPECT_EQ(crateEars.count("enter:Zone"), 1);
  EXPECT_EQ(crateEars.count("exit:Zone"), 1);
}

TEST_F(TriggerTest, CharacterMoverWalksThroughAZone) {
  Floor();
  Object& zone = Box("CrouchZone", Vec3(0, 1, 3), Vec3(2, 2, 1), 8, true);
  auto& zoneEars = zone.AddComponent<test::Listener>();
  Object& p = Player(Vec3(0, 0.01f, 0));
  auto& playerEars = p.AddComponent<test::Listener>();
  auto* cc = p.GetComponent<CharacterController>();
  for (int i = 0; i < 150; ++i) {
    cc->Move(Vec3(0, -0.01f, 3.f / 60.f));  // 3 m/s through the zone
    Frames(1);
  }
  EXPECT_GT(p.transform.position().z, 6.f);  // a trigger does not block
  EXPECT_EQ(zoneEars.count("enter:Player"), 1);
  EXPECT_EQ(zoneEars.count("exit:Player"), 1);
  EXPECT_EQ(playerEars.count("enter:CrouchZone"), 1);
  EXPECT_EQ(playerEars.count("exit:CrouchZone"), 1);
}

TEST_F(TriggerTest, DisablingAColliderInsideEndsTheOverlapOnce) {
  Floor();
  Object& zone = Box("Zone", Vec3(0, 1, 0), Vec3(3, 2, 3), 8, true);
  auto& ears = zone.AddComponent<test::Listener>();
  Object& p = Player(Vec3(0, 0.01f, 0));
  Frames(2);
  ASSERT_EQ(ears.count("enter:Player"), 1);
  p.SetActive(false);
  Frames(5);
  EXPECT_EQ(ears.count("exit:Player"), 1);
  p.SetActive(true);
  Frames(2);
  EXPECT_EQ(ears.count("enter:Player"), 2);
}

}  // namespace
}  // namespace lh
