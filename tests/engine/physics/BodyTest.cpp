// Bodies: gravity, kinematic flag, velocity and pushes, collision notifications.
#include "tests/engine/physics/PhysicsFixture.hpp"

namespace lh {
namespace {

using BodyTest = test::PhysicsFixture;

TEST_F(BodyTest, DynamicFallsAndLandsKinematicStays) {
  Floor();
  Object& dyn = Box("Dynamic", Vec3(-2, 2, 0), Vec3(0.4f));
  dyn.AddComponent<Rigidbody>();
  Object& kin = Box("Kinematic", Vec3(2, 2, 0), Vec3(0.4f));
  kin.AddComponent<Rigidbody>().isKinematic = true;
  auto& ears = dyn.AddComponent<test::Listener>();
  Frames(120);
  EXPECT_NEAR(dyn.transform.position().y, 0.2f, 0.02f);  // resting on the floor
  EXPECT_EQ(kin.transform.position().y, 2.f);
  EXPECT_GE(ears.count("hit:Floor"), 1);
  ears.events.clear();
  Frames(120);
  EXPECT_EQ(ears.count("hit:Floor"), 0);  // a resting contact is not reported again
}

TEST_F(BodyTest, StillKinematicSleepsKeepsItsOverlapsAndWakesWhenMoved) {
  // A lift standing in a zone from the start, a crate dropped onto it: once both are still
  // they sleep (the lift no longer keeps the crate awake), the lift's overlap with the zone
  // holds through its sleep, and raising the lift wakes it and carries the crate up.
  Object& zone = Box("Zone", Vec3(0, 0.5f, 0), Vec3(3, 2, 3), 8, true);
  auto& zoneEars = zone.AddComponent<test::Listener>();
  Object& lift = Box("Lift", Vec3(0, 0.5f, 0), Vec3(2, 1, 2));
  auto& liftBody = lift.AddComponent<Rigidbody>();
  liftBody.isKinematic = true;
  Object& crate = Box("Crate", Vec3(0, 1.5f, 0), Vec3(0.4f));
  auto& crateBody = crate.AddComponent<Rigidbody>();
  Frames(600);
  EXPECT_NEAR(crate.transform.position().y, 1.2f, 0.02f);
  EXPECT_TRUE(liftBody.IsSleeping());
  EXPECT_TRUE(crateBody.IsSleeping());
  EXPECT_EQ(zoneEars.count("enter:Lift"), 1);
  EXPECT_EQ(zoneEars.count("exit:Lift"), 0);
  for (int i = 0; i < 60; ++i) {
    lift.transform.localPosition.y += 0.5f / 60.f;
    Frames(1);
    EXPECT_FALSE(liftBody.IsSleeping());
  }
  Frames(30);
  EXPECT_NEAR(crate.transform.position().y, 1.7f, 0.05f);
  EXPECT_EQ(zoneEars.count("exit:Lift"), 0);
  lift.transform.localPosition.x = 5.f;  // out of the zone at once
  Frames(2);
  EXPECT_EQ(zoneEars.count("exit:Lift"), 1);
}

TEST_F(BodyTest, VelocityImpulseAndNoGravity) {
  Object& a = Box("A", Vec3(0, 10, 0), Vec3(0.4f));
  auto& rb = a.AddComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity(Vec3(2, 0, 0));  // before the body exists: kept and applied
  Frames(60);
  EXPECT_NEAR(a.transform.position().x, 2.f, 0.05f);
  EXPECT_NEAR(a.transform.position().y, 10.f, 1e-4f);
  rb.Stop();
  rb.AddForce(Vec3(0, 0, 3), ForceMode::VelocityChange);
  Frames(60);
  EXPECT_NEAR(a.transform.position().z, 3.f, 0.05f);
  EXPECT_NEAR(rb.velocity().z, 3.f, 1e-3f);
}

TEST_F(BodyTest, PushRightAfterTurningKinematicOffIsKept) {
  // A held figure let go and knocked away in the same call: the body is rebuilt as dynamic at
  // the next step, and the push given before that must still act.
  Object& a = Box("Rig", Vec3(0, 10, 0), Vec3(0.4f));
  auto& rb = a.AddComponent<Rigidbody>();
  rb.isKinematic = true;
  rb.useGravity = false;
  Frames(2);
  rb.isKinematic = false;
  rb.AddForce(Vec3(0, 0, 2), ForceMode::Impulse);  // 1 kg: 2 m/s
  rb.AddForce(Vec3(1, 0, 0), ForceMode::VelocityChange);
  Frames(60);
  EXPECT_NEAR(rb.velocity().z, 2.f, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 1.f, 1e-3f);
  EXPECT_NEAR(a.transform.position().z, 2.f, 0.05f);
}

TEST_F(BodyTest, ContinuousForceActsOverTheWholeFrame) {
  Object& a = Box("A", Vec3(0, 10, 0), Vec3(0.4f));
  auto& rb = a.AddComponent<Rigidbody>();
  rb.useGravity = false;
  rb.mass = 2.f;
  Frames(1);
  for (int i = 0; i < 60; ++i) {
    rb.AddForce(Vec3(4, 0, 0));  // 4 N on 2 kg for one second: 2 m/s
    Frames(1);
  }
  EXPECT_NEAR(rb.velocity().x, 2.f, 0.02f);
}

TEST_F(BodyTest, MovingADynamicBodysObjectTeleportsIt) {
  Floor();
  Object& a = Box("A", Vec3(0, 0.2f, 0), Vec3(0.4f));
  a.AddComponent<Rigidbody>();
  Frames(30);
  a.transform.localPosition = Vec3(5, 0.2f, 5);  // returned to its place by game code
  Frames(30);
  EXPECT_NEAR(a.transform.position().x, 5.f, 0.01f);
  EXPECT_NEAR(a.transform.position().z, 5.f, 0.01f);
}

TEST_F(BodyTest, TimeScaleZeroFreezesTheSimulation) {
  Object& a = Box("A", Vec3(0, 5, 0), Vec3(0.4f));
  a.AddComponent<Rigidbody>();
  Frames(10);
  const float y = a.transform.position().y;
  engine.setTimeScale(0.f);
  Frames(60);
  EXPECT_EQ(a.transform.position().y, y);
  engine.setTimeScale(1.f);
}

}  // namespace
}  // namespace lh
