// The house's plan as play needs it: where the patrols park leaves every gate a way out of the
// parked chasers' sight; rings to run round on every floor and two ways between the floors; no
// gate deep in a dead end; no long straight views; somewhere to hide near every gate; the
// patrols' walks away from the day-start bedroom and the free items; traps and creaking
// planks with a way round them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/interaction/Door.hpp"
#include "game/scenes/house/HousePresets.hpp"
#include "tests/game/HouseGame.hpp"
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

// Points along a path, at most 0.2 m apart.
std::vector<Vec3> Along(const std::vector<Vec3>& path) {
  std::vector<Vec3> out;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const int steps = 1 + static_cast<int>(glm::distance(path[i], path[i + 1]) / 0.2f);
    for (int k = 0; k < steps; ++k) out.push_back(glm::mix(path[i], path[i + 1], float(k) / steps));
  }
  if (!path.empty()) out.push_back(path.back());
  return out;
}

class HouseLayoutTest : public HouseGame {
 protected:
  HouseLayoutTest() : HouseGame(House::Fresh()) {}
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
      if (out.empty()) continue;
      // Only the highest of them: the bathroom's floor, not the cellar below it.
      float top = -1e9f;
      for (int i : out) top = std::max(top, g.nodes[i].p.y);
      out.erase(std::remove_if(out.begin(), out.end(),
                               [&](int i) { return g.nodes[i].p.y < top - 0.6f; }),
                out.end());
      break;
    }
    return out;
  }

  // The house opened up (OpenEverything) with nobody in it, and its floor as cells: `floor`
  // marks the cells a player can walk to from the day-start bedroom.
  const WalkGraph& Survey() {
    OpenEverything();
    for (const char* name : {"Vorla", "Tobrek", "NOS", "Quilleth", "Player"})
      Get(name).SetActive(false);
    graph = std::make_unique<WalkGraph>(nav());
    start = graph->Nearest(At("PlayerStartPosition"));
    floor = graph->Reach(start, [](int) { return true; });
    return *graph;
  }
  // True when a walk from a to b exists through the cells `open` lets through.
  bool Connected(Vec3 a, Vec3 b, const std::function<bool(Vec3)>& open) {
    const int from = graph->Nearest(a), to = graph->Nearest(b);
    if (from < 0 || to < 0) return false;
    return graph->Reach(from, [&](int i) { return floor[i] && open(graph->nodes[i].p); })[to];
  }
  std::unique_ptr<WalkGraph> graph;
  std::vector<bool> floor;
  int start = -1;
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

  // The gates, and every spot where a preset group leaves a free item (a chaser parked by
  // the shotgun seals the item panel as surely as one parked at the panel).
  struct Target {
    std::string what;
    Vec3 at;
  };
  std::vector<Target> targets;
  for (const Gate& gate : kGates) targets.push_back({gate.what, At(gate.object)});
  for (size_t group = 0; group < game::kItemSpots.size(); ++group)
    for (size_t item : {1u, 4u, 6u, 8u})
      targets.push_back(
          {std::string(game::kItems[item].object) + " of group " + std::to_string(group + 1),
           game::kItemSpots[group][item]});
  for (const Target& gate : targets) {
    const Vec3 at = gate.at;
    const std::vector<int> cells = CellsAt(g, floor, at);
    ASSERT_FALSE(cells.empty()) << gate.what << ": no floor within reach of it";
    bool ok = false;
    for (int i : cells) ok = ok || reached[i];
    if (ok) continue;
    // The floor the gate stands on, drawn: o in sight, . out of sight and reached, , out of
    // sight but cut off, G where the gate is worked from, S the start.
    const float y = g.nodes[cells.front()].p.y;
    ADD_FAILURE() << gate.what << " has no way to it out of sight of nav7 (" << park.x << ","
                  << park.y << "," << park.z << "):\n"
                  << g.Map(y - 1.2f, y + 1.2f, [&](int i) {
                       if (i == start) return 'S';
                       for (int c : cells)
                         if (c == i) return 'G';
                       return seen[i] ? 'o' : (reached[i] ? '.' : ',');
                     });
  }
}

