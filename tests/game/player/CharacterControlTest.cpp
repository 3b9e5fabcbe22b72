// The player controller: movement, look, posture, pause and resume, the capture hand-over.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {
namespace {

// Tests the player controller by setting its fields or calling its button methods, stepping frames
// and reading back position, angles and flags. Tests that write RunAxis or LookAxis turn the
// bridge off first, while the first-press test goes through the stick and leaves it on. Pause and
// resume are checked as a pair: Stop must freeze the rig, and Visible must bring back what the
// current situation allows. The capture tests follow the order of disabling the pushes, dropping
// the items and starting the new day.
class CharacterControlTest : public PlayerRig {
 protected:
  // Drives the controller's axes directly: the bridge would overwrite them every frame.
  void DirectInput() { bridge->setEnabled(false); }
  float Yaw() const { return player->transform.eulerAngles().y; }
};

TEST_F(CharacterControlTest, PitchFollowsLookInputWithinTheLimitWhileYawAlwaysTurns) {
  struct Case {
    float limit;
    // Positive input lowers the pitch. Over 20 frames at lookSpeed 2, an input of -5 would add up
    // to 200 and is held at 75, while -1 reaches 40.
    float pitchInput;  // LookAxis.y each frame
    float expectPitch;
  } cases[] = {
      {0.f, 5.f, 0.f},    {0.f, -5.f, 0.f},    // locked level both ways
      {75.f, -5.f, 75.f}, {75.f, 5.f, -75.f},  // clamped at the limit
      {75.f, -1.f, 40.f},                      // free inside it: 20 frames x 1 x 2
  };
  Frames(2);
  DirectInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " input " << c.pitchInput);
    // Pitch and yaw add up over frames, so both go back to zero for each row. Otherwise the
    // expected totals would include the row before.
    control->rotationX = 0.f;
    player->transform.setRotation(Identity());
    control->lookXLimit = c.limit;
    control->LookAxis = {1.5f, c.pitchInput};
    Frames(20);
    EXPECT_FLOAT_EQ(control->rotationX, c.expectPitch);
    const Vec3 camEuler = EulerAngles(camera->transform.localRotation);
    // Euler angles may come back a full turn away, such as 285 for an expected -75. The remainder
    // folds that difference of 360 to 0.
    EXPECT_NEAR(std::remainder(camEuler.x - c.expectPitch, 360.f), 0.f, 1e-3f);
    EXPECT_NEAR(camEuler.y, 0.f, 1e-3f);
    // A locked view must be exactly level, so this compares without a tolerance.
    if (c.limit == 0.f) {
      EXPECT_EQ(camera->transform.localRotation, Euler(0.f, 0.f, 0.f));
    }
    // The yaw is 20 x 1.5 x 2 = 60 degrees in every row, including those where the pitch is locked
    // or clamped.
    EXPECT_NEAR(Yaw(), 20 * 1.5f * 2.f, 1e-2f);  // lookSpeed 2
  }
}

TEST_F(CharacterControlTest, CanMoveFalseStopsWalkingAndLookingButNotGravity) {
  // Starting 3 units up leaves room to fall for the whole test, so the drop can be measured
  // without landing.
  player->transform.setPosition({0.f, 3.f, 0.f});
  Frames(1);
  DirectInput();
  stick->Idle = false;  // walking speed stays normal
  control->canMove = false;
  // Both axes are pushed, so standing still and looking straight ahead can only be due to canMove.
  control->RunAxis = {0.f, 1.f};
  control->LookAxis = {4.f, 4.f};
  const Vec3 start = PlayerPos();
  Frames(20);
  const Vec3 end = PlayerPos();
  EXPECT_NEAR(end.x, start.x, 1e-4f);
  EXPECT_NEAR(end.z, start.z, 1e-4f);
  EXPECT_LT(end.y, start.y - 0.5f);
  EXPECT_LT(control->moveDirection.y, 0.f);
  EXPECT_FLOAT_EQ(control->rotationX, 0.f);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
}

TEST_F(CharacterControlTest, GroundSpeedByPostureAndLeftShift) {
  // Left shift changes nothing while standing, but it lifts the crouching speed from 1 to 3.5
  // without ending the crouch.
  struct Case {
    bool crouch;
    bool shift;
    float speed;
  } cases[] = {{false, false, 3.5f}, {false, true, 3.5f}, {true, false, 1.f}, {true, true, 3.5f}};
  Settle();
  DirectInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crouch " << c.crouch << " shift " << c.shift);
    if (c.crouch)
      control->Crouch();
    else
      control->Stand();
    input().SetKey("left shift", c.shift);
    stick->Idle = false;
    control->RunAxis = {0.f, 1.f};
    Frames(2);  // the idle frame's zero speed is gone now
    const float z0 = PlayerPos().z;
    Frames(30);
    // Thirty frames are half a second, hence the division by 0.5. The tolerance is 2 percent, or
    // 0.07 at a speed of 3.5.
    EXPECT_NEAR((PlayerPos().z - z0) / 0.5f, c.speed, 0.02f * c.speed);
    EXPECT_EQ(control->Crouching, c.crouch);
    EXPECT_EQ(control->Standing, !c.crouch);
  }
}

