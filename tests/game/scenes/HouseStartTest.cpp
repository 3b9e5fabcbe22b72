// The house as a run starts it without the menu: the player wakes in the day-start bedroom,
// and nothing stores a look speed for him (only the menu's slider writes it).
#include <gtest/gtest.h>

#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseStartTest : public HouseGame {
 protected:
  HouseStartTest() : HouseGame(House::Fresh()) {}
};

TEST_F(HouseStartTest, ThePlayerWakesInTheDayStartBedroomAndNoLookSpeedIsStored) {
  Frames(120);
  const Vec3 at = Get("Player").transform.position();
  const Vec3 start = Get("PlayerStartPosition").transform.position();
  EXPECT_NEAR(at.x, start.x, 0.3f);
  EXPECT_NEAR(at.z, start.z, 0.3f);
  EXPECT_NEAR(at.y, start.y, 0.2f);  // standing on the upstairs floor, not fallen through
  // The bedroom: x -10..-2, z -7..0 on the upper storey.
  EXPECT_TRUE(at.x > -10.f && at.x < -2.f && at.z > -7.f && at.z < 0.f && at.y > 2.9f);
  EXPECT_FALSE(engine.settings().HasKey("sens"));
}

}  // namespace
}  // namespace lh::test