// A ring on every floor, to run round with a chaser behind: between two points, one way on
// each side of a line (the two never meet but at the ends), and walls between them (no way
// along the line).
TEST_F(HouseLayoutTest, EveryFloorHasARingToRunRound) {
  Frames(2);
  Survey();
  struct Ring {
    const char* what;
    Vec3 a, b;      // on the line
    Vec3 on, side;  // a point of the line and its normal
  } rings[] = {
      {"hall, living room, dining room",
       {-1.3f, 0.f, 0.2f},
       {-6.f, 0.f, 0.f},
       {0.f, 0.f, 0.1f},
       {0.f, 0.f, 1.f}},
      {"hall, corridor, back stair's foot, kitchen",
       {1.3f, 0.f, 0.f},
       {9.3f, 0.f, 0.2f},
       {0.f, 0.f, 0.1f},
       {0.f, 0.f, 1.f}},
      {"landing, both bedrooms",
       {-1.3f, 3.f, 0.f},
       {-3.2f, 3.f, 0.f},
       {0.f, 3.f, 0.f},
       {0.f, 0.f, 1.f}},
      {"the basement's two cellars, through both openings",
       {6.3f, -2.4f, -1.f},
       {6.3f, -2.4f, 2.5f},
       {6.3f, -2.4f, 0.f},
       {1.f, 0.f, 0.f}},
  };
  for (const Ring& r : rings) {
    // Something stands between the two ways: none runs along the line itself.
    EXPECT_FALSE(Connected(r.a, r.b,
                           [&](Vec3 p) {
                             return std::fabs(glm::dot(p - r.on, r.side)) <= 0.35f &&
                                    std::fabs(p.y - r.a.y) < 1.f;
                           }))
        << r.what << ": open floor, no ring";
    for (float sign : {1.f, -1.f})
      EXPECT_TRUE(Connected(r.a, r.b,
                            [&](Vec3 p) {
                              return sign * glm::dot(p - r.on, r.side) >= -0.35f &&
                                     std::fabs(p.y - r.a.y) < 1.f;
                            }))
          << r.what
          << (sign > 0.f ? ": no way on the side the normal points to"
                         : ": no way on the other side");
  }
}

// Two ways between the ground floor and the upper floor, far apart: with either stair taken
// away the other still joins them.
TEST_F(HouseLayoutTest, TwoStairsFarApartJoinTheFloors) {
  Frames(2);
  Survey();
  const Vec3 ramp{0.f, 1.5f, -1.5f}, backStair{9.3f, 1.5f, 3.5f};
  EXPECT_GT(glm::distance(ramp, backStair), 8.f);
  const Vec3 hall{1.3f, 0.f, -3.f}, landing{-1.3f, 3.f, 4.f}, study{5.f, 3.f, 3.5f};
  for (Vec3 stair : {ramp, backStair})
    for (Vec3 up : {landing, study})
      EXPECT_TRUE(Connected(hall, up, [&](Vec3 p) { return glm::distance(p, stair) > 1.2f; }))
          << "with the stair at (" << stair.x << "," << stair.z << ") shut, to (" << up.x << ","
          << up.z << ")";
}

// No gate lies at the end of a dead end longer than one room: of the doorways and stairs,
// at most one alone cuts it off from the hall.
TEST_F(HouseLayoutTest, NoGateLiesDeeperThanOneRoomOffTheRings) {
  Frames(2);
  // The middle of each door's doorway, taken while the doors stand shut.
  std::vector<std::pair<std::string, Vec3>> ways;
  for (int n = 1; n <= 12; ++n) {
    const Object& d = Get("Door" + std::to_string(n));
    ways.push_back(
        {d.name, d.transform.position() + d.transform.rotation() * Vec3(0.6f, 0.f, 0.f)});
  }
  ways.push_back({"the bedrooms' doorway", {-3.2f, 3.f, 0.f}});
  ways.push_back({"the back stair's foot, corridor side", {9.3f, 0.f, 0.f}});
  ways.push_back({"the back stair's foot, kitchen side", {8.6f, 0.f, 0.75f}});
  ways.push_back({"the planks", {10.f, 0.f, -1.f}});
  ways.push_back({"the hall ramp", {0.f, 1.5f, -1.5f}});
  ways.push_back({"the back stair", {9.3f, 1.5f, 3.5f}});
  Survey();
  const Vec3 hall{1.3f, 0.f, -3.f};
  for (const Gate& gate : kGates) {
    const std::vector<int> cells = CellsAt(*graph, floor, At(gate.object));
    ASSERT_FALSE(cells.empty()) << gate.what;
    std::string cuts;
    int n = 0;
    for (const auto& [name, at] : ways) {
      bool reached = false;
      for (int c : cells)
        reached = reached || Connected(hall, graph->nodes[c].p, [&, at = at](Vec3 p) {
                    return glm::distance(p, at) > 0.9f;
                  });
      if (!reached) cuts += (n++ ? ", " : "") + name;
    }
    EXPECT_LE(n, 1) << gate.what << " is cut off by each of " << cuts;
  }
}