TEST_F(CharacterControlTest, FirstFrameOfAPressDoesNotMoveYet) {
  Settle();
  const Vec3 before = PlayerPos();
  input().PointerDown(0, StickPx({0.f, 0.9f}));
  Frames(1);
  ASSERT_FALSE(stick->Idle);
  // The stick has already left idle in this frame, but the controller still moves with the zero
  // speed of the idle state.
  EXPECT_NEAR(glm::length(PlayerPos() - before), 0.f, 1e-5f);
  Frames(1);
  // A frame at 3.5 per second covers about 0.058, so 0.03 tells a real step from mere settling.
  EXPECT_GT(PlayerPos().z, before.z + 0.03f);
}

TEST_F(CharacterControlTest, PauseFreezesEverythingAndResumeRestoresTheSituation) {
  enum Situation { Free, Hiding, Trapped, LowZone };
  struct Case {
    Situation situation;
    // What Visible must bring back: hiding keeps both the joystick and the crouch and stand
    // buttons away, the trap keeps the joystick away and blocks movement, and the low zone keeps
    // just the buttons away.
    bool joystick, crouchStand, canMove;
  } cases[] = {
      {Free, true, true, true},
      {Hiding, false, false, true},
      {Trapped, false, true, false},
      {LowZone, true, false, true},
  };
  // Stop sets the look speed to 0, and Visible reads this value back from the settings.
  engine.settings().SetFloat("sens", 1.25f);
  Frames(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "situation " << c.situation);
    // All three flags are assigned in each row, so setting one situation also clears the one
    // before.
    hides[1]->hiding = c.situation == Hiding;
    trap->PlayerStucked = c.situation == Trapped;
    blockers[3]->Inhole = c.situation == LowZone;

    control->Stop();
    EXPECT_EQ(engine.time().timeScale, 0.f);
    EXPECT_TRUE(control->isPaused);
    EXPECT_TRUE(pauseMenu->activeSelf());
    EXPECT_FALSE(control->Joystick->activeSelf());
    EXPECT_FALSE(bridge->enabled());
    EXPECT_FALSE(crouchStand->activeSelf());
    EXPECT_TRUE(stick->Idle);
    EXPECT_FALSE(control->Resume);
    // The pause is re-applied every frame until resumed.
    control->canMove = true;
    control->lookSpeed = 3.f;
    control->Joystick->SetActive(true);
    // The controller still updates while timeScale is 0, and that is how it undoes the three
    // changes made above.
    Frames(3);
    EXPECT_FALSE(control->canMove);
    EXPECT_EQ(control->lookSpeed, 0.f);
    EXPECT_FALSE(control->Joystick->activeSelf());

    control->Visible();
    EXPECT_EQ(engine.time().timeScale, 1.f);
    EXPECT_FALSE(control->isPaused);
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_TRUE(bridge->enabled());
    EXPECT_TRUE(control->Resume);
    EXPECT_FLOAT_EQ(control->lookSpeed, 1.25f);
    EXPECT_EQ(knob->rectTransform().anchoredPosition, Vec2(0.f));
    EXPECT_EQ(control->Joystick->activeSelf(), c.joystick);
    EXPECT_EQ(crouchStand->activeSelf(), c.crouchStand);
    EXPECT_EQ(control->canMove, c.canMove);
    // One more frame shows that the pause, which was re-applied every frame, does not return after
    // resuming.
    Frames(1);
    EXPECT_FALSE(control->isPaused);
  }
}

TEST_F(CharacterControlTest, ResumeWithoutStoredSensitivityLooksAtSpeedZero) {
  Frames(1);
  control->Stop();
  // No sensitivity has been stored, so resuming reads 0 and the view stays still.
  control->Visible();
  EXPECT_EQ(control->lookSpeed, 0.f);
}

TEST_F(CharacterControlTest, SensitivityIsRefusedOnlyWhilePausedOutsideTheFirstGame) {
  struct Case {
    bool startingGame, paused;
    float expect;
  } cases[] = {{true, false, 2.5f}, {true, true, 2.5f}, {false, false, 2.5f}, {false, true, 0.f}};
  // The rows share one controller and no frame runs between them, so lookSpeed is 2.5 when the
  // last row begins. The 0 expected there means that a refused call sets the speed to 0 and does
  // not keep the old one.
  for (const Case& c : cases) {
    control->StartingGame = c.startingGame;
    control->isPaused = c.paused;
    control->Sensitivity(2.5f);
    EXPECT_EQ(control->lookSpeed, c.expect) << c.startingGame << c.paused;
  }
}

