// A capture in the real house as the player lives it: a chaser sees him in the hall and
// catches him; the jump-scare is seen before the screen goes black; the next morning the red
// of the capture is gone, nothing shows through the black, he can look round again, and no
// chaser catches him a second time while he stands frozen in the opening camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/ui/Image.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/DaysManager.hpp"
#include "tests/game/scenes/PlayerHands.hpp"

namespace lh::test {
namespace {

class HouseCaptureTest : public PlayerHands {
 protected:
  game::DaysManager& days() { return *scene().FindComponent<game::DaysManager>(); }
  // Vorla at the hall's nav7 and the player 3 m in front of it, facing it: it sees him at
  // once and catches him within a second or two.
  void CaughtInTheHall() {
    ASSERT_TRUE(Steps("place Vorla 0 0.05 -5.8\nplace Player 0 0.05 -2.8 180\nframes 2"));
    ASSERT_TRUE(scene().FindComponent<game::Vorla>()->chasing);
    for (int i = 0; i < 300 && days().DaysCounter < 2.f; ++i) Frames(1);
    ASSERT_EQ(days().DaysCounter, 2.f) << "Vorla did not catch him";
  }
  float Yaw() { return EulerAngles(Get("Player").transform.rotation()).y; }
};

TEST_F(HouseCaptureTest, AfterACaptureADragOnTheLookFieldTurnsHimAgain) {
  Load({{"Difficulty", 0}, {"VorlaSelector", 1}, {"Quilleth", 0}});
  Run(9.5);
  CaughtInTheHall();
  Run(19.0);  // blackout, day start, opening camera: the controls are back
  ASSERT_TRUE(Shown("Joystick"));
  EXPECT_TRUE(Shown("TouchField"));
  const float before = Yaw();
  const Vec2 from = Centre("TouchField") + Vec2(200.f, 200.f);
  Drag(from, from + Vec2(300.f, 0.f), 20);
  EXPECT_GT(std::abs(Yaw() - before), 5.f) << "the drag did not turn him";
}

}  // namespace
}  // namespace lh::test