// Corners, furniture and doors break the long views: indoors, between two places a player
// stands on one floor, no clear level line at a chaser's eye height runs much over 12 m.
TEST_F(HouseLayoutTest, NoLongStraightViewIndoors) {
  Frames(2);
  Survey();
  constexpr float kLongest = 13.f;
  std::vector<Vec3> spots;  // every cell inside the house and the garage
  for (size_t i = 0; i < graph->nodes.size(); ++i) {
    const auto& n = graph->nodes[i];
    const Vec3 p = n.p;
    const bool house = p.x > -10.f && p.x < 10.f && p.z > -7.f && p.z < 7.f;
    const bool garage = p.x > 10.f && p.x < 18.f && p.z > -7.f && p.z < 0.f && p.y > -1.f;
    if (floor[i] && (house || garage || p.y < -1.f)) spots.push_back(p);
  }
  struct View {
    Vec3 a, b;
    float length;
  };
  std::vector<View> clear;
  const Vec3 eye{0.f, 1.f, 0.f};
  for (size_t i = 0; i < spots.size(); ++i)
    for (size_t j = i + 1; j < spots.size(); ++j) {
      const Vec3 a = spots[i] + eye, b = spots[j] + eye;
      const float len = glm::distance(a, b);
      if (len <= kLongest || std::fabs(a.y - b.y) > 0.3f) continue;
      if (!Physics::Raycast(scene(), a, (b - a) / len, len)) clear.push_back({a, b, len});
    }
  std::sort(clear.begin(), clear.end(),
            [](const View& l, const View& r) { return l.length > r.length; });
  // The longest few of each floor.
  std::string worst;
  for (float level : {-2.4f, 0.f, 3.f}) {
    int shown = 0;
    for (const View& v : clear)
      if (std::fabs(v.a.y - 1.f - level) < 1.f && shown++ < 5)
        worst += testing::PrintToString(v.length) + " m from (" + testing::PrintToString(v.a.x) +
                 "," + testing::PrintToString(level) + "," + testing::PrintToString(v.a.z) +
                 ") to (" + testing::PrintToString(v.b.x) + "," + testing::PrintToString(v.b.z) +
                 ")\n";
  }
  EXPECT_TRUE(clear.empty()) << clear.size() << " clear lines over " << kLongest << " m:\n"
                             << worst;
}

// A bed to hide under or a crouch-only place within a short run of every gate: the path from
// where the gate is worked to the nearest of them.
TEST_F(HouseLayoutTest, EveryGateHasAHidingPlaceWithinAShortRun) {
  Frames(2);
  Survey();
  constexpr float kShortRun = 10.f;  // m
  std::vector<std::pair<std::string, Vec3>> hides;
  for (const char* name : {"Bed", "Bed2"}) hides.push_back({name, At(name) - Vec3(0.f, 0.6f, 0.f)});
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "CrouchZone" + std::to_string(i);
    hides.push_back({name, At(name.c_str()) - Vec3(0.f, 0.9f, 0.f)});
  }
  // Where a player steps in: the walkable floor nearest to it (tables, crawlspace and loft
  // keep the mesh out of themselves).
  for (auto& [name, at] : hides) {
    const std::vector<int> by = CellsAt(*graph, floor, at + Vec3(0.f, 0.3f, 0.f));
    ASSERT_FALSE(by.empty()) << name << ": no floor by it";
    at = graph->nodes[by.front()].p;
  }
  for (const Gate& gate : kGates) {
    const std::vector<int> cells = CellsAt(*graph, floor, At(gate.object));
    ASSERT_FALSE(cells.empty()) << gate.what;
    float best = 1e9f;
    std::string nearest;
    for (const auto& [name, at] : hides) {
      std::vector<Vec3> path;
      if (!nav().CalculatePath(graph->nodes[cells.front()].p, at, &path)) continue;
      if (const float len = NavMesh::PathLength(path); len < best) best = len, nearest = name;
    }
    EXPECT_LE(best, kShortRun) << gate.what << ": the nearest hiding place, " << nearest << ", is "
                               << best << " m away";
  }
}

// Steps (cells) on the shortest walk from `from` to the nearest of `to` through the cells
// `open` lets through; -1 if there is none.
int StepsTo(const WalkGraph& g, int from, const std::vector<int>& to,
            const std::function<bool(int)>& open) {
  std::vector<int> steps(g.nodes.size(), -1);
  std::queue<int> q;
  steps[from] = 0;
  q.push(from);
  while (!q.empty()) {
    const int i = q.front();
    q.pop();
    if (std::find(to.begin(), to.end(), i) != to.end()) return steps[i];
    for (int j : g.nodes[i].next)
      if (steps[j] < 0 && open(j)) steps[j] = steps[i] + 1, q.push(j);
  }
  return -1;
}