TEST_F(CharacterControlTest, DropAllDropsInTheFixedOrderReadingEachFlagAgain) {
  Frames(1);
  pickup->HasPadlock = pickup->HasTeddy = pickup->HasShootgun = pickup->HasBattery = true;
  pickup->HasHammer = true;
  // Dropping the shotgun hands the player a screwdriver and takes the hammer away: the
  // later tests must see that.
  pickup->onDrop = [&](const std::string& item) {
    if (item == "shotgun") {
      pickup->HasScrew = true;
      pickup->HasHammer = false;
    }
  };
  control->DropAll();
  // The screwdriver appears because its flag is read after the shotgun drop set it, and the hammer
  // is absent because the same drop cleared it. Flags copied at the beginning would give the
  // opposite for both.
  EXPECT_EQ(pickup->drops,
            (std::vector<std::string>{"shotgun", "battery", "teddy", "screwdriver", "padlock"}));
  for (AddforceItems* p : pushes) EXPECT_FALSE(p->enabled());
  EXPECT_FALSE(pickup->HasScrew || pickup->HasPadlock || pickup->HasTeddy || pickup->HasBattery);
}

TEST_F(CharacterControlTest, EveryItemHasItsPlaceInTheDropOrder) {
  Frames(1);
  // The flags are listed in a different order from the expected drops and are all set before the
  // call, so the sequence comes from DropAll alone.
  bool* flags[] = {&pickup->HasBattery,   &pickup->HasChainCutter, &pickup->HasOldKey,
                   &pickup->HasSecretKey, &pickup->HasScrew,       &pickup->HasPadlock,
                   &pickup->HasTeddy,     &pickup->HasHammer,      &pickup->HasShootgun,
                   &pickup->HasLever};
  for (bool* f : flags) *f = true;
  control->DropAll();
  EXPECT_EQ(pickup->drops,
            (std::vector<std::string>{"shotgun", "secretkey", "battery", "chaincutter", "oldkey",
                                      "teddy", "hammer", "lever", "screwdriver", "padlock"}));
}

TEST_F(CharacterControlTest, DeadPlayerWithEmptyHandsDisablesPushesAndStartsTheNewDay) {
  Frames(1);
  control->DeadPlayer();
  EXPECT_TRUE(pickup->drops.empty());
  for (AddforceItems* p : pushes) EXPECT_FALSE(p->enabled());
  EXPECT_EQ(days->newDayStarts, 1);
}

TEST_F(CharacterControlTest, DeadPlayerStopsAtAMissingPushComponent) {
  Frames(1);
  pickup->HasBattery = true;
  scene().Destroy(pushes[4]->object());
  // The guard reports failure because the fifth push component is gone. Push 3 is already
  // disabled, but the battery is still held and no day has started, which shows that disabling
  // comes before dropping and the new day.
  EXPECT_FALSE(Scene::Guard("test", [&] { control->DeadPlayer(); }));
  EXPECT_FALSE(pushes[3]->enabled());
  EXPECT_TRUE(pickup->HasBattery);
  EXPECT_EQ(days->newDayStarts, 0);
}

TEST_F(CharacterControlTest, FallDamageFreezesForFourSecondsThenHandsControlBack) {
  Frames(1);
  // Joystick, knob and idle flag are put in the opposite of their final state, so the checks at
  // the end can only pass if the routine resets them.
  control->Joystick->SetActive(false);
  knob->rectTransform().anchoredPosition = {30.f, 30.f};
  stick->Idle = false;
  ASSERT_TRUE(control->StartRoutine("FallDamage"));
  // Movement stops before any frame has run, so the routine's first part runs as it is started.
  EXPECT_FALSE(control->canMove);
  Frames(230);  // 3.83 s
  EXPECT_FALSE(control->canMove);
  EXPECT_FALSE(control->Joystick->activeSelf());
  // This brings the total to 245 frames, about 4.08 seconds and just past the four-second wait.
  Frames(15);
  EXPECT_TRUE(control->canMove);
  EXPECT_TRUE(control->Joystick->activeSelf());
  EXPECT_TRUE(stick->Idle);
  EXPECT_EQ(knob->rectTransform().anchoredPosition, Vec2(0.f));
}

TEST_F(CharacterControlTest, ButtonsSetSpeedsAndSwapTheCrouchStandButtons) {
  Frames(1);
  control->Crouch();
  EXPECT_EQ(control->normalSpeed, 1.f);
  EXPECT_EQ(control->crouchSpeed, 1.f);
  EXPECT_TRUE(control->stand_Button->activeSelf());
  EXPECT_FALSE(control->crouch_Button->activeSelf());
  EXPECT_EQ(control->PlayerC->currentState(), "Crouch");
  control->Stand();
  EXPECT_EQ(control->normalSpeed, 3.5f);
  EXPECT_FALSE(control->stand_Button->activeSelf());
  EXPECT_TRUE(control->crouch_Button->activeSelf());
  EXPECT_EQ(control->PlayerC->currentState(), "Stand");
  // The walk button is hidden and crouching lowers the speed to 1, so both results below must come
  // from Run.
  control->walk_Btn->SetActive(false);
  control->Crouch();
  control->Run();
  EXPECT_EQ(control->normalSpeed, 3.5f);
  EXPECT_TRUE(control->walk_Btn->activeSelf());
}

}  // namespace
}  // namespace lh::test
