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

TEST_F(TriggerTest, MovingTriggerReportsTheStillCollidersItCrosses) {
  // A volume carried by game code through a wall, and a falling body's trigger reaching the
  // floor (a bullet's hit volume): both see the still colliders; a zone at rest on the floor
  // from the start reports nothing.
  Floor();
  Box("Wall", Vec3(0, 1, 3), Vec3(4, 2, 0.2f));
  Object& resting = Box("Resting", Vec3(5, 0.2f, 0), Vec3(1, 1, 1), 8, true);
  auto& restingEars = resting.AddComponent<test::Listener>();
  Object& carried = Box("Carried", Vec3(0, 1, 0), Vec3(0.5f), 8, true);
  auto& carriedEars = carried.AddComponent<test::Listener>();
  Object& shot = scene().Create("Shot");
  shot.transform.localPosition = Vec3(-5, 3, 0);
  shot.AddComponent<BoxCollider>(Vec3(0.2f));
  shot.AddComponent<Rigidbody>();
  Object& hitVolume = Box("HitVolume", Vec3(0), Vec3(0.4f), 0, true);
  hitVolume.SetParent(&shot, false);
  hitVolume.transform.localPosition = Vec3(0);
  auto& shotEars = hitVolume.AddComponent<test::Listener>();
  for (int i = 0; i < 120; ++i) {
    carried.transform.localPosition.z += 6.f / 120.f;  // 0 -> 6 m, through the wall at 3
    Frames(1);
  }
  EXPECT_EQ(carriedEars.count("enter:Wall"), 1);
  EXPECT_EQ(carriedEars.count("exit:Wall"), 1);
  EXPECT_GE(shotEars.count("enter:Floor"), 1);
  EXPECT_TRUE(restingEars.events.empty());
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

// Two volumes meet when one of them moves as a body: a blast (a trigger sphere with a
// kinematic body) spawned over a still sensor volume and a zone reports both at its first
// step and both report it; when it goes, both report the exit. Two plain zones that overlap
// never report each other.
TEST_F(TriggerTest, ABodysTriggerMeetsStillTriggersAndPlainZonesIgnoreEachOther) {
  Floor();
  Object& sensor = Box("Sensor", Vec3(0, 1, 0), Vec3(1.4f), 8, true);
  auto& sensorEars = sensor.AddComponent<test::Listener>();
  Object& zone = Box("Zone", Vec3(0.5f, 1, 0), Vec3(3, 2, 3), 8, true);
  auto& zoneEars = zone.AddComponent<test::Listener>();
  Frames(30);  // both at rest, asleep
  Object& blast = Box("Blast", Vec3(1.2f, 1, 0), Vec3(2.5f), 8, true);
  blast.AddComponent<Rigidbody>().isKinematic = true;
  auto& blastEars = blast.AddComponent<test::Listener>();
  Frames(1);
  EXPECT_EQ(sensorEars.count("enter:Blast"), 1);
  EXPECT_EQ(zoneEars.count("enter:Blast"), 1);
  EXPECT_EQ(blastEars.count("enter:Sensor"), 1);
  EXPECT_EQ(blastEars.count("enter:Zone"), 1);
  EXPECT_EQ(sensorEars.count("enter:Zone") + zoneEars.count("enter:Sensor"), 0);
  Frames(30);
  EXPECT_EQ(sensorEars.count("enter:Blast"), 1) << "the overlap holds without a new enter";
  scene().Destroy(blast);
  Frames(2);
  EXPECT_EQ(sensorEars.count("exit:Blast"), 1);
  EXPECT_EQ(zoneEars.count("exit:Blast"), 1);
}

}  // namespace
}  // namespace lh