// The bear traps and the creaking planks catch a careless step: every one lies where the
// player's feet meet it on open floor (not under a stair), and each leaves a way round it, so
// that a careful player walking from where he wakes, or from the hall, to any gate steps round
// it (the corridor's plank once ran wall to wall on the way to door 4).
TEST_F(HouseLayoutTest, TrapsAndPlanksLieOpenWithAWayRound) {
  Frames(2);
  Survey();
  struct Hazard {
    std::string name;
    Vec3 centre, half;  // the trigger's box
  };
  std::vector<Hazard> hazards;
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "CreackFloor" + std::to_string(i);
    const Object& z = Get(name);
    hazards.push_back({name, z.transform.position(), z.GetComponent<BoxCollider>()->size * 0.5f});
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "BearTrap" + std::to_string(i);
    const Object& t = *Get(name).FindChild("TrapTrigger");
    hazards.push_back({name, t.transform.position(), t.GetComponent<BoxCollider>()->size * 0.5f});
  }
  for (const Hazard& h : hazards) {
    const Vec3 feet = h.centre - Vec3(0.f, h.half.y - 0.05f, 0.f);
    EXPECT_FALSE(Physics::Raycast(scene(), feet, {0.f, 1.f, 0.f}, 2.f))
        << h.name << " lies under something a player cannot stand under";
  }
  constexpr float kBody = 0.35f;  // the player's radius
  constexpr int kRoundAbout = 4;  // extra cells (half a metre each) a step round may take
  for (const Hazard& h : hazards) {
    // The cells from which his body would touch the box.
    auto clear = [&](int i) {
      const Vec3 p = graph->nodes[i].p;
      if (std::fabs(p.y - (h.centre.y - h.half.y)) > 0.5f) return true;
      const float dx = std::max(0.f, std::fabs(p.x - h.centre.x) - h.half.x);
      const float dz = std::max(0.f, std::fabs(p.z - h.centre.z) - h.half.z);
      return std::hypot(dx, dz) >= kBody;
    };
    for (const int from : {start, graph->Nearest({1.3f, 0.f, -3.f})})
      for (const Gate& gate : kGates) {
        const std::vector<int> cells = CellsAt(*graph, floor, At(gate.object));
        ASSERT_FALSE(cells.empty()) << gate.what;
        const int straight = StepsTo(*graph, from, cells, [](int) { return true; });
        const int round = StepsTo(*graph, from, cells, clear);
        ASSERT_GE(straight, 0) << gate.what;
        EXPECT_TRUE(round >= 0 && round <= straight + kRoundAbout)
            << h.name << ": no way round it to " << gate.what << " from "
            << (from == start ? "where he wakes" : "the hall") << " (" << straight
            << " steps straight, " << round << " round it)";
      }
  }
}

// The free items (chain cutter, screwdriver, book, shotgun) lie out of the patrols' way: from no
// patrol point within 6 m (where a chaser pauses, and Tobrek may wait for good) does a chaser
// see the player standing at one, every door open. nav7 has its own check above.
TEST_F(HouseLayoutTest, NoFreeItemLiesInSightOfAPatrolPointNearIt) {
  Frames(2);
  Survey();
  constexpr float kNear = 6.f;  // m
  for (size_t group = 0; group < game::kItemSpots.size(); ++group)
    for (size_t item : {1u, 4u, 6u, 8u}) {
      const Vec3 spot = game::kItemSpots[group][item];
      Vec3 feet;
      ASSERT_TRUE(nav().SamplePosition(spot - Vec3(0.f, 0.8f, 0.f), 1.5f, &feet))
          << game::kItems[item].object << " of group " << group + 1 << ": no floor by it";
      for (int n = 1; n <= 9; ++n) {
        if (n == 7) continue;
        const std::string point = "nav" + std::to_string(n);
        Vec3 stand;
        ASSERT_TRUE(nav().SamplePosition(At(point.c_str()), 0.5f, &stand)) << point;
        if (glm::distance(stand, feet) > kNear) continue;
        EXPECT_FALSE(ChaserSees(scene(), stand + Vec3(0.f, 1.f, 0.f), feet, kNear, ~256u))
            << game::kItems[item].object << " of group " << group + 1 << " at (" << spot.x << ","
            << spot.y << "," << spot.z << ") is in sight of " << point << ", "
            << glm::distance(stand, feet) << " m off";
      }
    }
}

