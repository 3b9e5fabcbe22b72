// Camera follower, hand-item holder, landing sound, pushing bodies and the surface tracker.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/Footsteps.hpp"
#include "game/player/GroundCheck.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/player/pushRigidbody.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Tests small player and camera components one at a time in a scene that holds just a floor slab
// with its top at y = 0. Each test adds its own objects and then steps the engine in frames of
// 1/60 second, so frame counts stand for durations. Where a component needs its references at
// start, they are set while a lifecycle guard is held, and the first frame comes after the guard
// ends. The push rules are checked by calling the handler directly, and again through a real walk
// into a crate.
class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "rig", [](Scene& s) {
      Object& floor = s.Create("Floor");
      floor.transform.localPosition = {0.f, -0.5f, 0.f};
      floor.AddComponent<BoxCollider>(Vec3(40.f, 1.f, 40.f));
    });
    engine.LoadScene(0);
  }
  Scene& scene() { return *engine.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  Engine engine{5};
};

TEST_F(CameraRigTest, FollowerLagsBehindItsTargetAndSettlesAtTheOffset) {
  Object& target = scene().Create("Target");
  Object& cam = scene().Create("Follower");
  auto& follow = cam.AddComponent<CameraFollow>();
  follow.follow_target = Ref<Object>(&target);
  follow.follow_offset = {0.f, 2.f, -3.f};
  EXPECT_EQ(CameraFollow::Get(), &follow);
  target.transform.setPosition({10.f, 0.f, 0.f});
  Frames(15);  // a quarter second, half the smoothing time
  const Vec3 partway = cam.transform.position();
  // The target jumps 10 units at once. The follower must have left its origin by now but must not
  // have arrived, which rules out both a stuck and a snapping camera.
  EXPECT_GT(partway.x, 0.5f);
  EXPECT_LT(partway.x, 9.f);
  // Five more seconds are ample for settling at the target position plus the offset: (10, 0, 0) +
  // (0, 2, -3) = (10, 2, -3).
  Frames(300);
  EXPECT_NEAR(glm::length(cam.transform.position() - Vec3(10.f, 2.f, -3.f)), 0.f, 1e-2f);

  // The newest follower is the one Get hands out; none once it is gone.
  auto& second = scene().Create("Second").AddComponent<CameraFollow>();
  EXPECT_EQ(CameraFollow::Get(), &second);
  // The first follower still exists at this point, yet Get returns null: destroying the newest
  // does not hand the role back to an older one.
  scene().Destroy(second.object());
  EXPECT_EQ(CameraFollow::Get(), nullptr);
}

TEST_F(CameraRigTest, HandHolderKeepsItsOffsetAndTurnsAfterTheView) {
  Object& view = scene().Create("View");
  view.transform.setPosition({1.f, 1.6f, 0.f});
  Object& holder = scene().Create("HandHolder");
  holder.transform.setPosition({1.3f, 1.3f, 0.4f});
  {
    // The guard holds back the component's start until goFollow is set.
    auto g = scene().DeferLifecycle();
    holder.AddComponent<handObjectMoves>().goFollow = Ref<Object>(&view);
  }
  // This frame lets the holder take its offset from the view: (1.3, 1.3, 0.4) - (1, 1.6, 0) =
  // (0.3, -0.3, 0.4). Moving the view before it would change the offset.
  Frames(1);
  view.transform.setPosition({5.f, 1.6f, 2.f});
  view.transform.setRotation(Euler(0.f, 90.f, 0.f));
  Frames(1);
  // The offset is added to the new view position without being turned: (5, 1.6, 2) + (0.3, -0.3,
  // 0.4) = (5.3, 1.3, 2.4), even though the view has rotated by 90 degrees.
  EXPECT_NEAR(glm::length(holder.transform.position() - Vec3(5.3f, 1.3f, 2.4f)), 0.f, 1e-5f);
  const float turned = EulerAngles(holder.transform.rotation()).y;
  EXPECT_GT(turned, 1.f);  // 3/s x 1/60 s of the way: about 4.5 degrees
  EXPECT_LT(turned, 10.f);
  // Three seconds at about 5 percent of the remaining angle per frame leave roughly a hundredth of
  // a degree, well within the 0.5 allowed.
  Frames(180);
  EXPECT_NEAR(EulerAngles(holder.transform.rotation()).y, 90.f, 0.5f);
}

