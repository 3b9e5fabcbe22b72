// The day cycle on the real house: five captures by the player's own DeadPlayer, each new day
// starting in the day-start bedroom with its title and flag and the opened locks still open,
// the fifth ending in game over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/flow/StartNewDay.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/puzzles/Locks.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh {
namespace {

using game::CharacterControl;
using game::DaysManager;

class DaysHouse : public test::HouseGame {
 protected:
  DaysHouse() : HouseGame(test::House::Fresh(), 3) {}
  void SetUp() override {
    HouseGame::SetUp();
    days = &Find<DaysManager>();
    player = &Get("Player");
    control = &Comp<CharacterControl>("Player");
    start = &Get("PlayerStartPosition");
  }
  void Run(double seconds) {
    const double until = engine.time().time + seconds;
    // Coarse frames keep the whole-house run short; the timeline runs on game time.
    while (engine.time().time < until - 1e-6) engine.Frame(1.f / 30.f);
  }
  Object* Title(int day) { return engine.scene()->FindAny("Day" + std::to_string(day) + "Text"); }
  bool AtStart() const {
    const Vec3 a = player->transform.position(), b = start->transform.position();
    return std::abs(a.x - b.x) < 0.05f && std::abs(a.z - b.z) < 0.05f;
  }

  DaysManager* days = nullptr;
  Object* player = nullptr;
  CharacterControl* control = nullptr;
  Object* start = nullptr;
};

TEST_F(DaysHouse, FiveCapturesWalkThroughTheDaysToGameOver) {
  Run(10.0);  // the first day's opening camera
  EXPECT_TRUE(days->Day1);
  game::StartNewDay* dayStart = engine.scene()->FindComponent<game::StartNewDay>();
  ASSERT_NE(dayStart, nullptr);
  // Two escape locks opened on day 1 stay open through every reset.
  game::Locks* locks = engine.scene()->FindComponent<game::Locks>();
  ASSERT_NE(locks, nullptr);
  locks->Box();
  locks->PianoDoor();
  Animator* box = locks->BoxAnim.get();
  Animator* piano = locks->PianodoorAnim.get();
  ASSERT_TRUE(box && piano);
  for (int day = 2; day <= 5; ++day) {
    SCOPED_TRACE(day);
    player->transform.setPosition(player->transform.position() + Vec3(1.5f, 0.f, 0.f));
    control->DeadPlayer();
    EXPECT_FLOAT_EQ(days->DaysCounter, float(day));
    EXPECT_EQ(player->tag, "Untagged");
    Run(10.04);
    const bool flags[] = {days->Day1, days->Day2, days->Day3, days->Day4, days->Day5};
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(flags[d - 1], d == day) << "Day" << d;
    ASSERT_NE(Title(day), nullptr);
    EXPECT_TRUE(Title(day)->activeSelf());
    EXPECT_TRUE(AtStart());
    EXPECT_EQ(player->tag, "Player");
    EXPECT_EQ(box->object().tag, "Untagged");
    EXPECT_TRUE(box->IsInState("Box"));
    EXPECT_EQ(piano->object().tag, "Untagged");
    EXPECT_TRUE(piano->IsInState("Piano"));
    // The routine ran to its end: the day-start check is running for its one second.
    Run(3.0);
    EXPECT_EQ(dayStart->RoutineCount("CheckDays"), 1);
    EXPECT_EQ(days->RoutineCount("newDay"), 0);
  }
  control->DeadPlayer();
  EXPECT_FLOAT_EQ(days->DaysCounter, 6.f);
  EXPECT_TRUE(days->GameOver);
  EXPECT_FALSE(player->activeSelf());
  Run(10.04);
  Object* overCam = engine.scene()->FindAny("GameOverCam");
  ASSERT_NE(overCam, nullptr);
  EXPECT_TRUE(overCam->activeSelf());
  Run(3.0);
  EXPECT_EQ(days->RoutineCount("newDay"), 0);
  EXPECT_FALSE(days->Day5);
}

// What a player sees 10.2 s after a capture (LH_DAYS_SHOT_AT to change it): the opening
// camera's black screen with the new day's title. Run by hand under Xvfb with
// LH_DAYS_SHOT=<png path>.
TEST_F(DaysHouse, ScreenshotOfTheNewDayTitle) {
  const char* path = std::getenv("LH_DAYS_SHOT");
  if (!path) GTEST_SKIP() << "set LH_DAYS_SHOT to a png path";
  Run(10.0);
  // LH_DAYS_SHOT_CAPTURES=5 shows the game-over scene instead.
  const int captures =
      std::getenv("LH_DAYS_SHOT_CAPTURES") ? std::atoi(std::getenv("LH_DAYS_SHOT_CAPTURES")) : 1;
  for (int i = 1; i < captures; ++i) {
    control->DeadPlayer();
    Run(19.0);  // each day's opening camera runs to its end before the next capture
  }
  control->DeadPlayer();
  Run(std::getenv("LH_DAYS_SHOT_AT") ? std::atof(std::getenv("LH_DAYS_SHOT_AT")) : 10.2);
  lh::test::ShootOneFrame(engine, path);
}

}  // namespace
}  // namespace lh
