// The yard's edge as the player meets it: along the fence and into its corner, the warning
// stays for as long as he stands in any of the zones by the fence.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseYardTest : public HouseGame {
 protected:
  // Any of the fence's messages on the screen.
  bool Warned() {
    for (auto& o : scene().objects())
      if (o->name.rfind("MapLimitText", 0) == 0 && o->activeInHierarchy()) return true;
    return false;
  }
  void StandAt(float x, float z) { ASSERT_TRUE(Place("Player", {x, 0.05f, z}, {}, 5)); }
};

TEST_F(HouseYardTest, TheFenceWarningStaysWhileHeIsInAnyZoneRoundTheCorner) {
  Load(House::Practice().NoGhost().SkipOpening());
  StandAt(-15.f, 10.f);
  EXPECT_FALSE(Warned());
  StandAt(-10.f, 14.2f);  // by the north fence
  EXPECT_TRUE(Warned());
  StandAt(-19.2f, 13.8f);  // in the corner, where the north and west zones overlap
  EXPECT_TRUE(Warned());
  StandAt(-19.2f, 12.f);  // on along the west fence: out of the north zone, still in the west
  EXPECT_TRUE(Warned());
  StandAt(-15.f, 10.f);
  EXPECT_FALSE(Warned());
}

}  // namespace
}  // namespace lh::test
