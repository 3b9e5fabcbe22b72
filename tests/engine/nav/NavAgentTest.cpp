// Path agents: walking around walls, arriving within the stopping distance, standing still
// when told to, following their object when the game moves it, and a patrol through a door.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Registry.hpp"
#include "tests/engine/nav/NavFixture.hpp"

namespace lh {
namespace {

using test::NavFixture;
using test::Soup;

// 10 x 10 room split by a wall along z = 0 from x = -5 to x = 3; the way round is at x > 3.
Soup WallRoom() {
  Soup s;
  s.Floor({0, 0, 0}, 10, 10);
  s.Box({-1, 1, 0}, {8, 2, 0.2f});
  return s;
}

TEST_F(NavFixture, AgentWalksAroundAWallAndStopsWithinItsStoppingDistance) {
  Bake(WallRoom());
  NavMeshAgent& a = Agent({-3, 0, -3}, 3.5f, 0.5f);
  const Vec3 goal{-3, 0, 3};
  ASSERT_TRUE(a.isOnNavMesh());
  ASSERT_TRUE(a.SetDestination(goal));

  // The path distance, not the straight 6 m: round the wall end at x = 3.
  std::vector<Vec3> corners;
  ASSERT_TRUE(nav().CalculatePath({-3, 0, -3}, goal, &corners));
  const float pathLen = NavMesh::PathLength(corners);
  EXPECT_GT(pathLen, 12.f);
  EXPECT_NEAR(a.remainingDistance(), pathLen, 0.05f);
  // Scenarios read the same value by name.
  const ClassInfo* info = Registry::instance().find("NavMeshAgent");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->fields.count("remainingDistance"));
  EXPECT_FLOAT_EQ(std::get<float>(info->fields.at("remainingDistance").get(a)),
                  a.remainingDistance());

  float maxX = -10.f, facing = -1.f;
  float last = a.remainingDistance();
  bool shrinking = true;
  int arrived = -1;
  for (int f = 1; f <= 600 && arrived < 0; ++f) {
    Frames(1);
    const Vec3 p = a.transform().position();
    maxX = std::max(maxX, p.x);
    const Vec3 v = a.velocity();
    if (f == 60 && glm::length(v) > 1.f)
      facing = glm::dot(a.transform().forward(), glm::normalize(Vec3(v.x, 0, v.z)));
    const float rem = a.remainingDistance();
    shrinking = shrinking && rem <= last + 1e-3f;
    last = rem;
    if (rem <= a.stoppingDistance) arrived = f;
  }
  ASSERT_GT(arrived, 0) << "never arrived";
  EXPECT_TRUE(shrinking) << "remaining distance grew while walking";
  EXPECT_GT(maxX, 3.f) << "went through the wall instead of around it";
  EXPECT_GT(facing, 0.9f) << "object did not turn toward its velocity";
  // Walked the path at about its speed (accelerating and braking aside).
  EXPECT_LT(arrived / 60.f, pathLen / 3.5f + 1.f);

