// The house's plan as play needs it: where the patrols park leaves every gate a way out of the
// parked chasers' sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/interaction/Door.hpp"
#include "tests/game/scenes/HouseFixture.hpp"
#include "tests/game/scenes/HouseWalkGraph.hpp"

namespace lh::test {
namespace {

// Where a player stands to work each gate: the objects he looks at.
struct Gate {
  const char* what;
  const char* object;
};
constexpr Gate kGates[] = {
    {"box", "StartBox"},
    {"item panel", "ItemPanel"},
    {"door 4", "DoorlockedCol"},
    {"jail", "LeverPlace"},
    {"first plate", "PlateOne"},
    {"second plate", "PlateTwo"},
    {"bookshelf", "BookPlace"},
    {"garage socket", "BatteryTrigger"},
    {"garage lever", "GarageLever"},
    {"padlock", "Padlock"},
    {"the car", "Rope"},
};

class HouseLayoutTest : public HouseFixture {
 protected:
  NavMesh& nav() { return scene().system<NavMesh>(); }
  Vec3 At(const char* name) { return Get(name).transform.position(); }

  // The house as it stands once every gate before the garage has been opened: every door open
  // (the chasers leave them so), door 4's lock blocker gone, the planks down, the padlock off.
  void OpenEverything() {
    for (int n = 1; n <= 12; ++n)
      if (auto* d = Get("Door" + std::to_string(n)).GetComponent<game::Door>(); !d->doorOpen)
        d->PlayAnimationDoor();
    Get("DoorlockedCol").SetActive(false);
    Get("Obs").SetActive(false);
    Get("Navv").GetComponent<NavMeshObstacle>()->setEnabled(false);
    Frames(90);  // swung open and at rest: the leaves carve
    nav().UpdateObstacles();
  }

  // The cells from which a player works a gate: on the floor below it (the one in reach), the
  // cells of the house's walkable floor within arm's reach, or for a gate above the reach of
  // any floor (the rope over the car) within reach of the look.
  std::vector<int> CellsAt(const WalkGraph& g, const std::vector<bool>& floor, Vec3 gate) {
    std::vector<int> out;
    for (float reach : {1.3f, 2.5f}) {
      for (size_t i = 0; i < g.nodes.size(); ++i) {
        const Vec3 p = g.nodes[i].p;
        if (floor[i] && std::hypot(p.x - gate.x, p.z - gate.z) <= reach && p.y <= gate.y + 0.3f &&
            p.y >= gate.y - 2.8f)
          out.push_back(static_cast<int>(i));
      }
      if (!out.empty()) break;
    }
    return out;
  }
};

// Every patrol ends parked at nav7. With all three there (standing round it), on Nightmare
// (the longest sight there is), from the day-start bedroom the player still reaches every gate
// by a way none of them sees: a parked chaser watches, it does not seal the house.
TEST_F(HouseLayoutTest, ChasersParkedAtNavSevenLeaveEveryGateAWayOutOfTheirSight) {
  engine.settings().SetInt("Difficulty", 5);
  Frames(540);  // past the opening: the day has started, its difficulty applied
  float range = 0.f;
  uint32_t mask = 0;
  for (const char* name : {"Vorla", "Tobrek", "NOS"}) {
    auto* c = Get(name).GetComponent<game::Chaser>();
    ASSERT_NE(c, nullptr) << name;
    range = std::max(range, c->detectionDistance);
    mask = static_cast<uint32_t>(c->layerMask);
  }
  ASSERT_GT(range, 25.f);
  ASSERT_TRUE(Get("ExtremeLocks").activeSelf());  // Nightmare shows the second plate
  OpenEverything();
  // The chasers and the player out of the rays' way: the eyes and the body are stood in.
  for (const char* name : {"Vorla", "Tobrek", "NOS", "Quilleth", "Player"})
    Get(name).SetActive(false);

  const WalkGraph g(nav());
  // Three chasers crowd round the point: eyes on it and 0.7 m round it.
  const Vec3 park = At("nav7");
  std::vector<Vec3> eyes;
  for (Vec3 off : {Vec3(0.f), Vec3(0.7f, 0.f, 0.f), Vec3(-0.7f, 0.f, 0.f), Vec3(0.f, 0.f, 0.7f),
                   Vec3(0.f, 0.f, -0.7f)}) {
    Vec3 stand;
    if (nav().SamplePosition(park + off, 0.5f, &stand)) eyes.push_back(stand + Vec3(0.f, 1.f, 0.f));
  }
  ASSERT_EQ(eyes.size(), 5u) << "nav7 stands off the walkable floor";
  std::vector<bool> seen(g.nodes.size(), false);
  for (size_t i = 0; i < g.nodes.size(); ++i)
    for (const Vec3& eye : eyes)
      if (ChaserSees(scene(), eye, g.nodes[i].p, range, mask)) {
        seen[i] = true;
        break;
      }
  const int start = g.Nearest(At("PlayerStartPosition"));
  ASSERT_GE(start, 0);
  ASSERT_FALSE(seen[start]) << "the day-start bedroom is in sight of nav7";
  const std::vector<bool> reached = g.Reach(start, [&](int i) { return !seen[i]; });
  const std::vector<bool> floor = g.Reach(start, [](int) { return true; });

  for (const Gate& gate : kGates) {
    const Vec3 at = At(gate.object);
    const std::vector<int> cells = CellsAt(g, floor, at);
    ASSERT_FALSE(cells.empty()) << gate.what << ": no floor within reach of it";
    bool ok = false;
    for (int i : cells) ok = ok || reached[i];
    if (ok) continue;
    // The floor the gate stands on, drawn: o in sight, . out of sight and reached, , out of
    // sight but cut off, G where the gate is worked from, S the start.
    const float y = g.nodes[cells.front()].p.y;
    ADD_FAILURE() << gate.what << " (" << gate.object << ") has no way to it out of sight of nav7 ("
                  << park.x << "," << park.y << "," << park.z << "):\n"
                  << g.Map(y - 1.2f, y + 1.2f, [&](int i) {
                       if (i == start) return 'S';
                       for (int c : cells)
                         if (c == i) return 'G';
                       return seen[i] ? 'o' : (reached[i] ? '.' : ',');
                     });
  }
}

}  // namespace
}  // namespace lh::test
