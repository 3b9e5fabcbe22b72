// The house's doorways: a closed door is as blind as the wall around it (a chaser once saw the
// frozen player at his day-start point through the crack between the closed bedroom door and
// its latch jamb), no loose prop ends up lying in a doorway (the second bedroom's ball, pushed
// away from the player at the first day start, once rolled into door 9's and shut it), and the
// jail's doorway is shut to paths exactly while its bars are.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseDoorwaysTest : public HouseGame {
 protected:
  HouseDoorwaysTest() : HouseGame(House::Fresh()) {}
};

TEST_F(HouseDoorwaysTest, NoSightRayPassesAClosedDoor) {
  Frames(2);
  // Sight rays ignore layer 8 (trigger volumes, the chasers' own bodies).
  const uint32_t mask = ~(1u << 8);
  const float kBefore = 2.f;  // m from the ray's origin to the doorway's plane
  for (int n = 1; n <= 12; ++n) {
    const std::string name = "Door" + std::to_string(n);
    const Object& door = Get(name);
    const Vec3 hinge = door.transform.position();
    const Vec3 along = door.transform.right();
    const Vec3 normal = door.transform.forward();
    int through = 0;
    std::string first;
    // From the hinge out past the latch jamb, at a chaser's sight height and at eye height,
    // straight on and ever more grazing, from both sides.
    for (float s = 0.02f; s <= 1.6f; s += 0.02f) {
      for (float height : {1.f, 1.6f}) {
        const Vec3 p = hinge + along * s + Vec3(0.f, height, 0.f);
        for (float deg : {0.f, 45.f, -45.f, 75.f, -75.f, 85.f, -85.f}) {
          const float a = glm::radians(deg);
          for (float side : {1.f, -1.f}) {
            const Vec3 dir = glm::normalize(normal * (side * std::cos(a)) + along * std::sin(a));
            RaycastHit hit;
            if (Physics::Raycast(scene(), p - dir * kBefore, dir, kBefore + 0.1f, mask, hit))
              continue;
            if (through++ == 0)
              first = "at " + std::to_string(s) + " m from the hinge, " + std::to_string(deg) +
                      " deg, side " + std::to_string(side);
          }
        }
      }
    }
    EXPECT_EQ(through, 0) << name << ": " << through << " rays pass the closed door, first "
                          << first;
  }
}

TEST_F(HouseDoorwaysTest, NoLooseThingComesToRestInADoorway) {
  // Past the opening camera, when every push at the day start is spent and things have rolled.
  Frames(60 * 15);
  for (const Rigidbody* rb : scene().FindComponents<Rigidbody>()) {
    const Object& thing = rb->object();
    if (rb->isKinematic || !thing.activeInHierarchy()) continue;
    const Vec3 at = thing.transform.position();
    for (int n = 1; n <= 12; ++n) {
      const Object& door = Get("Door" + std::to_string(n));
      const Vec3 rel = at - door.transform.position();
      const float across = glm::dot(rel, door.transform.right());  // 0 at the hinge, 1.2 the latch
      const float through = glm::dot(rel, door.transform.forward());
      const bool inside = across > -0.1f && across < 1.3f && std::abs(through) < 0.6f &&
                          rel.y > -0.5f && rel.y < 2.2f;
      EXPECT_FALSE(inside) << thing.name << " lies in the doorway of Door" << n << " at (" << at.x
                           << ", " << at.y << ", " << at.z << ")";
    }
  }
}

TEST_F(HouseDoorwaysTest, APathLeadsIntoTheJailOnlyOnceItsBarsSwingOpen) {
  NavMesh& nav = scene().system<NavMesh>();
  Object& jail = Get("Jail");
  const Vec3 hinge = jail.transform.position();
  const Vec3 outside = hinge + Vec3(0.55f, 0.f, -1.5f);
  const Vec3 inside = hinge + Vec3(0.55f, 0.f, 2.f);
  auto reaches = [&] {
    nav.UpdateObstacles();
    std::vector<Vec3> corners;
    if (!nav.CalculatePath(outside, inside, &corners) || corners.empty()) return false;
    return std::hypot(corners.back().x - inside.x, corners.back().z - inside.z) < 0.5f;
  };
  Frames(60);
  EXPECT_FALSE(reaches()) << "a path walks through the shut bars";
  jail.GetComponent<Animator>()->Play("JailOpen");
  Frames(60 * 3);  // the 1.5 s swing, then the bars rest
  EXPECT_TRUE(reaches()) << "the open jail is out of reach";
}

}  // namespace
}  // namespace lh::test