  // It brakes there and stays.
  Frames(60);
  const Vec3 end = a.transform().position();
  EXPECT_LE(glm::distance(Vec3(end.x, 0, end.z), goal), 0.5f + 0.05f);
  EXPECT_LT(glm::length(a.velocity()), 0.05f);
  EXPECT_LE(a.remainingDistance(), a.stoppingDistance);
}

TEST_F(NavFixture, AgentWithoutStoppingDistanceReachesTheExactPoint) {
  Bake(WallRoom());
  NavMeshAgent& a = Agent({-3, 0, -3});
  ASSERT_TRUE(a.SetDestination({2, 0, -2}));
  ASSERT_GT(WalkUntilArrived(a, 300), 0);
  EXPECT_EQ(a.remainingDistance(), 0.f);
  EXPECT_LT(glm::distance(a.transform().position(), Vec3(2, 0, -2)), 0.02f);
}

// Every way of holding an agent still: it keeps its object where it is.
TEST_F(NavFixture, HeldAgentsDoNotMove) {
  struct Case {
    const char* name;
    void (*hold)(NavMeshAgent&, Engine&);
    int settle;  // frames allowed for braking
  };
  const Case cases[] = {
      {"disabled", [](NavMeshAgent& a, Engine&) { a.setEnabled(false); }, 0},
      {"object inactive", [](NavMeshAgent& a, Engine&) { a.object().SetActive(false); }, 0},
      {"time scale 0", [](NavMeshAgent&, Engine& e) { e.setTimeScale(0.f); }, 0},
      {"isStopped", [](NavMeshAgent& a, Engine&) { a.isStopped = true; }, 30},
      {"speed 0", [](NavMeshAgent& a, Engine&) { a.speed = 0.f; }, 30},
  };
  Bake(WallRoom());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.setTimeScale(1.f);
    NavMeshAgent& a = Agent({-3, 0, -3});
    ASSERT_TRUE(a.SetDestination({4, 0, 3}));
    Frames(20);
    const Vec3 before = a.transform().position();
    ASSERT_GT(glm::distance(before, Vec3(-3, 0, -3)), 0.5f) << "did not start walking";
    c.hold(a, engine);
    Frames(c.settle);
    const Vec3 held = a.transform().position();
    EXPECT_LT(glm::distance(held, before), 0.5f);
    Frames(90);
    EXPECT_EQ(a.transform().position(), held);
    scene().Destroy(a.object());
    Frames(1);
  }
}

TEST_F(NavFixture, DisabledAgentRestartsFromWhereTheGamePutsIt) {
  Bake(WallRoom());
  NavMeshAgent& a = Agent({-3, 0, -3});
  ASSERT_TRUE(a.SetDestination({-3, 0, 3}));
  Frames(30);
  a.setEnabled(false);
  EXPECT_FALSE(a.isOnNavMesh());
  EXPECT_FALSE(a.SetDestination({0, 0, -4}));  // ignored while disabled
  // Moved while off: enabling places it there, with no path.
  a.transform().localPosition = {4, 0, 4};
  a.setEnabled(true);
  EXPECT_TRUE(a.isOnNavMesh());
  EXPECT_FALSE(a.hasPath());
  Frames(30);
  EXPECT_LT(glm::distance(a.transform().position(), Vec3(4, 0, 4)), 0.05f);
  // And it walks from there.
  ASSERT_TRUE(a.SetDestination({4, 0, 1}));
  ASSERT_GT(WalkUntilArrived(a, 240), 0);
  EXPECT_LT(glm::distance(a.transform().position(), Vec3(4, 0, 1)), 0.05f);
}

TEST_F(NavFixture, EnabledAgentFollowsItsObjectWhenTheGameMovesIt) {
  Bake(WallRoom());
  NavMeshAgent& a = Agent({-3, 0, -3});
  const Vec3 goal{-3, 0, 3};
  ASSERT_TRUE(a.SetDestination(goal));
  Frames(20);
  // Placed beside the goal, on the far side of the wall: no walk back, and the remaining
  // distance is from the new place.
  a.transform().localPosition = {-1, 0, 3};
  Frames(1);
  EXPECT_LT(glm::distance(a.transform().position(), Vec3(-1, 0, 3)), 0.2f);
  EXPECT_LT(a.remainingDistance(), 2.1f);
  ASSERT_GT(WalkUntilArrived(a, 120), 0);
  EXPECT_LT(glm::distance(a.transform().position(), goal), 0.05f);
}