TEST_F(CameraRigTest, LandingSoundPlaysOncePerLandingAndNotAtStart) {
  Object& feet = scene().Create("GroundCheck");
  feet.transform.setPosition({0.f, 0.05f, 0.f});
  // The guard is held by pointer so that it can be released in mid-test, once the sound and
  // threshold are set and before the first frame.
  auto g = std::make_unique<Scene::LifecycleGuard>(scene());
  auto& sound = feet.AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
  sound.playOnAwake = false;
  auto& check = feet.AddComponent<GroundCheck>();
  check.distanceThreshold = 0.1f;
  check.Groundchecksound = Ref<AudioSource>(&sound);
  g.reset();
  int landings = 0;
  const int id = check.add_Grounded([&] { ++landings; });

  // The feet begin 0.05 above the floor, inside the 0.1 threshold. Starting on the ground must not
  // count as a landing.
  Frames(10);
  EXPECT_EQ(landings, 0);
  EXPECT_FALSE(sound.isPlaying());
  for (int jump = 1; jump <= 2; ++jump) {
    feet.transform.setPosition({0.f, 1.f, 0.f});
    Frames(5);
    EXPECT_FALSE(check.isGrounded);
    feet.transform.setPosition({0.f, 0.05f, 0.f});
    Frames(5);
    EXPECT_TRUE(check.isGrounded);
    // The feet have been down for five frames, so an exact count shows that the event fires on
    // touching down and not on each grounded frame.
    EXPECT_EQ(landings, jump);
    EXPECT_TRUE(sound.isPlaying());
  }
  // Unsubscribed listeners hear nothing; the sound still plays.
  check.remove_Grounded(id);
  // The sound of the second landing may still be playing. Without this stop, the last check could
  // pass without a new landing sound.
  sound.Stop();
  feet.transform.setPosition({0.f, 1.f, 0.f});
  Frames(2);
  feet.transform.setPosition({0.f, 0.05f, 0.f});
  Frames(2);
  EXPECT_EQ(landings, 2);
  EXPECT_TRUE(sound.isPlaying());
}

TEST_F(CameraRigTest, PushSetsHorizontalVelocityUnlessSteppingDownOrKinematic) {
  // The crate hangs at y = 5 with gravity off, so neither the floor nor falling can alter the
  // velocity under test.
  Object& box = scene().Create("Crate");
  box.transform.setPosition({0.f, 5.f, 0.f});
  auto& col = box.AddComponent<BoxCollider>();
  auto& body = box.AddComponent<Rigidbody>();
  body.useGravity = false;
  Object& wall = scene().Create("Wall");
  wall.transform.setPosition({5.f, 5.f, 0.f});
  auto& wallCol = wall.AddComponent<BoxCollider>();
  auto& push = scene().Create("Player").AddComponent<pushRigidbody>();
  push.pushPower = 2.f;

  struct Case {
    Vec3 direction;
    bool kinematic;
    bool staticWall;
    // Expected values are the horizontal part of the direction times pushPower 2. For (0.6, 0.3,
    // 0.74) that is x = 1.2 and z = 1.48, with y left at 0.
    Vec3 velocity;
  } cases[] = {
      {{1.f, 0.f, 0.f}, false, false, {2.f, 0.f, 0.f}},
      {{0.6f, 0.3f, 0.74f}, false, false, {1.2f, 0.f, 1.48f}},   // upward part dropped
      {{0.6f, -0.29f, 0.75f}, false, false, {1.2f, 0.f, 1.5f}},  // shallow descent still pushes
      {{0.5f, -0.8f, 0.33f}, false, false, {0.f, 0.f, 0.f}},     // stepping down onto it
      {{1.f, 0.f, 0.f}, true, false, {0.f, 0.f, 0.f}},
      {{1.f, 0.f, 0.f}, false, true, {0.f, 0.f, 0.f}},  // no body: nothing to push
  };
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "direction y " << c.direction.y << " kinematic " << c.kinematic);
    // The rows share one body. Without this reset, the stepping-down row would still read the
    // (1.2, 0, 1.5) set by the row before it.
    body.setVelocity(Vec3(0.f));
    body.isKinematic = c.kinematic;
    ControllerColliderHit hit;
    hit.collider = c.staticWall ? static_cast<Collider*>(&wallCol) : &col;
    hit.object = &hit.collider->object();
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.moveDirection = c.direction;
    push.OnControllerColliderHit(hit);
    const Vec3 v = body.velocity();
    EXPECT_NEAR(glm::length(v - c.velocity), 0.f, 1e-4f);
  }
}