// The chasers' walks: from each day-start point to every patrol point, and each patrol leg (nav7
// has no successor: it is where they park).
std::vector<std::pair<const char*, const char*>> PatrolWalks() {
  const char* navs[] = {"nav1", "nav2", "nav3", "nav4", "nav5", "nav6", "nav7", "nav8", "nav9"};
  std::vector<std::pair<const char*, const char*>> walks;
  for (const char* from : {"RespawnPointVorla", "RespawnPointTobrek", "RespawnPointNOS"})
    for (const char* to : navs) walks.push_back({from, to});
  const std::pair<const char*, const char*> next[] = {
      {"nav1", "nav2"}, {"nav2", "nav3"}, {"nav3", "nav4"}, {"nav4", "nav5"}, {"nav5", "nav6"},
      {"nav6", "nav7"}, {"nav8", "nav1"}, {"nav8", "nav9"}, {"nav9", "nav1"}};
  walks.insert(walks.end(), std::begin(next), std::end(next));
  return walks;
}

// Where the player wakes stays out of the patrols' way: no patrol point sees the day-start
// spot (every door open); no chaser's walk from its day-start point to a patrol point, or from
// one patrol point to the next, runs through the day-start bedroom, or passes in sight of
// either way out of it (a patrol to the second bedroom looked in through the doorway, one on
// the landing down its length to door 8).
TEST_F(HouseLayoutTest, ThePatrolsKeepOutOfTheDayStartBedroom) {
  Frames(2);
  auto inBedroom = [](Vec3 p) {
    return p.x > -10.f && p.x < -2.f && p.z > -7.f && p.z < 0.f && p.y > 2.5f && p.y < 4.f;
  };
  for (const auto& [from, to] : PatrolWalks()) {
    std::vector<Vec3> path;
    ASSERT_TRUE(nav().CalculatePath(At(from), At(to), &path)) << from << " -> " << to;
    const std::vector<Vec3> along = Along(path);
    EXPECT_TRUE(std::none_of(along.begin(), along.end(), inBedroom))
        << from << " -> " << to << " walks through the day-start bedroom";
  }
  Survey();  // every door open, nobody in the way
  // Just inside door 8 and the doorway to the second bedroom, and where he wakes.
  const std::pair<const char*, Vec3> watched[] = {{"door 8", {-2.8f, 3.f, -4.5f}},
                                                  {"the doorway", {-3.2f, 3.f, -0.8f}},
                                                  {"where he wakes", At("PlayerStartPosition")}};
  for (const auto& [from, to] : PatrolWalks()) {
    std::vector<Vec3> path;
    ASSERT_TRUE(nav().CalculatePath(At(from), At(to), &path)) << from << " -> " << to;
    for (const auto& [what, spot] : watched) {
      bool seen = false;
      for (const Vec3& p : Along(path))
        seen = seen || ChaserSees(scene(), p + Vec3(0.f, 1.f, 0.f), spot, 70.f, ~256u);
      EXPECT_FALSE(seen) << from << " -> " << to << " sees " << what;
    }
  }
}

// After the first day every chaser's patrol is bound to nav7, and each day it walks there from
// its day-start point. A chaser passing within a metre of another patrol point stops there and
// takes up the patrol from it: that walk must pass none, with the doors shut as the day
// starts or open as the chasers leave them.
TEST_F(HouseLayoutTest, TheWalkToWhereThePatrolsParkPassesNoOtherPoint) {
  Frames(2);
  const char* navs[] = {"nav1", "nav2", "nav3", "nav4", "nav5", "nav6", "nav8", "nav9"};
  for (const char* doors : {"shut", "open"}) {
    if (doors == std::string("open")) Survey();
    for (const char* from : {"RespawnPointVorla", "RespawnPointTobrek", "RespawnPointNOS"}) {
      std::vector<Vec3> path;
      ASSERT_TRUE(nav().CalculatePath(At(from), At("nav7"), &path)) << from;
      const std::vector<Vec3> along = Along(path);
      for (const char* point : navs) {
        float nearest = 1e9f;
        for (const Vec3& p : along) nearest = std::min(nearest, glm::distance(p, At(point)));
        EXPECT_GT(nearest, 1.2f) << from << " -> nav7 with the doors " << doors << " passes "
                                 << point << " " << nearest << " m off";
      }
    }
  }
}

}  // namespace
}  // namespace lh::test
