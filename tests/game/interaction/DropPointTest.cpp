// Swapping items while facing something close in the real house: the shotgun (the longest
// item) is put down for the battery with the player standing against a wall, in a corner,
// against a closed door and a window, against an open door's leaf, and at a wall at a slant.
// Its copy must fall where it was laid, on his side and near him: one spawned inside or behind
// the wall is kicked out of it (through a thin leaf or out of the house, and the pit under the
// house then moves every item of the group to the bedroom).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/interaction/Door.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

// Practice and no ghost: nobody comes for the player while he stands at the wall.
class DropPointTest : public HouseGame {
 protected:
  DropPointTest() : HouseGame(House::Practice().NoGhost().NoNos().SkipOpening()) {}
  Object& player() { return Get("Player"); }
  void StandFacing(Vec3 feet, Vec3 toward) { Stand(feet, toward, 0.f, 2); }
};

TEST_F(DropPointTest, TheItemPutDownInASwapLandsOnThePlayersSide) {
  struct Case {
    const char* where;
    Vec3 feet;
    Vec3 toward;  // a point he faces, beyond the obstacle
    Vec3 face;    // a point of the obstacle's face on his side...
    Vec3 normal;  // ...and its normal, toward him
    bool leaf;    // facing door 8's open leaf instead (feet, face, normal from the leaf)
  };
  // The day-start bedroom: x -10..-2, z -7..0, floor 3; its west wall's face at x -9.9, the
  // window in it at z -3.5; door 8 in its east wall, the leaf's bedroom face at x -2.04.
  const Case cases[] = {
      {"against the west wall",
       {-9.54f, 3.f, -5.5f},
       {-12.f, 3.f, -5.5f},
       {-9.9f, 0.f, 0.f},
       {1.f, 0.f, 0.f},
       false},
      {"against the window",
       {-9.54f, 3.f, -3.5f},
       {-12.f, 3.f, -3.5f},
       {-9.9f, 0.f, 0.f},
       {1.f, 0.f, 0.f},
       false},
      {"at the wall at a slant",
       {-9.54f, 3.f, -4.5f},
       {-12.f, 3.f, -3.f},
       {-9.9f, 0.f, 0.f},
       {1.f, 0.f, 0.f},
       false},
      {"in the south-west corner (west)",
       {-9.54f, 3.f, -6.54f},
       {-12.f, 3.f, -9.f},
       {-9.9f, 0.f, 0.f},
       {1.f, 0.f, 0.f},
       false},
      {"in the south-west corner (south)",
       {-9.54f, 3.f, -6.54f},
       {-12.f, 3.f, -9.f},
       {0.f, 0.f, -6.9f},
       {0.f, 0.f, 1.f},
       false},
      {"against door 8, shut",
       {-2.4f, 3.f, -4.5f},
       {0.f, 3.f, -4.5f},
       {-2.04f, 0.f, 0.f},
       {-1.f, 0.f, 0.f},
       false},
      {"against door 8's open leaf", {}, {}, {}, {}, true},
  };
  auto* in = player().GetComponent<game::Interact>();
  ASSERT_NE(in, nullptr);
  const Vec3 key = Get("KeyObj").transform.position();  // lies still in the study's box
  for (Case c : cases) {
    SCOPED_TRACE(c.where);
    if (c.leaf) {
      Object& door = Get("Door8");
      door.GetComponent<game::Door>()->PlayAnimationDoor();
      Frames(60);
      // The leaf is 1.14 m wide from its hinge and 7 cm thick; stand before its middle.
      const Vec3 mid = door.transform.TransformPoint(Vec3(0.57f, 0.f, 0.f));
      c.normal = door.transform.rotation() * Vec3(0.f, 0.f, 1.f);
      c.normal.y = 0.f;
      c.normal = glm::normalize(c.normal);
      if (mid.x + c.normal.x * 0.5f > -2.f) c.normal = -c.normal;  // the bedroom side
      c.face = mid + c.normal * 0.035f;
      c.feet = mid + c.normal * 0.4f;
      c.toward = mid - c.normal;
    }
    in->PickShotgun();
    ASSERT_TRUE(in->HasShootgun);
    StandFacing(c.feet, c.toward);
    const Vec3 stood = player().transform.position();
    const Vec3 dropPoint = Get("dropPoint").transform.position();
    in->PickBattery();  // puts the shotgun down at the drop point
    ASSERT_FALSE(in->HasShootgun);
    Frames(120);
    Object* copy = scene().Find("GunObj(Clone)");
    ASSERT_NE(copy, nullptr);
    const Vec3 at = copy->transform.position();
    EXPECT_GT(glm::dot(at - c.face, c.normal), 0.f) << "behind or in the face";
    EXPECT_GT(at.y, stood.y - 0.1f);
    EXPECT_LT(std::hypot(at.x - stood.x, at.z - stood.z), 1.5f);
    // It fell where it was laid: spawned clear of the wall, not kicked out of it.
    EXPECT_LT(std::hypot(at.x - dropPoint.x, at.z - dropPoint.z), 0.2f);
    // Nothing fell out of the house: the pit would have taken every item to the bedroom.
    EXPECT_LT(glm::distance(Get("KeyObj").transform.position(), key), 0.01f);
    scene().Destroy(*copy);
    in->DropBattery();
    if (Object* b = scene().Find("BatteryObj(Clone)")) scene().Destroy(*b);
    Frames(1);
  }
}

}  // namespace
}  // namespace lh::test
