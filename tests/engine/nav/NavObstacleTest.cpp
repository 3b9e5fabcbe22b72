// Path obstacles: carving while enabled, agents re-planning around them, the box following
// its object (pose, scale, active flag, destruction), and agents-only boxes that keep the
// agents out while a query over every area still walks through them.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/NavMeshObstacle.hpp"
#include "tests/engine/nav/NavFixture.hpp"

namespace lh {
namespace {

using test::NavFixture;
using test::Soup;

// 12 x 10 floor with a block across the middle (x -3 .. 4, z -1 .. 1): a 3 m wide way
// round on the west side and a 2 m wide one on the east side.
Soup TwoWays() {
  Soup s;
  s.Floor({0, 0, 0}, 12, 10);
  s.Box({0.5f, 1, 0}, {7, 2, 2});
  return s;
}

// A slab that closes the west way when standing across it (to the agents only, when
// agentsOnly).
NavMeshObstacle& Gate(Scene& scene, bool on, bool agentsOnly = false) {
  Object& o = scene.Create("Gate");
  o.transform.localPosition = {-4.5f, 1, 0};
  auto& ob = o.AddComponent<NavMeshObstacle>();
  ob.size = {3.2f, 2, 0.5f};
  ob.agentsOnly = agentsOnly;
  ob.setEnabled(on);
  return ob;
}

class NavObstacleTest : public NavFixture {
 protected:
  // Path length through the west way, or 1e9 when there is no path.
  float WestPath(NavAreas areas = NavAreas::Agents) {
    std::vector<Vec3> corners;
    if (!nav().CalculatePath({-4.5f, 0, -3}, {-4.5f, 0, 3}, &corners, areas)) return 1e9f;
    return NavMesh::PathLength(corners);
  }
};

TEST_F(NavObstacleTest, AgentTakesTheOtherWayWhileTheCorridorIsClosed) {
  Bake(TwoWays());
  NavMeshObstacle& gate = Gate(scene(), false);
  NavMeshAgent& a = Agent({-1, 0, -3}, 3.5f, 0.3f);
  ASSERT_TRUE(a.SetDestination({-1, 0, 3}));
  Frames(10);
  const float westLeft = a.remainingDistance();
  EXPECT_LT(westLeft, 8.f);

  // Closing the west way mid-walk: the agent turns round to the east.
  gate.setEnabled(true);
  Frames(1);
  EXPECT_TRUE(gate.carving());
  EXPECT_GT(a.remainingDistance(), westLeft + 3.f);
  float maxX = -10.f;
  bool crossedWest = false;
  int frames = 0;
  for (; frames < 900 && a.remainingDistance() > a.stoppingDistance; ++frames) {
    Frames(1);
    const Vec3 p = a.transform().position();
    maxX = std::max(maxX, p.x);
    crossedWest = crossedWest || (std::abs(p.z) < 1.f && p.x < -3.f);
  }
  ASSERT_LT(frames, 900) << "never arrived";
  EXPECT_GT(maxX, 4.f);
  EXPECT_FALSE(crossedWest);

  // Opened again, the way back is the short one.
  gate.setEnabled(false);
  Frames(1);
  EXPECT_FALSE(gate.carving());
  ASSERT_TRUE(a.SetDestination({-1, 0, -3}));
  float minX = 10.f;
  maxX = -10.f;
  for (frames = 0; frames < 900 && a.remainingDistance() > a.stoppingDistance; ++frames) {
    Frames(1);
    minX = std::min(minX, a.transform().position().x);
    maxX = std::max(maxX, a.transform().position().x);
  }
  ASSERT_LT(frames, 900) << "never arrived back";
  EXPECT_LT(minX, -3.f);
  EXPECT_LT(maxX, 4.f);
}

// A door opening onto a chaser that stands in the doorway: it is pushed to the carved
// edge and walks on from there.
TEST_F(NavObstacleTest, AgentInsideANewObstacleIsPutBesideIt) {
  Bake(TwoWays());
  NavMeshAgent& a = Agent({-4.5f, 0, 0.2f});
  Frames(2);
  ASSERT_TRUE(a.isOnNavMesh());
  Gate(scene(), true);
  Frames(2);
  ASSERT_TRUE(a.isOnNavMesh());
  const Vec3 p = a.transform().position();
  EXPECT_GT(std::abs(p.z), 0.5f) << "still inside the carved box";
  EXPECT_LT(std::abs(p.z), 1.2f) << "moved farther than to the box edge";
  ASSERT_TRUE(a.SetDestination({-4.5f, 0, 3}));
  ASSERT_GT(WalkUntilArrived(a, 300), 0);
}

// A swinging door leaf carves only at rest: while it turns the way stays open under it (no
// hole sweeping over the agents there), and it closes the way once the leaf has held still.
TEST_F(NavObstacleTest, StationaryOnlyBoxCarvesOnceItHasRested) {
  Bake(TwoWays());
  const float open = WestPath();
  NavMeshObstacle& gate = Gate(scene(), false);
  gate.carveOnlyStationary = true;
  gate.timeToStationary = 0.5f;
  Object& o = gate.object();
  auto blocked = [&] { return WestPath() > open + 5.f; };

  gate.setEnabled(true);  // enabled standing still: carves after the rest time
  Frames(27);
  EXPECT_FALSE(gate.carving());
  EXPECT_FALSE(blocked());
  Frames(6);
  EXPECT_TRUE(gate.carving());
  EXPECT_TRUE(blocked());

  o.transform.localPosition.x += 0.05f;  // within moveThreshold: still at rest
  Frames(1);
  EXPECT_TRUE(gate.carving());
  o.transform.localPosition.x -= 0.05f;

  // Swung open by 90 degrees over 0.75 s, as a door leaf turns.
  bool carvedWhileTurning = false;
  for (int f = 1; f <= 45; ++f) {
    o.transform.setLocalEulerAngles({0, 2.f * static_cast<float>(f), 0});
    Frames(1);
    // The first 2 degrees move its ends less than moveThreshold.
    if (f > 1) carvedWhileTurning = carvedWhileTurning || gate.carving();
  }
  EXPECT_FALSE(carvedWhileTurning);
  EXPECT_FALSE(blocked());
  Frames(27);
  EXPECT_FALSE(gate.carving());
  Frames(6);
  EXPECT_TRUE(gate.carving());  // at rest along the way: it carves, but no longer across it
  EXPECT_FALSE(blocked());

  // Swung back across the way: carved again only once still.
  o.transform.setLocalEulerAngles({0, 0, 0});
  Frames(1);
  EXPECT_FALSE(gate.carving());
  Frames(32);
  EXPECT_TRUE(blocked());
}

// A door panel turned by its object's yaw carves along its own long side, not a mirror of it.
TEST_F(NavObstacleTest, TurnedObstacleCarvesAlongItsOwnAxis) {
  Soup s;
  s.Floor({0, 0, 0}, 10, 10);
  Bake(s);
  Object& o = scene().Create("Panel");
  o.transform.localPosition = {0, 1, 0};
  o.transform.setLocalEulerAngles({0, 30, 0});
  o.AddComponent<NavMeshObstacle>().size = {4, 2, 0.1f};
  Frames(1);
  const Vec3 along = o.transform.right();  // the panel's long side in the world
  ASSERT_NEAR(along.y, 0.f, 1e-5f);
  const Vec3 mirrored{along.x, 0, -along.z};
  Vec3 hit;
  for (float d : {0.5f, 1.5f}) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(nav().SamplePosition(along * d, 0.05f, &hit));
    EXPECT_FALSE(nav().SamplePosition(-along * d, 0.05f, &hit));
  }
  // The mirror image of the panel is open floor.
  EXPECT_TRUE(nav().SamplePosition(mirrored * 1.5f, 0.05f, &hit));
  EXPECT_TRUE(nav().SamplePosition(-mirrored * 1.5f, 0.05f, &hit));
}

TEST_F(NavObstacleTest, CarvedBoxFollowsItsObject) {
  struct Case {
    const char* name;
    std::function<void(Object&)> change;
    bool blocked;
  };
  const Case cases[] = {
      {"across the way", [](Object&) {}, true},
      {"turned along the way",
       [](Object& o) {
         o.transform.setLocalEulerAngles({0, 90, 0});
       },
       false},
      {"turned a little",
       [](Object& o) {
         o.transform.setLocalEulerAngles({0, 10, 0});
       },
       true},
      {"lifted above head height", [](Object& o) { o.transform.localPosition.y = 3.5f; }, false},
      {"scaled down",
       [](Object& o) {
         o.transform.localScale = {0.25f, 1, 1};
       },
       false},
      {"moved out of the way", [](Object& o) { o.transform.localPosition.z = 3.8f; }, false},
      {"component disabled",
       [](Object& o) { o.GetComponent<NavMeshObstacle>()->setEnabled(false); }, false},
      {"object inactive", [](Object& o) { o.SetActive(false); }, false},
      {"object destroyed", [](Object& o) { o.scene().Destroy(o); }, false},
      {"mesh baked again", [this](Object&) { Bake(TwoWays()); }, true},
  };
  Bake(TwoWays());
  const float open = WestPath();
  EXPECT_LT(open, 6.5f);
  // An agents-only box closes the way to the agents just as a carved one does, and never to
  // a query over every area.
  for (bool agentsOnly : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (agentsOnly ? ", agents only" : ", carving"));
      NavMeshObstacle& gate = Gate(scene(), true, agentsOnly);
      Object& o = gate.object();
      const Ref<Object> alive(&o);
      Frames(1);
      ASSERT_GT(WestPath(), open + 5.f) << "gate did not close the way";
      EXPECT_NEAR(WestPath(NavAreas::All), agentsOnly ? open : WestPath(), 1e-3f);
      c.change(o);
      Frames(2);
      EXPECT_EQ(WestPath() > open + 5.f, c.blocked);
      EXPECT_EQ(WestPath(NavAreas::All) > open + 5.f, c.blocked && !agentsOnly);
      if (alive) scene().Destroy(*alive);
      Frames(1);
      ASSERT_NEAR(WestPath(), open, 1e-3f) << "the next case starts with the way open";
    }
  }
}

