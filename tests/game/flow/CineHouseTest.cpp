// The cinematics in the house as built: the day-1 opening camera hands control back at
// 8.6 s, and the car escape with its four conditions drives out to the ending.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "game/flow/CutsceneManager.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/flow/Escape.hpp"
#include "game/interaction/Interact.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/scenes/SceneList.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"
#include "tests/game/flow/CineFixture.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class CineHouse : public HouseGame {
 protected:
  CineHouse() : HouseGame(House::Fresh().NoGhost(), 5) {}
  void SetUp() override {
    HouseGame::SetUp();
    ASSERT_EQ(engine.SceneIndex("House"), 2) << "the intro's timer loads the house by this name";
    engine.Frame(kDt);
    t0 = engine.time().time;
    control = s().FindComponent<CharacterControl>();
    ASSERT_NE(control, nullptr);
  }
  Scene& s() { return *engine.scene(); }
  Object& Named(const char* name) { return Need(s().FindAny(name)); }
  // Runs until t seconds after the first frame.
  void RunTo(double t) {
    while (engine.time().time < t0 + t - 1e-6) engine.Frame(kDt);
  }
  void Seconds(double d) { RunTo(engine.time().time - t0 + d); }
  Object* ViewedFrom() {
    Camera* c = Camera::ActiveIn(s());
    return c ? &c->object() : nullptr;
  }

  static constexpr float kDt = 1.f / 30.f;
  double t0 = 0.0;
  CharacterControl* control = nullptr;
};

// With the ghost off the day start frees the pitch limit every frame, so here it is the
// frozen controls that hold the view.
TEST_F(CineHouse, DayOneOpensOnTheOpeningCameraAndHandsBackControlAt8Point6Seconds) {
  EXPECT_FALSE(control->canMove);
  EXPECT_TRUE(Named("StartCamera").activeSelf());
  EXPECT_TRUE(Named("BlackScreen").activeSelf());
  EXPECT_TRUE(Named("Day1Text").activeSelf());
  EXPECT_EQ(ViewedFrom(), &Named("StartCamera"));
  // No control shows over the opening camera, the run and walk buttons included.
  for (const char* c : {"Joystick", "SettingsButton", "CrouchButton", "RunButton", "WalkButton"})
    EXPECT_FALSE(Named(c).activeInHierarchy()) << c;
  RunTo(8.5);
  EXPECT_FALSE(control->canMove);
  EXPECT_TRUE(Named("StartCamera").activeSelf());
  RunTo(8.7);
  EXPECT_TRUE(control->canMove);
  EXPECT_FALSE(Named("StartCamera").activeSelf());
  EXPECT_FALSE(Named("BlackScreen").activeSelf());
  EXPECT_TRUE(Named("Joystick").activeSelf());
  EXPECT_EQ(ViewedFrom(), &Named("PlayerCamera"));
  EXPECT_TRUE(Named("Hud").activeSelf());
  EXPECT_TRUE(Named("RunButton").activeInHierarchy());
}

TEST_F(CineHouse, TheCarEscapeWaitsForAllFourConditionsThenDrivesOutToTheEnding) {
  RunTo(9.0);
  Locks& locks = Need(s().FindComponent<Locks>());
  LeverUPGarageRoom& lever = Need(s().FindComponent<LeverUPGarageRoom>());
  Interact& pickup = Need(control->object().GetComponent<Interact>());
  Escape& escape = Need(s().FindComponent<Escape>());
  HidePlayer& seat = Need(Named("CarHide").GetComponent<HidePlayer>());
  locks.CarOnGround = true;
  locks.RemovedBlocker = true;
  lever.GarageOpened = true;
  seat.Hide();
  EXPECT_TRUE(Named("CarStartButton").activeInHierarchy());

  // The key is not in hand: the message, hidden again by the shared timer.
  escape.EscapeCar();
  EXPECT_TRUE(Named("CantEscapeyet").activeSelf());
  Seconds(3.3);
  EXPECT_FALSE(Named("CantEscapeyet").activeSelf());

  pickup.HasSecretKey = true;
  Object& car = Named("Car");
  const float x0 = car.transform.position().x;
  escape.EscapeCar();
  EXPECT_FALSE(Named("CarStartButton").activeInHierarchy());
  Seconds(2.0);
  EXPECT_GT(car.transform.position().x, x0 + 1.f);
  Seconds(6.0);
  EXPECT_TRUE(Named("EndingCam").activeSelf());
  EXPECT_TRUE(Named("EndingCanvas").activeSelf());
  EXPECT_FALSE(Named("Player").activeSelf());
  EXPECT_EQ(ViewedFrom(), &Named("EndingCam"));
  EXPECT_FALSE(Named("CeE").activeSelf());
  Seconds(7.6);
  EXPECT_TRUE(Named("CeE").activeSelf());
}

