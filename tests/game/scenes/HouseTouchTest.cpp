// The house's on-screen controls as a player touches them: the shotgun fires by a tap and by a
// mouse click on its button, the collectible's panel goes again, the trap says how to get free.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/puzzles/Shotgun.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseTouchTest : public HouseGame {
 protected:
  // Shots fired so far: each one leaves a bullet in the house and starts the reload.
  int Bullets() {
    int n = 0;
    for (auto& o : scene().objects())
      if (o->name == "Bullet(Clone)" && !o->destroyed()) ++n;
    return n;
  }
  int Reloads() { return Find<game::Shotgun>().RoutineCount("AfterShooting"); }
};

// Practice (no chasers) without the ghost: the opening camera, then the shotgun where this
// run's preset group left it, taken by its prompt and fired by touch, then by the mouse.
TEST_F(HouseTouchTest, TheShotgunFiresByATapAndByAMouseClickOnItsButton) {
  Load(House::Practice().NoGhost().SkipOpening());
  ASSERT_TRUE(WalkTo("GunObj"));
  ASSERT_TRUE(LookAt("GunObj"));
  ASSERT_TRUE(Shown("ShotgunButton"));
  EXPECT_EQ(Tap("ShotgunButton"), "ShotgunButton");
  auto& in = Find<game::Interact>();
  ASSERT_TRUE(in.HasShootgun);
  Frames(30);  // the gun comes up
  // He turns round from the table and looks level, the way he came: a shot into the table at
  // his feet would leave its blast on him.
  {
    Object& player = Get("Player");
    auto* control = player.GetComponent<game::CharacterControl>();
    player.transform.setRotation(player.transform.rotation() * Euler(0.f, 180.f, 0.f));
    control->rotationX = 0.f;
    control->playerCamera->object().transform.localRotation = Euler(0.f, 0.f, 0.f);
    Frames(30);
  }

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

// The teddy on the bathroom shelf: taken by its prompt, its panel says so and goes again,
// and the run plays on undimmed.
TEST_F(HouseTouchTest, TheCollectiblesPanelGoesAgainAfterItsLine) {
  Load(House::Practice().NoGhost().SkipOpening());
  ASSERT_TRUE(WalkTo("TB"));
  ASSERT_TRUE(LookAt("TB"));
  ASSERT_TRUE(Shown("TBButton"));
  EXPECT_EQ(Tap("TBButton"), "TBButton");
  EXPECT_TRUE(Shown("TBPanel"));
  EXPECT_EQ(engine.settings().GetInt("TB"), 1);
  Run(5.0);
  EXPECT_FALSE(Shown("TBPanel"));
  Run(30.0);
  EXPECT_FALSE(Shown("TBPanel"));
}

// Walked into the corridor's trap: the screen says what to do, and doing it (looking down at
// the jaws, holding the control that shows) frees him.
TEST_F(HouseTouchTest, CaughtInATrapHeIsToldToLookDownAndHoldAndThatFreesHim) {
  Load(House::Practice().NoGhost().SkipOpening());
  ASSERT_TRUE(WalkTo("BearTrap1"));
  Object& trap = Get("BearTrap1");
  Object& mark = scene().Create("TrapMark");
  mark.transform.setPosition(trap.transform.position());
  ASSERT_TRUE(Steps("look-at TrapMark\nkey w down\nwait 1\nkey w up\nframes 2"));
  ASSERT_TRUE(Shown("TrapBlood")) << "he did not walk into the trap";
  EXPECT_TRUE(Shown("TrapHint"));
  EXPECT_EQ(Comp<Text>("TrapHint").text, "Look down at the trap and hold");
  mark.transform.setPosition(trap.FindChild("Jaws")->transform.position());
  ASSERT_TRUE(LookAt("TrapMark"));
  ASSERT_TRUE(Shown("Hold"));
  EXPECT_EQ(Hold("Hold", 3.0), "Hold");
  EXPECT_FALSE(Shown("TrapBlood"));
  EXPECT_FALSE(Shown("TrapHint"));
}

}  // namespace
}  // namespace lh::test