// The agents walk round an agents-only box exactly as round a carved one: the same paths
// between points all over the floor (some along the box, some into it), the same nearest
// ground for a point inside it, which a query over every area finds where it is. The points
// lie on the open floor, some of them inside the box.
TEST_F(NavObstacleTest, AgentsOnlyBoxGivesTheAgentsTheCarvedPaths) {
  Bake(TwoWays());
  std::vector<Vec3> points;
  for (float x = -5.5f; x <= 5.5f; x += 1.1f)
    for (float z = -4.5f; z <= 4.5f; z += 1.5f)
      if (Vec3 hit;
          nav().SamplePosition({x, 0, z}, 0.5f, &hit) && glm::distance(hit, Vec3(x, 0, z)) < 0.01f)
        points.push_back({x, 0, z});
  using Paths = std::vector<std::vector<Vec3>>;
  auto paths = [&](NavAreas areas) {
    Paths out;
    for (const Vec3& a : points)
      for (const Vec3& b : points) {
        std::vector<Vec3> corners;
        nav().CalculatePath(a, b, &corners, areas);
        out.push_back(corners);
      }
    return out;
  };
  auto expectSame = [](const Paths& want, const Paths& got) {
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(want[i].size(), got[i].size()) << "path " << i;
      for (size_t k = 0; k < want[i].size(); ++k)
        ASSERT_LT(glm::distance(want[i][k], got[i][k]), 0.02f) << "path " << i << " corner " << k;
    }
  };
  const Vec3 inside{-4.5f, 0, 0.1f};
  auto nearest = [&](NavAreas areas) {
    Vec3 hit{1e9f};
    nav().SamplePosition(inside, 1.f, &hit, areas);
    return hit;
  };

  NavMeshObstacle& gate = Gate(scene(), true);
  Frames(1);
  const Paths carved = paths(NavAreas::Agents);
  const Vec3 carvedNearest = nearest(NavAreas::Agents);
  EXPECT_GT(std::abs(carvedNearest.z), 0.5f);
  gate.setEnabled(false);
  gate.agentsOnly = true;
  gate.setEnabled(true);
  Frames(1);
  ASSERT_TRUE(gate.carving());
  expectSame(carved, paths(NavAreas::Agents));
  EXPECT_LT(glm::distance(nearest(NavAreas::Agents), carvedNearest), 0.02f);
  EXPECT_LT(glm::distance(nearest(NavAreas::All), inside), 0.02f);
}

// An agent under way when an agents-only box closes its way turns round to the other way and
// never sets foot in the box.
TEST_F(NavObstacleTest, AgentKeepsOutOfAnAgentsOnlyBox) {
  Bake(TwoWays());
  NavMeshObstacle& gate = Gate(scene(), false, true);
  NavMeshAgent& a = Agent({-1, 0, -3}, 3.5f, 0.3f);
  ASSERT_TRUE(a.SetDestination({-1, 0, 3}));
  Frames(10);
  gate.setEnabled(true);
  bool inBox = false;
  float maxX = -10.f;
  int frames = 0;
  for (; frames < 900 && a.remainingDistance() > a.stoppingDistance; ++frames) {
    Frames(1);
    const Vec3 p = a.transform().position();
    maxX = std::max(maxX, p.x);
    inBox = inBox || (std::abs(p.z) < 0.25f && p.x < -2.9f);
  }
  ASSERT_LT(frames, 900) << "never arrived";
  EXPECT_GT(maxX, 4.f);
  EXPECT_FALSE(inBox);
}

}  // namespace
}  // namespace lh