// Small moves by the game (a push, a body settling) keep the agent's path and speed; only
// sideways moves count, and the agent goes on from where it was put.
TEST_F(NavFixture, NudgedAgentKeepsWalking) {
  struct Case {
    const char* name;
    Vec3 offset;
  } cases[] = {{"sideways 0.3 m", {0.3f, 0, 0}},
               {"down 0.05 m", {0, -0.05f, 0}},
               {"back 0.5 m", {0, 0, -0.5f}}};
  Bake(WallRoom());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent& a = Agent({4, 0, -4});
    ASSERT_TRUE(a.SetDestination({4, 0, 4}));
    Frames(40);
    ASSERT_GT(glm::length(a.velocity()), 3.f);
    const Vec3 put = a.transform().position() + c.offset;
    a.transform().localPosition = put;
    Frames(1);
    EXPECT_GT(glm::length(a.velocity()), 3.f) << "speed lost";
    EXPECT_TRUE(a.hasPath());
    const Vec3 p = a.transform().position();
    EXPECT_LT(glm::distance(Vec3(p.x, 0, p.z), Vec3(put.x, 0, put.z)), 0.1f);
    EXPECT_LT(std::abs(p.y), 0.01f) << "height comes from the mesh";
    ASSERT_GT(WalkUntilArrived(a, 240), 0);
    scene().Destroy(a.object());
    Frames(1);
  }
}

TEST_F(NavFixture, BakeKeepsAgentsOffSolidsAndClearOfWalls) {
  Soup s;
  s.Floor({0, 0, 0}, 8, 8);
  s.Box({0, 1.5f, 0}, {0.5f, 3, 0.5f});     // pillar
  s.Box({2, 0.3f, 2}, {0.6f, 0.6f, 0.6f});  // crate: too high to climb, too small to stand on
  s.Box({-2, 0.2f, 2}, {2, 0.2f, 2});       // low step: climbable, walkable top
  Bake(s);
  Vec3 hit;
  struct Probe {
    const char* name;
    Vec3 at;
    float radius;
    bool walkable;
  } probes[] = {
      {"open floor", {-2, 0, -2}, 0.1f, true},
      {"pillar centre", {0, 0, 0}, 0.4f, false},  // pillar half width + agent radius = 0.55
      {"beside pillar", {0.7f, 0, 0}, 0.1f, true},
      {"crate top", {2, 0.6f, 2}, 0.3f, false},
      {"step top", {-2, 0.3f, 2}, 0.15f, true},
      {"near outer edge", {3.9f, 0, 0}, 0.15f, false},  // within the radius of the edge
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(nav().SamplePosition(p.at, p.radius, &hit), p.walkable);
  }
  EXPECT_GT(nav().tileCount(), 0);
  // An agent asked onto the crate stops next to it.
  NavMeshAgent& a = Agent({-2, 0, -2});
  ASSERT_TRUE(a.SetDestination({2, 0.6f, 2}));
  ASSERT_GT(WalkUntilArrived(a, 400), 0);
  const Vec3 p = a.transform().position();
  EXPECT_LT(p.y, 0.1f);
  EXPECT_GT(std::max(std::abs(p.x - 2), std::abs(p.z - 2)), 0.55f);
}

TEST_F(NavFixture, GapsAreOpenExactlyWhenAnAgentFitsThrough) {
  struct Case {
    float width, offset;
    bool open;
  } cases[] = {
      {0.9f, 0.f, true},  {0.9f, 0.037f, true}, {0.9f, 0.071f, true},  // narrow door
      {0.5f, 0.f, false}, {0.5f, 0.05f, false},                        // under 2 x radius
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.width << " at " << c.offset);
    Soup s;
    s.Floor({0, 0, 0}, 6, 6);
    const float lo = c.offset - c.width / 2, hi = c.offset + c.width / 2;
    s.Box({0, 1, (-3 + lo) / 2}, {0.2f, 2, lo + 3});
    s.Box({0, 1, (3 + hi) / 2}, {0.2f, 2, 3 - hi});
    Bake(s);
    EXPECT_EQ(nav().CalculatePath({-2, 0, 0}, {2, 0, 0}, nullptr), c.open);
  }
}

