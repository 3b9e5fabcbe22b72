// The house's on-screen controls as a player touches them: the shotgun fires by a tap and by a
// mouse click on its button, the collectible's panel goes again, the trap says how to get free.
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/Shotgun.hpp"
#include "tests/game/scenes/PlayerHands.hpp"

namespace lh::test {
namespace {

class HouseTouchTest : public PlayerHands {
 protected:
  // Shots fired so far: each one leaves a bullet in the house and starts the reload.
  int Bullets() {
    int n = 0;
    for (auto& o : scene().objects())
      if (o->name == "Bullet(Clone)" && !o->destroyed()) ++n;
    return n;
  }
  int Reloads() { return scene().FindComponent<game::Shotgun>()->RoutineCount("AfterShooting"); }
};

// Practice (no chasers) without the ghost: the opening camera, then the shotgun where this
// run's preset group left it, taken by its prompt and fired by touch, then by the mouse.
TEST_F(HouseTouchTest, TheShotgunFiresByATapAndByAMouseClickOnItsButton) {
  Load({{"Difficulty", 4}, {"Quilleth", 0}});
  Run(9.5);
  ASSERT_TRUE(WalkTo("GunObj"));
  ASSERT_TRUE(Steps("look-at GunObj\nframes 2"));
  ASSERT_TRUE(Shown("ShotgunButton"));
  EXPECT_EQ(Tap("ShotgunButton"), "ShotgunButton");
  auto& in = *scene().FindComponent<game::Interact>();
  ASSERT_TRUE(in.HasShootgun);
  Frames(30);  // the gun comes up

  // Ready: the shoot button is what a finger on it reaches, and the greyed twin is not seen
  // over it.
  ASSERT_TRUE(Shown("ShootButton"));
  EXPECT_EQ(Taker("ShootButton"), "ShootButton");
  EXPECT_EQ(Tap("ShootButton"), "ShootButton");
  EXPECT_EQ(Bullets(), 1);
  EXPECT_EQ(Reloads(), 1);
  // Reloading: only the twin, and a tap on it fires nothing.
  EXPECT_FALSE(Shown("ShootButton"));
  EXPECT_TRUE(Shown("ShootButtonX"));
  Tap("ShootButtonX");
  EXPECT_EQ(Reloads(), 1);
  Run(5.5);
  ASSERT_TRUE(Shown("ShootButton"));
  EXPECT_EQ(Tap("ShootButton", -1), "ShootButton");  // the mouse
  EXPECT_EQ(Reloads(), 1);
  EXPECT_FALSE(Shown("ShootButton"));
  EXPECT_TRUE(Shown("ShootButtonX"));

  // Put down, the gun takes both its buttons with it.
  Run(5.5);
  EXPECT_EQ(Tap("DropShotgun"), "DropShotgun");
  EXPECT_FALSE(in.HasShootgun);
  EXPECT_FALSE(Shown("ShootButton"));
  EXPECT_FALSE(Shown("ShootButtonX"));
}

}  // namespace
}  // namespace lh::test