TEST_F(CineHouse, TheFifthCaptureEndsOnTheGameOverScreenWhoseButtonLoadsTheMenu) {
  RunTo(9.0);
  DaysManager& days = Need(s().FindComponent<DaysManager>());
  days.DaysCounter = 5.f;
  control->DeadPlayer();
  Seconds(10.2);
  EXPECT_TRUE(Named("GameOverCam").activeSelf());
  EXPECT_TRUE(Named("GameOverCanvas").activeInHierarchy());
  EXPECT_EQ(ViewedFrom(), &Named("GameOverCam"));
  Rigidbody& body = Need(control->object().GetComponent<Rigidbody>());
  Animator& jumper = Need(Named("GameOverJumper").GetComponent<Animator>());
  Seconds(12.6);
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(jumper.GetBool("Jumpscare"));
  Seconds(0.6);
  EXPECT_FALSE(body.isKinematic);
  EXPECT_TRUE(jumper.GetBool("Jumpscare"));

  Button& back = Need(Named("GameOverMenuButton").GetComponent<Button>());
  s().Create("Press").AddComponent<CallInFrame>().fn = [&back] { back.onClick.Invoke(); };
  engine.Frame(kDt);
  EXPECT_EQ(engine.scene()->index(), 0);
}

TEST_F(CineHouse, TheLeverCutsceneTakesOverTheViewAndItsSkipButtonGivesItBack) {
  RunTo(9.0);
  CutsceneManager& cut = Need(s().FindComponent<CutsceneManager>());
  cut.OnTask();
  Seconds(1.2);
  EXPECT_EQ(ViewedFrom(), &Named("CutSceneCam"));
  EXPECT_TRUE(Named("CutsceneSkip").activeInHierarchy());  // on its own layer, over no canvas
  EXPECT_FALSE(Named("Canvas").activeSelf());
  Button& skip = Need(Named("CutsceneSkip").GetComponent<Button>());
  s().Create("Press").AddComponent<CallInFrame>().fn = [&skip] { skip.onClick.Invoke(); };
  engine.Frame(kDt);
  EXPECT_EQ(ViewedFrom(), &Named("PlayerCamera"));
  EXPECT_TRUE(Named("Canvas").activeSelf());
  EXPECT_FALSE(Named("CutsceneSkip").activeSelf());
}

// What a player sees LH_CINE_SHOT_AT seconds (default 2) after pressing "Drive" with all four
// conditions met: the car on its way out, then (from about 8 s) the ending. Run by hand under
// Xvfb with LH_CINE_SHOT=<png path>.
TEST_F(CineHouse, ScreenshotOfTheDriveOut) {
  const char* path = std::getenv("LH_CINE_SHOT");
  if (!path) GTEST_SKIP() << "set LH_CINE_SHOT to a png path";
  RunTo(9.0);
  Need(s().FindComponent<Locks>()).CarOnGround = true;
  Need(s().FindComponent<Locks>()).RemovedBlocker = true;
  Need(s().FindComponent<LeverUPGarageRoom>()).GarageOpened = true;
  Need(Named("CarHide").GetComponent<HidePlayer>()).Hide();
  Need(control->object().GetComponent<Interact>()).HasSecretKey = true;
  Seconds(1.0);
  Need(s().FindComponent<Escape>()).EscapeCar();
  Seconds(std::getenv("LH_CINE_SHOT_AT") ? std::atof(std::getenv("LH_CINE_SHOT_AT")) : 2.0);
  lh::test::ShootOneFrame(engine, path);
}

// The lever cutscene 5 s in, with the player standing at the lever's place as he does when he
// sets it. Run by hand under Xvfb with LH_CINE_CUT_SHOT=<png path>.
TEST_F(CineHouse, ScreenshotOfTheLeverCutscene) {
  const char* path = std::getenv("LH_CINE_CUT_SHOT");
  if (!path) GTEST_SKIP() << "set LH_CINE_CUT_SHOT to a png path";
  RunTo(9.0);
  Object& place = Named("LeverPlace");
  control->object().transform.setPosition(place.transform.position() + Vec3(0.f, -0.9f, -1.f));
  Seconds(1.0);
  Need(s().FindComponent<CutsceneManager>()).OnTask();
  Seconds(5.0);
  lh::test::ShootOneFrame(engine, path);
}

}  // namespace
}  // namespace lh::test
