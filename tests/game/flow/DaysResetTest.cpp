// The house reset at a new day: doors, drawers and lockers shut whatever they were, the door
// obstacles off, door 4's lock kept as the old key left it; and the props that find their way
// home 15 s after being knocked loose.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "game/flow/MovingAssetsManager.hpp"
#include "tests/game/flow/DaysRig.hpp"

namespace lh::test {
namespace {

class DaysReset : public DaysRig {
 protected:
  void StartDayOne() {
    Frames(1);
    RunTo(9.0);
  }
};

TEST_F(DaysReset, EveryPieceEndsClosedAndTheObstaclesComeOff) {
  StartDayOne();
  // Doors 2 and 5, drawer 1 and locker 2 open; door 10 open too (the reset never touches it).
  for (int i : {1, 4, 9}) doors[i]->PlayAnimationDoor();
  for (int i : {0, 9}) drawers[i]->PlayAnimationDoor();
  ASSERT_TRUE(doors[1]->doorOpen && doorObs[1]->enabled());
  Capture();
  RunTo(10.0);
  for (int i = 0; i < 12; ++i) {
    if (i == 9) continue;
    SCOPED_TRACE(i + 1);
    EXPECT_FALSE(doors[i]->doorOpen);
    EXPECT_TRUE(doorAnim[i]->IsInState("Close"));
  }
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(drawers[i]->DrawerOpen);
    EXPECT_TRUE(drawerAnim[i]->IsInState("Close"));
  }
  EXPECT_TRUE(doors[9]->doorOpen);
  // The toggles ran: the doors that were closed opened for a moment and switched on their
  // obstacles, which stay on until the second pass.
  EXPECT_TRUE(doorObs[0]->enabled());
  EXPECT_FALSE(doorObs[1]->enabled());
  // Door 4 without the old key (the capture dropped it): the locked feedback plays.
  EXPECT_TRUE(lockedText->activeSelf());
  EXPECT_TRUE(lockedSound->isPlaying());
  EXPECT_TRUE(lockBlocker->activeSelf());

