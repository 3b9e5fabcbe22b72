// Agents among each other: they never hold one another up for good. Two rooms joined by a
// passage one agent wide (too narrow to pass side by side): walkers meeting in it get
// through, an idle agent in the way is walked through and left where it stood, and an agent
// standing on a walker's goal is not walked into. Among the pillars of the house-frame world,
// agents crossing each other's way steer round one another and the pillars and arrive.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/nav/HouseFrameWorld.hpp"
#include "tests/engine/nav/NavFixture.hpp"

namespace lh {
namespace {

using test::NavFixture;
using test::Soup;

// Rooms 4 x 4 m at x -6 and x 6, the passage between them 8 m long and 1.2 m wide: with the
// bake's 0.3 m margin 0.6 m of it is walkable, less than two 0.35 m agents side by side.
Soup Dumbbell() {
  Soup s;
  s.Floor({-6, 0, 0}, 4, 4);
  s.Floor({0, 0, 0}, 8.2f, 1.2f);
  s.Floor({6, 0, 0}, 4, 4);
  return s;
}

constexpr float kRadius = 0.35f;  // the chasers' radius

class NavCrowd : public NavFixture {
 protected:
  NavMeshAgent& Walker(Vec3 at, float speed) {
    NavMeshAgent& a = Agent(at, speed);
    a.radius = kRadius;
    a.acceleration = 14.f;
    return a;
  }
  static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
};

// Both walk to the far room; each arrives within the time its path takes plus a few seconds.
TEST_F(NavCrowd, WalkersMeetingHeadOnInAPassageBothGetThrough) {
  struct Case {
    const char* name;
    float speedA, speedB;
    Vec3 startB;  // A starts in the west room
  } cases[] = {
      {"chaser pace", 1.6f, 1.6f, {6, 0, 0}},
      {"slow", 0.6f, 0.6f, {6, 0, 0}},
      {"fast meets slow", 3.5f, 0.8f, {6, 0, 0}},
      {"met inside the passage", 1.6f, 1.6f, {2, 0, 0}},
  };
  Bake(Dumbbell());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent& a = Walker({-6, 0, 0.5f}, c.speedA);
    NavMeshAgent& b = Walker(c.startB, c.speedB);
    const Vec3 goalA{6, 0, -0.5f}, goalB{-6, 0, 0.5f};
    ASSERT_TRUE(a.SetDestination(goalA));
    ASSERT_TRUE(b.SetDestination(goalB));
    const float slowest = std::min(c.speedA, c.speedB);
    const int limit = static_cast<int>((14.f / slowest + 6.f) * 60.f);
    int arrivedA = -1, arrivedB = -1;
    bool passed = false;
    for (int f = 1; f <= limit && (arrivedA < 0 || arrivedB < 0); ++f) {
      Frames(1);
      passed = passed || a.isPassingThrough() || b.isPassingThrough();
      if (arrivedA < 0 && a.remainingDistance() < 0.05f) arrivedA = f;
      if (arrivedB < 0 && b.remainingDistance() < 0.05f) arrivedB = f;
    }
    EXPECT_GT(arrivedA, 0) << "A held at (" << a.transform().position().x << ","
                           << a.transform().position().z << ")";
    EXPECT_GT(arrivedB, 0) << "B held at (" << b.transform().position().x << ","
                           << b.transform().position().z << ")";
    EXPECT_TRUE(passed) << "got by without passing through: the passage is not narrow enough";
    // Back to normal once through: neither is left passing through others.
    Frames(6 * 60);
    EXPECT_FALSE(a.isPassingThrough());
    EXPECT_FALSE(b.isPassingThrough());
    EXPECT_LT(Flat(a.transform().position(), goalA), 0.1f);
    EXPECT_LT(Flat(b.transform().position(), goalB), 0.1f);
    scene().Destroy(a.object());
    scene().Destroy(b.object());
    Frames(1);
  }
}

// An agent without a path standing in the passage: the walker passes through it instead of
// shoving it down the passage ahead of itself.
TEST_F(NavCrowd, AnIdleAgentInThePassageIsWalkedThroughAndStaysPut) {
  Bake(Dumbbell());
  NavMeshAgent& idle = Walker({0, 0, 0}, 1.6f);
  Frames(2);
  const Vec3 stood = idle.transform().position();
  NavMeshAgent& a = Walker({-6, 0, 0}, 1.6f);
  ASSERT_TRUE(a.SetDestination({6, 0, 0}));
  float shoved = 0.f;
  int arrived = -1;
  for (int f = 1; f <= 20 * 60 && arrived < 0; ++f) {
    Frames(1);
    shoved = std::max(shoved, Flat(idle.transform().position(), stood));
    if (a.remainingDistance() < 0.05f) arrived = f;
  }
  EXPECT_GT(arrived, 0) << "held at (" << a.transform().position().x << ","
                        << a.transform().position().z << ")";
  EXPECT_LT(shoved, 0.3f) << "the idle agent was pushed along";
}

// Its goal taken by an agent standing on it, a walker stops beside it and stays there: it is
// not let into the other agent, now or later (no passing through to a goal that is taken).
TEST_F(NavCrowd, AWalkerWhoseGoalIsTakenStopsBesideTheAgentOnIt) {
  Bake(Dumbbell());
  const Vec3 goal{6, 0, 0};
  NavMeshAgent& parked = Walker(goal, 1.6f);
  NavMeshAgent& a = Walker({-6, 0, 0}, 1.6f);
  ASSERT_TRUE(a.SetDestination(goal));
  Frames(12 * 60);  // there and waiting
  float nearest = 9.f;
  bool passed = false;
  for (int f = 0; f < 10 * 60; ++f) {
    Frames(1);
    nearest = std::min(nearest, Flat(a.transform().position(), parked.transform().position()));
    passed = passed || a.isPassingThrough() || parked.isPassingThrough();
  }
  EXPECT_LT(Flat(a.transform().position(), goal), 2.5f) << "did not come to its goal";
  EXPECT_GT(nearest, 2.f * kRadius - 0.1f) << "walked into the agent on its goal";
  EXPECT_FALSE(passed);
}

// Two pairs swap ends, one pair along a lane between pillar rows and one across it, so all four
// meet near the middle among pillars and crates: each steers round the others (and, while it
// does, round the walls it has gathered) and arrives in little more than its path's time.
TEST_F(NavCrowd, AgentsCrossingAmongPillarsSteerRoundEachOtherAndArrive) {
  Bake(test::HouseFrameSoup());
  const float lane = test::GridZ(5) + 1.25f, street = test::GridX(7) + 1.25f;
  struct Walk {
    Vec3 from, to;
  } walks[] = {
      {{street - 8.f, 0, lane}, {street + 8.f, 0, lane}},
      {{street + 8.f, 0, lane}, {street - 8.f, 0, lane}},
      {{street, 0, lane - 7.5f}, {street, 0, lane + 7.5f}},
      {{street, 0, lane + 7.5f}, {street, 0, lane - 7.5f}},
  };
  std::vector<NavMeshAgent*> agents;
  for (const Walk& w : walks) agents.push_back(&Walker(w.from, 1.6f));
  Frames(1);
  for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(walks[i].to));
  std::vector<int> arrived(agents.size(), -1);
  float nearest = 9.f;
  for (int f = 1; f <= 20 * 60; ++f) {
    Frames(1);
    for (size_t i = 0; i < agents.size(); ++i) {
      if (arrived[i] < 0 && agents[i]->remainingDistance() < 0.05f) arrived[i] = f;
      for (size_t j = i + 1; j < agents.size(); ++j)
        if (!agents[i]->isPassingThrough() && !agents[j]->isPassingThrough())
          nearest = std::min(
              nearest, Flat(agents[i]->transform().position(), agents[j]->transform().position()));
    }
  }
  for (size_t i = 0; i < agents.size(); ++i) {
    // 16 m (15 m across) at 1.6 m/s is 10 s; a detour round the others costs a few more.
    EXPECT_GT(arrived[i], 0) << "agent " << i << " held at (" << agents[i]->transform().position().x
                             << "," << agents[i]->transform().position().z << ")";
    EXPECT_LT(arrived[i], 15 * 60) << "agent " << i;
    EXPECT_LT(Flat(agents[i]->transform().position(), walks[i].to), 0.1f) << "agent " << i;
  }
  EXPECT_GT(nearest, 2.f * kRadius - 0.1f) << "agents walked into each other";
  EXPECT_LT(nearest, 1.5f) << "they never met: nothing was steered round";
}

}  // namespace
}  // namespace lh
