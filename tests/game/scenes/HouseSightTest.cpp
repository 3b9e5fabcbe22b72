// What the chasers see of the player in the real house: the difficulty's sight ranges on the
// first morning until he walks through a way out, and his footsteps on the boards meanwhile.
#include <gtest/gtest.h>

#include "game/enemies/NOS.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/player/JoyStick.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseSightTest : public HouseGame {};

TEST_F(HouseSightTest, TheFirstMorningKeepsTheDifficultysSightRangesUntilAWayOutIsCrossed) {
  struct Case {
    int difficulty;
    float vorla, tobrek, nos;
  } cases[] = {{0, 20.f, 20.f, 25.f}, {5, 70.f, 70.f, 70.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    Load(House::Difficulty(c.difficulty).Nos().NoGhost());
    Run(12.0);  // the opening camera, then a few seconds of the day
    auto& tracker = Find<game::PITIO>();
    EXPECT_FALSE(tracker.Inside);
    EXPECT_FALSE(tracker.Outside);
    EXPECT_FLOAT_EQ(Find<game::Vorla>().detectionDistance, c.vorla);
    EXPECT_FLOAT_EQ(Find<game::Tobrek>().detectionDistance, c.tobrek);
    EXPECT_FLOAT_EQ(Find<game::NOS>().detectionDistance, c.nos);
  }
}

TEST_F(HouseSightTest, HeWalksOnTheBoardsBeforeAnyWayOutAndOnTheLawnOnceOutside) {
  Load(House::Practice().NoGhost().SkipOpening());
  auto& stick = Comp<game::JoyStick>("Joystick");
  // A finger on the stick, pushed forward.
  const Vec2 at = Centre("Joystick") + Vec2(0.f, 40.f);
  input().PointerDown(0, at);
  Frames(10);
  EXPECT_TRUE(stick.fOOTsTERPS->activeSelf());
  EXPECT_FALSE(stick.FootstepsGrass->activeSelf());
  input().PointerUp(0, at);
  Frames(2);

  // Out through the back door's zones onto the lawn: the outdoor range and the grass.
  const Vec3 out = Get("OutsideTriggerBack").transform.position();
  ASSERT_TRUE(Place("Player", {out.x, 0.05f, out.z}, {}, 10));
  auto& tracker = Find<game::PITIO>();
  EXPECT_TRUE(tracker.Outside);
  input().PointerDown(0, at);
  Frames(10);
  EXPECT_TRUE(stick.FootstepsGrass->activeSelf());
  EXPECT_FALSE(stick.fOOTsTERPS->activeSelf());
  input().PointerUp(0, at);
  Frames(2);
}

}  // namespace
}  // namespace lh::test
