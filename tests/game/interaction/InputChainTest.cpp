// The player's input chain runs within one frame: the look field, then the bridge, then the
// controller. Any other order walks or turns one frame after the finger is lifted.
#include <gtest/gtest.h>

#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {
namespace {

class InputChainTest : public PlayerRig {
 protected:
  float Yaw() const { return player->transform.eulerAngles().y; }
};

TEST_F(InputChainTest, LiftingTheStickStopsTheWalkOnTheSameFrame) {
  Settle();
  input().PointerDown(1, StickPx({0.f, 0.9f}));
  Frames(20);
  const Vec3 walking = PlayerPos();
  Frames(1);
  ASSERT_GT(PlayerPos().z - walking.z, 0.03f);  // walking at speed
  input().PointerUp(1, StickPx({0.f, 0.9f}));
  const Vec3 atRelease = PlayerPos();
  Frames(1);
  EXPECT_NEAR(PlayerPos().x, atRelease.x, 1e-4f);
  EXPECT_NEAR(PlayerPos().z, atRelease.z, 1e-4f);
}

TEST_F(InputChainTest, TheViewTurnsOnTheFrameTheFingerMovesAndNotAfter) {
  Settle();
  const Vec2 start{800.f, 270.f};  // right half: the look field
  input().PointerDown(2, start);
  Frames(2);
  const float before = Yaw();
  input().PointerMove(2, start + Vec2(15.f, 0.f));
  Frames(1);
  const float turned = Yaw();
  EXPECT_GT(std::abs(std::remainder(turned - before, 360.f)), 1.f);
  Frames(1);  // the finger rests: no more turning
  EXPECT_NEAR(std::remainder(Yaw() - turned, 360.f), 0.f, 1e-3f);
  input().PointerUp(2, start + Vec2(15.f, 0.f));
  Frames(1);
  EXPECT_NEAR(std::remainder(Yaw() - turned, 360.f), 0.f, 1e-3f);
}

}  // namespace
}  // namespace lh::test
