// What a player standing in the real house can look at and put down: every drawer and locker
// from in front of it, the old key over the open box's rim, the look rays while the opening
// camera holds the view, and items put down against a wall landing on his side of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/interaction/Interact.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseLooksTest : public HouseGame {
 protected:
  HouseLooksTest() : HouseGame(House::Fresh()) {}
  Object& player() { return Get("Player"); }
  // A floor point a player can stand on: on the walkable mesh, within 0.15 m.
  bool Standable(Vec3 p) {
    NavMesh& nav = scene().system<NavMesh>();
    std::vector<Vec3> corners;
    return nav.CalculatePath(p, p, &corners) && !corners.empty() &&
           std::hypot(corners.front().x - p.x, corners.front().z - p.z) < 0.15f &&
           std::fabs(corners.front().y - p.y) < 0.3f;
  }
  bool Shown(const std::string& name) { return Get(name).activeSelf(); }
};

// Each drawer and locker, looked at by a player standing in front of it, shows its own button:
// no furniture (the living-room armchair once did) stands between the player and the front.
TEST_F(HouseLooksTest, EveryDrawerAndLockerShowsItsButtonFromInFrontOfIt) {
  struct Case {
    const char* target;
    const char* button;
    bool locker;
  };
  const Case cases[] = {
      {"Drawer1", "DrawerButton1", false}, {"Drawer2", "DrawerButton2", false},
      {"Drawer3", "DrawerButton3", false}, {"Drawer4", "DrawerButton4", false},
      {"Drawer5", "DrawerButton5", false}, {"Drawer6", "DrawerButton6", false},
      {"Drawer7", "DrawerButton7", false}, {"Drawer8", "DrawerButton8", false},
      {"Locker1", "LockerButton", true},   {"Locker2", "Locker2Button", true},
      {"Locker3", "Locker3Button", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Object& o = Get(c.target);
    // The front faces +z of the drawer's chest or the locker's cabinet, which stand on the floor.
    Object& base = *o.parent();
    const Vec3 front = base.transform.rotation() * Vec3(0.f, 0.f, 1.f);
    // The player looks at the front: the locker door's middle, the drawer's handle.
    const Vec3 aim =
        o.transform.position() +
        o.transform.rotation() * (c.locker ? Vec3(0.33f, 0.95f, 0.f) : Vec3(0.f, 0.02f, 0.26f));
    bool stood = false;
    for (float away : {1.f, 1.3f, 0.8f, 1.6f}) {
      Vec3 feet = base.transform.position() + front * away;
      feet.y = base.transform.position().y;
      if (!Standable(feet)) continue;
      stood = true;
      Get(c.button).SetActive(false);
      StandAndLook(feet, aim);
      EXPECT_TRUE(Shown(c.button)) << "from " << away << " m in front";
      break;
    }
    EXPECT_TRUE(stood) << "nowhere to stand in front of it";
  }
}

// The old key lies on a tray in the study's box: with the lid up, a player standing beside the
// box on any open side (the raised lid stands on the fourth) sees it over the rim, in every
// preset group.
TEST_F(HouseLooksTest, TheOldKeyInTheOpenBoxIsSeenFromBesideIt) {
  Get("StartBox").GetComponent<Animator>()->PlayFromStart("Box");
  Frames(60);
  const Vec3 box{6.5f, 3.f, 2.5f};  // the box's floor centre; 0.8 m (x) by 0.6 m (z)
  for (const char* group : {"Preset11", "Preset22", "Preset33", "Preset44", "Preset55"}) {
    for (const char* g : {"Preset11", "Preset22", "Preset33", "Preset44", "Preset55"})
      Get(g).SetActive(std::string(g) == group);
    Frames(1);
    Object& key = *Get(group).FindChild("KeyObj");
    const Vec3 k = key.transform.position();
    const struct {
      const char* side;
      Vec3 feet;
    } sides[] = {{"west", {box.x - 0.4f - 0.5f, box.y, k.z}},
                 {"north", {k.x, box.y, box.z + 0.3f + 0.5f}},
                 {"east", {box.x + 0.4f + 0.5f, box.y, k.z}}};
    for (const auto& s : sides) {
      Get("OldKeyButton").SetActive(false);
      StandAndLook(s.feet, k);
      EXPECT_TRUE(Shown("OldKeyButton")) << group << " from the " << s.side;
    }
  }
}

// The opening camera takes the main camera object (and with it the look rays' origin) out of
// the scene until control returns at 8.6 s; the look rays still cast from it meanwhile, so
// what the player faces as control returns is already offered.
TEST_F(HouseLooksTest, LookRaysWorkWhileTheOpeningCameraHoldsTheView) {
  Frames(1);
  EXPECT_FALSE(Get("PlayerCamera").activeInHierarchy());
  EXPECT_FALSE(Get("SeeRay").activeInHierarchy());
  Object& door = Get("Door8");  // the day-start bedroom's door
  const Vec3 mid = door.transform.position() + door.transform.rotation() * Vec3(0.6f, 1.f, 0.f);
  const Vec3 normal = door.transform.rotation() * Vec3(0.f, 0.f, 1.f);
  Vec3 feet = mid - Vec3(0.f, 1.f, 0.f) + normal * 1.5f;
  if (feet.x > -2.f) feet = mid - Vec3(0.f, 1.f, 0.f) - normal * 1.5f;  // bedroom side (x < -2)
  StandAndLook(feet, mid);
  EXPECT_TRUE(Shown("DoorButton8"));
  Frames(int(8.7f * 60.f));
  EXPECT_TRUE(Get("SeeRay").activeInHierarchy());
  EXPECT_TRUE(Shown("DoorButton8"));
}

// Facing a wall he stands against, the player puts an item down: it lands on his side of the
// wall, near him, not behind or inside the wall (where it would be thrown out of the world).
TEST_F(HouseLooksTest, AnItemPutDownAgainstAWallLandsOnThePlayersSide) {
  struct Case {
    const char* where;
    Vec3 feet;
    Vec3 facing;  // a point beyond the wall
    float wallX;  // the wall's inner face; the room lies at larger x
  } cases[] = {
      {"bedroom west wall", {-9.55f, 3.f, -5.5f}, {-12.f, 4.f, -5.5f}, -9.9f},
      {"bedroom window", {-9.55f, 3.f, -3.5f}, {-12.f, 4.f, -3.5f}, -9.9f},
      {"basement west wall", {2.5f, -2.4f, -7.31f}, {0.f, -1.8f, -7.31f}, 2.1f},
      {"bedroom corner", {-9.55f, 3.f, -6.55f}, {-12.f, 4.f, -9.f}, -9.9f},
  };
  auto* in = player().GetComponent<game::Interact>();
  ASSERT_NE(in, nullptr);
  Frames(int(9.f * 60.f));  // past the opening: the player stands and moves as in play
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    StandAndLook(c.feet, c.facing);
    const Vec3 stood = player().transform.position();
    EXPECT_GT(Get("dropPoint").transform.position().x, c.wallX);
    in->DropBattery();
    Frames(90);
    Object* copy = scene().Find("BatteryObj(Clone)");
    ASSERT_NE(copy, nullptr);
    const Vec3 at = copy->transform.position();
    EXPECT_GT(at.x, c.wallX);
    EXPECT_GT(at.y, stood.y - 0.1f);
    EXPECT_LT(std::hypot(at.x - stood.x, at.z - stood.z), 1.5f);
    scene().Destroy(*copy);
    Frames(1);
  }
}

}  // namespace
}  // namespace lh::test