  // A chaser opening door 1 in between (it plays "Open" and sets the flag itself).
  RunTo(11.0);
  doorAnim[0]->PlayFromStart("Open");
  doors[0]->doorOpen = true;
  drawerAnim[2]->PlayFromStart("Open");
  RunTo(11.95);
  EXPECT_TRUE(doorObs[0]->enabled());
  RunTo(12.0);
  // The second pass shuts every animation again but leaves the flags to the pieces.
  EXPECT_TRUE(doorAnim[0]->IsInState("Close"));
  EXPECT_TRUE(doors[0]->doorOpen);
  EXPECT_TRUE(drawerAnim[2]->IsInState("Close"));
  for (int i = 0; i < 12; ++i) {
    if (i == 9) continue;
    EXPECT_FALSE(doorObs[i]->enabled()) << "door " << i + 1;
  }
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(drawerAnim[i]->IsInState("Close"));
  EXPECT_TRUE(agents[0]->enabled() && agents[1]->enabled() && agents[2]->enabled());
}

// Door 4 opened with the old key stays unlocked for good: forced shut at the reset, it opens
// again without the key.
TEST_F(DaysReset, DoorFourOpenedByTheKeyOpensWithoutItAfterTheReset) {
  StartDayOne();
  pickup->HasOldKey = true;
  doorInt->Door4();
  ASSERT_TRUE(doors[3]->doorOpen);
  ASSERT_FALSE(lockBlocker->activeSelf());
  pickup->HasOldKey = false;  // the capture drops what the player carries
  Capture();
  RunTo(10.0);
  EXPECT_FALSE(doors[3]->doorOpen);
  EXPECT_TRUE(doorAnim[3]->IsInState("Close"));
  EXPECT_FALSE(lockBlocker->activeSelf());
  RunTo(20.0);
  doorInt->Door4Normal();
  EXPECT_TRUE(doors[3]->doorOpen);
  EXPECT_TRUE(doorAnim[3]->IsInState("Open"));
}

// On Practice with "Nos" 1 the reset lets NOS out again 12 s after the capture; the day start
// shuts it away on the next frame.
TEST_F(DaysReset, PracticeNosComesBackForOneFrameAtTwelveSeconds) {
  Key(game::SettingsKeys::Difficulty, 4);
  Key(game::SettingsKeys::Nos, 1);
  StartDayOne();
  Capture();
  RunTo(11.95);
  EXPECT_FALSE(nosObj->activeSelf());
  RunTo(12.0);
  EXPECT_TRUE(nosObj->activeSelf());
  Frames(1);
  EXPECT_FALSE(nosObj->activeSelf());
}

// A chaser switched off for the day does not restart; the reset still finishes its pass.
TEST_F(DaysReset, InactiveChaserSkipsItsRestartAndTheRestGoesOn) {
  Key(game::SettingsKeys::VorlaSelector, 2);  // Tobrek only
  Key(game::SettingsKeys::Nos, 1);
  StartDayOne();
  Capture();
  RunTo(12.0);
  EXPECT_EQ(vorla->RoutineCount("ResetAI"), 0);
  EXPECT_EQ(tobrek->RoutineCount("ResetAI"), 1);
  EXPECT_EQ(nos->RoutineCount("ResetAI"), 1);
  EXPECT_FALSE(doorObs[0]->enabled());
  EXPECT_TRUE(nosObj->activeSelf());
  RunTo(14.0);
  EXPECT_TRUE(tobrek->walking);
}

class DaysProps : public DaysRig {
 protected:
  void SetUp() override {
    DaysRig::SetUp();
    auto guard = scene().DeferLifecycle();
    home = O("PropHome");
    home->transform.setPosition({2.f, 1.f, 3.f});
    home->transform.setRotation(AngleAxis(30.f, kUp));
    Object* prop = O("Vase");
    prop->transform.setPosition(home->transform.position());
    prop->transform.setRotation(home->transform.rotation());
    body = Body(*prop, true);
    body->useGravity = true;
    manager = &prop->AddComponent<game::MovingAssetsManager>();
    manager->Target = R(body);
    manager->NewAsset = R(home);
  }
  // Knocked loose: under physics, and somewhere else.
  void Knock() {
    body->isKinematic = false;
    body->object().transform.setPosition({-4.f, 0.5f, 7.f});
  }
  bool Home() const {
    const Transform& t = body->object().transform;
    return glm::length(t.position() - home->transform.position()) < 1e-3f &&
           std::abs(glm::dot(t.rotation(), home->transform.rotation())) > 1.f - 1e-5f &&
           body->isKinematic;
  }

  Object* home = nullptr;
  Rigidbody* body = nullptr;
  game::MovingAssetsManager* manager = nullptr;
};

TEST_F(DaysProps, KnockedPropSnapsHomeFifteenSecondsLaterAndStaysCaught) {
  Frames(1);
  tCapture = engine.time().time;  // the clock of this test
  Frames(1);
  EXPECT_EQ(manager->RoutineCount("ResetAssets"), 0);  // at home nothing waits
  Knock();
  const double knocked = engine.time().time;
  tCapture = knocked;
  RunTo(14.9);
  EXPECT_FALSE(Home());
  EXPECT_GT(manager->RoutineCount("ResetAssets"), 100);  // one per loose frame
  RunTo(15.05);
  EXPECT_TRUE(Home());
  // Knocked again 5 s after its return: an instance started during the first fall is still
  // waiting and puts it back almost at once.
  RunTo(20.0);
  Knock();
  Frames(3);
  EXPECT_TRUE(Home());
}

TEST_F(DaysProps, PropLooseAtACaptureReturnsAcrossTheDayChange) {
  Frames(1);
  RunTo(9.0);
  Knock();
  Frames(1);
  RunTo(14.0);  // 5 s loose
  Capture();
  RunTo(9.9);
  EXPECT_FALSE(Home());
  RunTo(10.1);
  EXPECT_TRUE(Home());
  EXPECT_FLOAT_EQ(days->DaysCounter, 2.f);
}

}  // namespace
}  // namespace lh::test