TEST_F(NavFixture, NothingToBakeLeavesAgentsOffTheMesh) {
  Soup wallsOnly;
  wallsOnly.Box({0, 1, 0}, {0.2f, 2, 4});  // nothing wide enough to stand on
  EXPECT_FALSE(nav().Bake(wallsOnly.verts, wallsOnly.indices));
  EXPECT_FALSE(nav().baked());
  EXPECT_FALSE(nav().Bake({}, {}));
  NavMeshAgent& a = Agent({0, 0, 0});
  EXPECT_FALSE(a.isOnNavMesh());
  Frames(10);
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.remainingDistance(), 0.f);
  EXPECT_EQ(a.transform().position(), Vec3(0, 0, 0));
  // A bake later places it.
  Bake(WallRoom());
  EXPECT_TRUE(a.isOnNavMesh());
  EXPECT_TRUE(a.SetDestination({3, 0, 3}));
}

// Two rooms joined by a door gap; a patrol walks a loop of points in both rooms.
class Patrol : public Component {
 public:
  std::vector<Vec3> points;
  std::vector<int> reached;   // point numbers in the order reached
  std::vector<float> missBy;  // straight distance to the point when it counted as reached
  int next = 0;
  void Update() override {
    auto* a = object().GetComponent<NavMeshAgent>();
    a->SetDestination(points[static_cast<size_t>(next)]);
    if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance) {
      reached.push_back(next);
      missBy.push_back(glm::distance(transform().position(), points[static_cast<size_t>(next)]));
      next = (next + 1) % static_cast<int>(points.size());
    }
  }
};

TEST_F(NavFixture, HeadlessPatrolVisitsEveryPointThroughTheDoor) {
  Soup s;
  s.Floor({0, 0, 0}, 12, 6);
  s.Box({0, 1, -1.9f}, {0.2f, 2, 2.2f});  // dividing wall with a 1.4 m door gap at z -0.8..0.6
  s.Box({0, 1, 1.8f}, {0.2f, 2, 2.4f});
  s.Box({0, 2.2f, 0}, {0.2f, 0.4f, 6});  // lintel above the door
  Bake(s);

  NavMeshAgent& a = Agent({-4, 0, -2}, 3.f, 0.4f);
  auto& p = a.object().AddComponent<Patrol>();
  p.points = {{-4, 0, 2}, {4, 0, 2}, {4, 0, -2}, {-4, 0, -2}};
  for (int i = 0; i < 60 * 40 && p.reached.size() < 8; ++i) Frames(1);

  ASSERT_GE(p.reached.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(p.reached[i], static_cast<int>(i % 4)) << "visit " << i;
    EXPECT_LE(p.missBy[i], 0.4f + 0.1f) << "visit " << i;
  }
}

// The same run twice gives the same positions bit for bit (bakes run on worker threads).
TEST(NavDeterminism, RepeatedRunsMatchExactly) {
  auto run = [] {
    Engine engine{5};
    engine.AddScene(0, "nav", [](Scene&) {});
    engine.LoadScene(0);
    Scene& scene = *engine.scene();
    Soup s = WallRoom();
    s.Box({3, 0.5f, 3}, {0.6f, 1, 0.6f});
    EXPECT_TRUE(scene.system<NavMesh>().Bake(s.verts, s.indices));
    std::vector<Vec3> track;
    std::vector<NavMeshAgent*> agents;
    const Vec3 starts[] = {{-3, 0, -3}, {-2, 0, -3}, {4, 0, 4}};
    const Vec3 goals[] = {{-3, 0, 3}, {4, 0, 4}, {-2, 0, -3}};
    for (int i = 0; i < 3; ++i) {
      Object& o = scene.Create("A" + std::to_string(i));
      o.transform.localPosition = starts[i];
      auto& a = o.AddComponent<NavMeshAgent>();
      a.SetDestination(goals[i]);
      agents.push_back(&a);
    }
    for (int f = 0; f < 240; ++f) {
      engine.Frame(1.f / 60.f);
      for (auto* a : agents) track.push_back(a->transform().position());
    }
    return track;
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
}

}  // namespace
}  // namespace lh
