// The joystick, the look field and the input bridge, driven through real pointer events.
#include <gtest/gtest.h>

#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {
namespace {

class TouchControlsTest : public PlayerRig {
 protected:
  Vec2 KnobPos() const { return knob->rectTransform().anchoredPosition; }
};

TEST_F(TouchControlsTest, StickDirectionKeepsLengthsUnderOneAndClampsBeyond) {
  // frac: the finger as a share of the stick's half size (1 = its edge).
  struct Case {
    Vec2 frac;
    Vec3 direction;
  } cases[] = {
      {{0.f, 0.f}, {0.f, 0.f, 0.f}},
      {{0.5f, 0.f}, {0.5f, 0.f, 0.f}},  // half way: half speed
      {{0.f, -0.3f}, {0.f, -0.3f, 0.f}},
      {{0.6f, 0.6f}, {0.6f, 0.6f, 0.f}},  // length 0.85 kept
      {{3.f, 0.f}, {1.f, 0.f, 0.f}},      // far outside
      {{-4.f, 4.f}, {-0.70711f, 0.70711f, 0.f}},
  };
  Frames(1);
  input().PointerDown(0, StickPx({0.f, 0.f}));
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "finger " << c.frac.x << "," << c.frac.y);
    input().PointerMove(0, StickPx(c.frac));
    Frames(1);
    EXPECT_NEAR(stick->InputDirection.x, c.direction.x, 1e-4f);
    EXPECT_NEAR(stick->InputDirection.y, c.direction.y, 1e-4f);
    EXPECT_EQ(stick->InputDirection.z, 0.f);
    EXPECT_LE(glm::length(stick->InputDirection), 1.f + 1e-6f);
    // The knob travels a third of the stick's size per unit of direction.
    EXPECT_NEAR(KnobPos().x, c.direction.x * kStickSize / 3.f, 1e-2f);
    EXPECT_NEAR(KnobPos().y, c.direction.y * kStickSize / 3.f, 1e-2f);
    // The bridge hands it on the same frame.
    EXPECT_NEAR(control->RunAxis.x, c.direction.x, 1e-4f);
    EXPECT_NEAR(control->RunAxis.y, c.direction.y, 1e-4f);
  }
}

TEST_F(TouchControlsTest, ReleaseZeroesInputAndSilencesBothFootstepsOnTheSameFrame) {
  tracker->Outside = true;
  tracker->Inside = false;
  Frames(1);
  input().PointerDown(3, StickPx({0.f, 0.8f}));
  Frames(1);
  ASSERT_TRUE(grassSteps->activeSelf());
  ASSERT_FALSE(stick->Idle);
  EXPECT_EQ(headBob->currentState(), "Walkkk");
  input().PointerUp(3, StickPx({0.f, 0.8f}));
  Frames(1);
  EXPECT_EQ(stick->InputDirection, Vec3(0.f));
  EXPECT_EQ(control->RunAxis, Vec2(0.f));
  EXPECT_EQ(KnobPos(), Vec2(0.f));
  EXPECT_TRUE(stick->Idle);
  EXPECT_FALSE(grassSteps->activeSelf());
  EXPECT_FALSE(floorSteps->activeSelf());
  EXPECT_EQ(headBob->currentState(), "Idleee");
}

TEST_F(TouchControlsTest, PressPicksFootstepsByTrackerInsideWinning) {
  struct Case {
    bool outside, inside;
    bool grass, floor;
  } cases[] = {
      {true, false, true, false},
      {false, true, false, true},
      {true, true, false, true},
      {false, false, false, true},  // neither yet (the first morning): the floor
  };
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outside " << c.outside << " inside " << c.inside);
    tracker->Outside = c.outside;
    tracker->Inside = c.inside;
    input().PointerDown(0, StickPx({0.2f, 0.2f}));
    Frames(1);
    EXPECT_EQ(grassSteps->activeSelf(), c.grass);
    EXPECT_EQ(floorSteps->activeSelf(), c.floor);
    input().PointerUp(0, StickPx({0.2f, 0.2f}));
    Frames(1);
  }
}

TEST_F(TouchControlsTest, PressPlaysTheHeadBobOfTheDay) {
  struct Case {
    float day;
    const char* state;
  } cases[] = {{1, "Walkkk"},          {2, "WalkAnimationDay2"}, {3, "WalkAnimationDay2"},
               {4, "WalkAnimationD3"}, {5, "WalkAnimationD3"},   {6, "Idleee"}};
  Frames(1);
  for (const Case& c : cases) {
    days->DaysCounter = c.day;
    input().PointerDown(0, StickPx({0.f, 0.5f}));
    Frames(1);
    EXPECT_EQ(headBob->currentState(), c.state) << "day " << c.day;
    input().PointerUp(0, StickPx({0.f, 0.5f}));
    Frames(1);
  }
}

TEST_F(TouchControlsTest, LookFieldFollowsTheFingerOrTheMouseAndStopsWhenLifted) {
  Frames(1);
  // A finger: the id is a valid index into the touch list.
  input().PointerDown(0, {700.f, 300.f});
  Frames(1);
  ASSERT_TRUE(look->Pressed);
  input().PointerMove(0, {712.f, 295.f});
  Frames(1);
  EXPECT_EQ(look->TouchDist, Vec2(12.f, -5.f));
  EXPECT_EQ(control->LookAxis, Vec2(12.f, -5.f));
  Frames(1);
  EXPECT_EQ(look->TouchDist, Vec2(0.f));  // still pressed, not moving
  input().PointerUp(0, {712.f, 295.f});
  Frames(1);
  EXPECT_FALSE(look->Pressed);

  // The mouse (id -1) is not an index into the touch list: the mouse position counts, even
  // while a finger holds the stick.
  input().PointerDown(1, StickPx({0.f, 0.5f}));
  input().PointerDown(-1, {800.f, 200.f});
  Frames(1);
  EXPECT_EQ(look->PointerId, -1);
  input().SetMouse({790.f, 230.f});
  Frames(1);
  EXPECT_EQ(look->TouchDist, Vec2(-10.f, 30.f));
  input().PointerMove(-1, {760.f, 250.f});
  input().PointerUp(-1, {760.f, 250.f});
  Frames(1);
  EXPECT_EQ(look->TouchDist, Vec2(0.f));  // the frame it lifts, no look at all
  EXPECT_EQ(control->LookAxis, Vec2(0.f));
}

TEST_F(TouchControlsTest, WalkingThroughTheStickMovesAlongTheView) {
  Settle();
  player->transform.setRotation(Euler(0.f, 90.f, 0.f));  // facing +x
  const Vec3 start = PlayerPos();
  input().PointerDown(0, StickPx({0.f, 0.5f}));  // half forward
  Frames(61);
  const Vec3 moved = PlayerPos() - start;
  EXPECT_NEAR(moved.x, 0.5f * 3.5f, 0.05f);
  EXPECT_NEAR(moved.z, 0.f, 0.02f);
}

}  // namespace
}  // namespace lh::test
