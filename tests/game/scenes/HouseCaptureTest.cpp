// A capture in the real house as the player lives it: a chaser sees him in the hall and
// catches him; the jump-scare is seen before the screen goes black; the next morning the red
// of the capture is gone, nothing shows through the black, he can look round again, and no
// chaser catches him a second time while he stands frozen in the opening camera.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Image.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/DaysManager.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh::test {
namespace {

class HouseCaptureTest : public HouseGame {
 protected:
  // A chaser (Vorla unless told) at the south end of the hall and the player 3 m in front of
  // it, facing it: it sees him at once and catches him within a second or two. `also`: steps
  // run in the same frame.
  void CaughtInTheHall(const std::string& also = "", const std::string& catcher = "Vorla") {
    ASSERT_TRUE(Steps("place " + catcher + " 0 0.05 -5.8\nplace Player 0 0.05 -2.8 180\n" + also +
                      "\nframes 2"));
    for (int i = 0; i < 300 && days().DaysCounter < 2.f; ++i) Frames(1);
    ASSERT_EQ(days().DaysCounter, 2.f) << "Vorla did not catch him";
  }
  float Yaw() { return EulerAngles(Get("Player").transform.rotation()).y; }
};

TEST_F(HouseCaptureTest, AfterACaptureADragOnTheLookFieldTurnsHimAgain) {
  Load(House::Easy().OnlyVorla().NoGhost().LookSpeed(1.f).SkipOpening());
  CaughtInTheHall();
  Run(19.0);  // blackout, day start, opening camera: the controls are back
  ASSERT_TRUE(Shown("Joystick"));
  EXPECT_TRUE(Shown("TouchField"));
  const float before = Yaw();
  const Vec2 from = Centre("TouchField") + Vec2(200.f, 200.f);
  Drag(from, from + Vec2(300.f, 0.f), 20);
  EXPECT_GT(std::abs(Yaw() - before), 5.f) << "the drag did not turn him";
}

// Hard, Vorla and Tobrek: Vorla is chasing him down the hall when Tobrek catches him. The
// capture ends the day, and that is all it costs: through the blackout and the next opening
// camera, while he stands frozen in the bedroom (Vorla's day-start point is upstairs, a short
// run away), nobody catches him again.
TEST_F(HouseCaptureTest, OneCaptureCostsOneDayWithASecondChaserOnHisHeels) {
  Load(House::Hard().BothChasers().NoGhost().SkipOpening());
  CaughtInTheHall("place Vorla -1.5 0.05 -6.8", "Tobrek");
  ASSERT_TRUE(Find<game::Vorla>().chasing) << "Vorla was not on his heels";
  for (int i = 0; i < 19 * 60; ++i) {  // the opening camera ends 18.6 s after the capture
    Frames(1);
    ASSERT_EQ(days().DaysCounter, 2.f) << "caught again " << i / 60.f << " s after the capture";
  }
  EXPECT_TRUE(Shown("Joystick"));  // the day is his again
}

// The capture as it is seen and heard: the jump-scare camera on Vorla's face in its
// "Jumpscare" pose, the black coming over it in about 1.5 s with a sting. The next morning
// the house reset's "Locked" message lies under the opening's black, and the capture's red is
// gone, from the day and from the pause menu.
TEST_F(HouseCaptureTest, TheJumpScareIsSeenThenTheBlackComesOverItWithASting) {
  Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
  CaughtInTheHall();
  Frames(15);  // a quarter of a second in
  Object& cam = Get("JumpscareCam1");
  ASSERT_TRUE(cam.activeInHierarchy());
  auto& vorla = Find<game::Vorla>();
  EXPECT_TRUE(vorla.aiAnim->IsInState("Jumpscare"));
  const Vec3 eye = cam.transform.position();
  const Vec3 face = Get("VorlaFace").transform.position() - eye;
  EXPECT_LT(glm::length(face), 1.2f);
  const float off = glm::degrees(std::acos(glm::dot(Normalized(face), cam.transform.forward())));
  EXPECT_LT(off, 15.f) << "the face is " << off << " degrees off the camera's axis";
  auto& black = Comp<Image>("BlackoutImage");
  ASSERT_TRUE(Shown("BlackoutImage"));
  EXPECT_LT(black.color.w, 0.4f) << "the black is already up";
  EXPECT_TRUE(Comp<AudioSource>("CaptureSting").isPlaying());
  EXPECT_TRUE(Shown("VorlaCaught"));
  Run(1.4);
  EXPECT_FLOAT_EQ(black.color.w, 1.f);
}

TEST_F(HouseCaptureTest, TheNextMorningNothingShowsThroughTheBlackAndTheRedIsGone) {
  Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
  CaughtInTheHall();
  ASSERT_TRUE(Shown("VorlaCaught"));
  // The next morning: the reset's message is up, under the opening's black.
  Run(10.2);
  ASSERT_EQ(days().DaysCounter, 2.f);
  EXPECT_FALSE(Shown("BlackoutImage"));
  EXPECT_FALSE(Shown("VorlaCaught"));
  ASSERT_TRUE(Shown("DoorIsLockedText"));
  int message = -1, cover = -1, i = 0;
  for (const auto& item : events().DrawList()) {
    const std::string& n = item.graphic->object().name;
    if (n == "DoorIsLockedText") message = i;
    if (n == "OpeningBlack" && item.graphic->color.w >= 1.f) cover = i;
    ++i;
  }
  EXPECT_GT(cover, message) << "the message shows through the black";

  // Controls back, paused: no red over the day or the pause menu.
  Run(9.0);
  EXPECT_EQ(Tap("SettingsButton"), "SettingsButton");
  ASSERT_TRUE(Shown("PauseMenu"));
  for (const auto& item : events().DrawList())
    EXPECT_EQ(item.graphic->object().name.find("Caught"), std::string::npos)
        << item.graphic->object().name << " is drawn";
}

// What a player sees LH_CAPTURE_SHOT_AT seconds (0.3 by default) after Vorla catches him in
// the hall: the jump-scare and the black coming over it. By hand under Xvfb with
// LH_CAPTURE_SHOT=<png path>.
TEST_F(HouseCaptureTest, ScreenshotOfTheJumpScare) {
  const char* path = std::getenv("LH_CAPTURE_SHOT");
  if (!path) GTEST_SKIP() << "set LH_CAPTURE_SHOT to a png path";
  Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
  CaughtInTheHall();
  const char* at = std::getenv("LH_CAPTURE_SHOT_AT");
  Run(at ? std::atof(at) : 0.3);
  ShootOneFrame(engine, path);
}

}  // namespace
}  // namespace lh::test