TEST_F(CameraRigTest, WalkingIntoALooseBodyShovesIt) {
  Object& crate = scene().Create("Crate");
  // The crate's near face is at z = 0.9 and the player's front starts at 0.4. With steps of 1/30,
  // contact comes after about 15 of the 40 moves, leaving the rest for pushing.
  crate.transform.setPosition({0.f, 0.3f, 1.2f});
  crate.AddComponent<BoxCollider>(Vec3(0.6f));
  crate.AddComponent<Rigidbody>().mass = 5.f;
  Object& player = scene().Create("Player");
  auto& mover = player.AddComponent<CharacterController>();
  mover.radius = 0.4f;
  mover.height = 1.8f;
  mover.center = {0.f, 0.9f, 0.f};
  player.AddComponent<pushRigidbody>().pushPower = 2.f;
  Frames(20);
  for (int i = 0; i < 40; ++i) {
    // The small downward part keeps the player on the floor. As a unit direction its y is about
    // -0.29, the shallow descent that the test above shows still pushing.
    mover.Move(Vec3(0.f, -0.01f, 2.f / 60.f));
    Frames(1);
  }
  EXPECT_GT(crate.transform.position().z, 1.6f);
}

TEST_F(CameraRigTest, SurfaceTrackerSwitchesOnTaggedVolumesAndStaysOnFloorFromDayTwo) {
  auto zone = [&](const char* name, const char* tag, Vec3 at) {
    Object& o = scene().Create(name);
    o.tag = tag;
    o.layer = 8;
    o.transform.setPosition(at);
    o.AddComponent<BoxCollider>(Vec3(4.f, 2.f, 4.f)).isTrigger = true;
  };
  // Each volume is 4 deep, so the lawn covers z from 4 to 8 and the hall from 10 to 14. The walks
  // below stop near their centres.
  zone("Lawn", "ground", {0.f, 1.f, 6.f});
  zone("Hall", "other", {0.f, 1.f, 12.f});
  Object& dayObj = scene().Create("Days");
  auto& days = dayObj.AddComponent<DaysManager>();
  Object& player = scene().Create("Player");
  auto& mover = player.AddComponent<CharacterController>();
  mover.radius = 0.4f;
  mover.height = 1.8f;
  mover.center = {0.f, 0.9f, 0.f};
  Footsteps* steps = nullptr;
  {
    auto g = scene().DeferLifecycle();
    steps = &player.AddComponent<Footsteps>();
    steps->OnGrass = true;  // Start resets to floor
    steps->Days = Ref<DaysManager>(&days);
  }
  Frames(2);
  EXPECT_TRUE(steps->OnFloor);
  EXPECT_FALSE(steps->OnGrass);
  auto walkTo = [&](float z) {
    // The loop ends only when the player gets there, so nothing solid may stand in the path. The
    // two volumes are triggers and let him through.
    while (player.transform.position().z < z) {
      mover.Move(Vec3(0.f, -0.01f, 0.1f));
      Frames(1);
    }
  };
  walkTo(6.f);
  EXPECT_TRUE(steps->OnGrass);
  EXPECT_FALSE(steps->OnFloor);
  walkTo(12.f);
  EXPECT_TRUE(steps->OnFloor);
  EXPECT_FALSE(steps->OnGrass);

  // From the second day on, the tracker insists on floor every frame.
  struct Case {
    // Of the days tried, 2, 4 and 6 force floor, while 1 and 7 leave the flags as they were set.
    float day;
    bool floor;
  } cases[] = {{1, false}, {2, true}, {4, true}, {6, true}, {7, false}};
  for (const Case& c : cases) {
    days.DaysCounter = c.day;
    // The flags are set to grass before every row, so a floor result has to be written during that
    // one frame. The player is still standing in the hall, and days 1 and 7 show that staying
    // inside a volume does not switch the flags.
    steps->OnFloor = false;
    steps->OnGrass = true;
    Frames(1);
    EXPECT_EQ(steps->OnFloor, c.floor) << "day " << c.day;
    EXPECT_EQ(steps->OnGrass, !c.floor) << "day " << c.day;
  }
}

}  // namespace
}  // namespace lh::test
