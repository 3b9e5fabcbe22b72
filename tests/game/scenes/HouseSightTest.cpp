// A closed door is as blind as the wall around it: no sight ray through the doorway, whatever
// the angle. A chaser once saw the frozen player at his day-start point through the crack
// between the closed bedroom door and its latch jamb.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.hpp"
#include "tests/game/scenes/HouseFixture.hpp"

namespace lh::test {
namespace {

class HouseSightTest : public HouseFixture {};

TEST_F(HouseSightTest, NoSightRayPassesAClosedDoor) {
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

}  // namespace
}  // namespace lh::test
