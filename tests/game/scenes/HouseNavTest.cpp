// The house's navigation mesh as the chasers use it, and the player's mover against the
// fixtures that must stop him.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/CharacterController.hpp"
#include "game/interaction/Door.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseNavTest : public HouseGame {
 protected:
  HouseNavTest() : HouseGame(House::Fresh()) {}
  NavMesh& nav() { return scene().system<NavMesh>(); }
  // True when a complete path runs from a to b and ends within 0.6 m of b (horizontally).
  // Through the doorway itself, not round by another door: the path is short.
  bool ReachesDirectly(Vec3 a, Vec3 b) {
    nav().UpdateObstacles();
    std::vector<Vec3> corners;
    const bool ok = nav().CalculatePath(a, b, &corners);
    if (ok && NavMesh::PathLength(corners) < 3.f) return true;
    ADD_FAILURE() << "path " << ok << " of " << NavMesh::PathLength(corners) << " m from (" << a.x
                  << "," << a.z << ") to (" << b.x << "," << b.z << ")";
    return false;
  }
  bool Reaches(Vec3 a, Vec3 b) {
    nav().UpdateObstacles();
    std::vector<Vec3> corners;
    if (!nav().CalculatePath(a, b, &corners) || corners.empty()) return false;
    const Vec3 end = corners.back();
    return std::hypot(end.x - b.x, end.z - b.z) < 0.6f && std::fabs(end.y - b.y) < 1.f;
  }
  Vec3 At(const std::string& name) { return Get(name).transform.position(); }
  void SetObstacle(const std::string& name, bool on) {
    Get(name).GetComponent<NavMeshObstacle>()->setEnabled(on);
  }
  // Door n's frame as it hangs closed, and its leaf's pose swung open (doors 4 and 10 swing
  // the other way).
  struct Doorway {
    Quat closed, open;
    Vec3 hinge, normal, mid;  // the hinge, the doorway's facing, its middle
  };
  Doorway DoorwayOf(int n) {
    const Object& door = Get("Door" + std::to_string(n));
    Doorway d;
    d.closed = door.transform.rotation();
    d.open = d.closed * Euler(0.f, n == 4 || n == 10 ? 100.f : -100.f, 0.f);
    d.hinge = door.transform.position();
    d.normal = d.closed * Vec3(0.f, 0.f, 1.f);
    d.mid = d.hinge + d.closed * Vec3(0.6f, 0.f, 0.f);
    return d;
  }
  // A path agent built like the chasers' (Vorla's radius, acceleration and turning) walking at
  // speed m/s, standing at `at`.
  NavMeshAgent& ChaserLikeWalker(Vec3 at, float speed) {
    const NavMeshAgent& chaser = *Get("Vorla").GetComponent<NavMeshAgent>();
    Object& o = scene().Create("Walker");
    o.transform.setPosition(at);
    auto& a = o.AddComponent<NavMeshAgent>();
    a.radius = chaser.radius;
    a.acceleration = chaser.acceleration;
    a.angularSpeed = chaser.angularSpeed;
    a.speed = speed;
    return a;
  }
};

TEST_F(HouseNavTest, ChasersReachEveryRoutePointBothBedroomsAndTheBasement) {
  ASSERT_TRUE(nav().baked());
  const char* starts[] = {"RespawnPointVorla", "RespawnPointTobrek", "RespawnPointNOS"};
  std::vector<std::string> targets = {"PlayerStartPosition", "nav8", "nav5"};
  for (int i = 1; i <= 9; ++i) targets.push_back("nav" + std::to_string(i));
  for (const char* from : starts)
    for (const std::string& to : targets)
      EXPECT_TRUE(Reaches(At(from), At(to))) << from << " -> " << to;
}

TEST_F(HouseNavTest, AnOpenedDoorKeepsItsOwnDoorwayOpen) {
  Frames(2);  // the doors' own start
  // The chasers leave the house, and a door one of them opened in passing shuts again.
  for (const char* chaser : {"Vorla", "Tobrek", "NOS", "Quilleth"}) Get(chaser).SetActive(false);
  for (int n = 1; n <= 12; ++n)
    if (auto* d = Get("Door" + std::to_string(n)).GetComponent<game::Door>(); d && d->doorOpen)
      d->PlayAnimationDoor();
  Frames(60);
  for (int n = 1; n <= 12; ++n) {
    Object& door = Get("Door" + std::to_string(n));
    // Either side of the doorway's middle, taken with the door closed.
    const Quat r = door.transform.rotation();
    const Vec3 mid = door.transform.position() + r * Vec3(0.6f, 0.f, 0.f);
    const Vec3 normal = r * Vec3(0.f, 0.f, 1.f);
    const Vec3 a = mid + normal * 0.9f, b = mid - normal * 0.9f;
    ASSERT_TRUE(ReachesDirectly(a, b)) << "door " << n << " closed";
    door.GetComponent<Animator>()->Play("Open", 0, 0.f);
    SetObstacle(door.name, true);
    Frames(90);  // the swing, then the leaf's rest before it carves
    EXPECT_TRUE(Get(door.name).GetComponent<NavMeshObstacle>()->carving()) << "door " << n;
    EXPECT_TRUE(ReachesDirectly(a, b)) << "door " << n << " open";
  }
}

// A chaser standing by a door when the player opens it (the door's own toggle switches its
// obstacle on) is never shut in: from beside the open leaf, on either side of it, near the
// hinge or out at its end, it still walks through the doorway to the far room, even when its
// own door sensor swings the leaf again as it reaches the doorway. At every chase speed the
// difficulties give (Easy 1.5 ... Nightmare 7 m/s): the faster it runs, the more of the
// swing it meets in the doorway.
TEST_F(HouseNavTest, AChaserBesideADoorThePlayerOpensIsNeverShutIn) {
  struct Walk {
    int door;
    Vec3 start, goal, mid;
    Object* agent = nullptr;
    bool swept = false;   // reached the doorway, and the leaf swung again
    float atSweep = 0.f;  // m from the goal then
    float back = 0.f;     // m farthest back from there afterwards, away from the goal
  };
  // Every standing spot beside an open leaf, with the point 1.5 m through the doorway.
  std::vector<Walk> spots;
  for (int n = 1; n <= 12; ++n) {
    const auto [closed, open, hinge, normal, mid] = DoorwayOf(n);
    for (float along : {0.3f, 0.95f})
      for (float beside : {0.3f, -0.3f}) {
        const Vec3 start = hinge + open * Vec3(along, 0.f, beside);
        const float side = glm::dot(start - mid, normal) > 0.f ? 1.f : -1.f;
        std::vector<Vec3> corners;
        nav().UpdateObstacles();
        if (!nav().CalculatePath(start, mid - normal * (side * 1.5f), &corners)) continue;
        if (corners.empty() || glm::distance(corners.front(), start) > 0.15f) continue;
        spots.push_back({n, start, corners.back(), mid});
      }
  }
  ASSERT_GT(spots.size(), 24u);
  constexpr float kTolerance = 0.5f;  // m from the goal that counts as there
  // The chasers' own patrols would stand in the way: past the opening (which starts their
  // agents) they leave the house.
  Frames(540);
  for (const char* chaser : {"Vorla", "Tobrek", "NOS", "Quilleth"}) Get(chaser).SetActive(false);
  for (float speed : {1.5f, 2.f, 3.5f, 5.f, 7.f}) {
    SCOPED_TRACE(testing::Message() << speed << " m/s");
    // Time for the way round the open leaf, whatever the speed.
    const int frames = std::max(360, static_cast<int>(12.f / speed * 60.f));
    int held = 0;
    // Walkers that could meet in a corridor go in different batches.
    std::vector<Walk> left = spots;
    while (!left.empty()) {
      std::vector<Walk> batch, rest;
      for (const Walk& w : left) {
        bool apart = true;
        for (const Walk& b : batch)
          apart = apart && glm::distance(b.start, w.start) > 8.f && b.door != w.door;
        (apart ? batch : rest).push_back(w);
      }
      left = rest;
      for (Walk& w : batch) w.agent = &ChaserLikeWalker(w.start, speed).object();
      Frames(2);
      for (Walk& w : batch) {
        Get("Door" + std::to_string(w.door)).GetComponent<game::Door>()->PlayAnimationDoor();
        w.agent->GetComponent<NavMeshAgent>()->SetDestination(w.goal);
      }
      // A chaser reaching the doorway opens the door again from its start (its door sensor
      // does, even when the door is open): the leaf sweeps back across the doorway.
      bool settled = false;  // every walker standing at its goal
      for (int f = 0; f < frames && !settled; ++f) {
        settled = true;
        for (Walk& w : batch) {
          const Vec3 at = w.agent->transform.position();
          const float off = std::hypot(at.x - w.goal.x, at.z - w.goal.z);
          settled = settled && off < kTolerance &&
                    glm::length(w.agent->GetComponent<NavMeshAgent>()->velocity()) < 0.05f;
          if (!w.swept && std::hypot(at.x - w.mid.x, at.z - w.mid.z) < 0.4f) {
            w.swept = true;
            w.atSweep = off;
            Get("Door" + std::to_string(w.door)).GetComponent<Animator>()->PlayFromStart("Open");
          }
          if (w.swept) w.back = std::max(w.back, off - w.atSweep);
        }
        Frames(1);
      }
      for (Walk& w : batch) {
        // From the doorway it runs on: turned back behind the leaf, it would first go a metre
        // and more away from its goal to get round it.
        const Vec3 at = w.agent->transform.position();
        const float off = std::hypot(at.x - w.goal.x, at.z - w.goal.z);
        if (off >= kTolerance || w.back > 0.5f) {
          ++held;
          ADD_FAILURE() << "door " << w.door << ": from (" << w.start.x << "," << w.start.z
                        << "), turned " << w.back << " m back at the doorway, ends at (" << at.x
                        << "," << at.z << "), " << off << " m from its goal";
        }
        Get("Door" + std::to_string(w.door)).GetComponent<game::Door>()->PlayAnimationDoor();
        scene().Destroy(*w.agent);
      }
      Frames(45);  // closed again, obstacles off
    }
    EXPECT_EQ(held, 0) << "walkers held of " << spots.size();
  }
}

// Paths round an open leaf keep the mesh's margin from all of it, its free end included: the
// leaf's obstacle must cover the leaf as it stands open, or paths (a chaser's, the player's
// walk) cut across its end.
TEST_F(HouseNavTest, PathsRoundAnOpenLeafKeepClearOfIt) {
  auto flatDistance = [](Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 P{p.x, p.z}, A{a.x, a.z}, ab = Vec2{b.x, b.z} - A;
    const float t = std::clamp(glm::dot(P - A, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(P - (A + ab * t));
  };
  Frames(2);
  for (const char* chaser : {"Vorla", "Tobrek", "NOS", "Quilleth"}) Get(chaser).SetActive(false);
  for (int n = 1; n <= 12; ++n) {
    Object& door = Get("Door" + std::to_string(n));
    const auto [closed, open, hinge, normal, mid] = DoorwayOf(n);
    auto* toggle = door.GetComponent<game::Door>();
    if (!toggle->doorOpen) toggle->PlayAnimationDoor();
    Frames(90);  // swung open and at rest: carving
    ASSERT_TRUE(door.GetComponent<NavMeshObstacle>()->carving()) << "door " << n;
    const Vec3 end = hinge + open * Vec3(1.14f, 0.f, 0.f);  // the leaf is 1.14 m wide
    int paths = 0;
    // From either face of the leaf to points across the far room, straight ahead and aside.
    for (float beside : {0.5f, -0.5f})
      for (float along : {0.5f, 0.9f}) {
        const Vec3 from = hinge + open * Vec3(along, 0.f, beside);
        const float side = glm::dot(from - mid, normal) > 0.f ? 1.f : -1.f;
        for (float aside : {-1.f, 0.f, 1.f}) {
          const Vec3 to = mid - normal * (side * 1.5f) + closed * Vec3(aside, 0.f, 0.f);
          std::vector<Vec3> c;
          if (!nav().CalculatePath(from, to, &c) || c.empty() ||
              glm::distance(c.front(), from) > 0.15f)
            continue;
          ++paths;
          float nearest = 9.f;
          for (size_t i = 0; i + 1 < c.size(); ++i)
            for (int k = 0; k <= 20; ++k)
              nearest =
                  std::min(nearest, flatDistance(glm::mix(c[i], c[i + 1], k / 20.f), hinge, end));
          // The bake's 0.3 m, less what its 0.1 m cells and outline simplification give away.
          EXPECT_GT(nearest, 0.25f) << "door " << n << " from (" << from.x << "," << from.z
                                    << ") to (" << to.x << "," << to.z << ")";
        }
      }
    EXPECT_GE(paths, 3) << "door " << n;
    toggle->PlayAnimationDoor();
    Frames(60);
  }
}

// The hall ramp is the only way between the floors and one chaser wide: two chasers meeting
// on it head-on, one going down from the landing to the living room, one coming up from the
// front door to the study, both get where they are going (they stood facing each other for
// the rest of the day). Met on the ramp's middle, and at its top as the second one arrives.
TEST_F(HouseNavTest, TwoChasersMeetingOnTheHallRampBothGetThrough) {
  Frames(540);  // past the opening; the chasers' own patrols leave the house
  for (const char* chaser : {"Vorla", "Tobrek", "NOS", "Quilleth"}) Get(chaser).SetActive(false);
  const NavMeshAgent& chaser = *Get("Vorla").GetComponent<NavMeshAgent>();
  const Vec3 landing{0.4f, 3.f, 3.5f};
  const Vec3 down = At("nav2"), upFrom{0.f, 0.f, -5.8f}, up = At("nav9");
  struct Start {
    const char* meet;
    int first, delay;  // the walker that sets off first, frames before the other follows
  } starts[] = {{"mid-ramp", 0, 0}, {"at the top", 1, 330}};
  for (const Start& st : starts) {
    SCOPED_TRACE(st.meet);
    struct Walk {
      Vec3 from, to;
      Object* o = nullptr;
      float limit = 0.f;  // s
      float arrived = -1.f;
    } walks[] = {{landing, down}, {upFrom, up}};
    for (Walk& w : walks) {
      std::vector<Vec3> corners;
      ASSERT_TRUE(nav().CalculatePath(w.from, w.to, &corners));
      w.limit = NavMesh::PathLength(corners) / chaser.speed + 8.f;
      w.o = &ChaserLikeWalker(w.from, 1.6f).object();  // Easy's patrol pace
    }
    Frames(2);
    walks[st.first].o->GetComponent<NavMeshAgent>()->SetDestination(walks[st.first].to);
    Frames(st.delay);
    walks[1 - st.first].o->GetComponent<NavMeshAgent>()->SetDestination(walks[1 - st.first].to);
    for (int f = 0; f < 40 * 60; ++f) {
      Frames(1);
      bool all = true;
      for (Walk& w : walks) {
        const Vec3 at = w.o->transform.position();
        if (w.arrived < 0.f && std::hypot(at.x - w.to.x, at.z - w.to.z) < 0.3f &&
            std::fabs(at.y - w.to.y) < 0.5f)
          w.arrived = static_cast<float>(f) / 60.f;
        all = all && w.arrived >= 0.f;
      }
      if (all) break;
    }
    for (Walk& w : walks) {
      const Vec3 at = w.o->transform.position();
      EXPECT_GE(w.arrived, 0.f) << "to (" << w.to.x << "," << w.to.y << "," << w.to.z
                                << ") held at (" << at.x << "," << at.y << "," << at.z << ")";
      EXPECT_LT(w.arrived, w.limit);
      scene().Destroy(*w.o);
    }
    Frames(1);
  }
}

// The back stair joins the floors far from the hall ramp: a chaser's agent climbs it from the
// corridor by door 4 to the study and comes down again, at a patrol's walk and at the fastest
// chase, on the stair itself (not round by the hall).
TEST_F(HouseNavTest, AChaserClimbsTheBackStairAndComesDownIt) {
  Frames(540);  // past the opening; the chasers' own patrols leave the house
  for (const char* chaser : {"Vorla", "Tobrek", "NOS", "Quilleth"}) Get(chaser).SetActive(false);
  const Vec3 corridor{9.3f, 0.f, -1.f}, study{7.4f, 3.f, 6.3f};
  const Vec3 stairMiddle{9.3f, 1.5f, 3.5f};
  for (float speed : {1.6f, 7.f})
    for (bool up : {true, false}) {
      SCOPED_TRACE(testing::Message() << speed << " m/s " << (up ? "up" : "down"));
      const Vec3 from = up ? corridor : study, to = up ? study : corridor;
      Object& w = ChaserLikeWalker(from, speed).object();
      Frames(2);
      w.GetComponent<NavMeshAgent>()->SetDestination(to);
      bool onStair = false, arrived = false;
      for (int f = 0; f < 25 * 60 && !arrived; ++f) {
        Frames(1);
        const Vec3 at = w.transform.position();
        onStair = onStair || (std::hypot(at.x - stairMiddle.x, at.z - stairMiddle.z) < 0.6f &&
                              std::fabs(at.y - stairMiddle.y) < 0.6f);
        arrived = std::hypot(at.x - to.x, at.z - to.z) < 0.4f && std::fabs(at.y - to.y) < 0.3f;
      }
      const Vec3 at = w.transform.position();
      EXPECT_TRUE(arrived) << "held at (" << at.x << "," << at.y << "," << at.z << ")";
      EXPECT_TRUE(onStair);
      scene().Destroy(w);
      Frames(1);
    }
}

TEST_F(HouseNavTest, ObsAndNavvKeepChasersOutUntilDisabled) {
  const Vec3 kitchen = At("RespawnPointTobrek");
  const Vec3 behindPlanks{11.f, 0.f, -1.f};
  const Vec3 carBay{16.3f, 0.f, -4.f};
  const Vec3 pastBlocker{17.6f, 0.f, -4.f};
  EXPECT_FALSE(Reaches(kitchen, behindPlanks));
  SetObstacle("Obs", false);
  EXPECT_TRUE(Reaches(kitchen, behindPlanks));  // the planks themselves are no wall
  EXPECT_FALSE(Reaches(kitchen, carBay));
  SetObstacle("Navv", false);
  EXPECT_TRUE(Reaches(kitchen, carBay));
  EXPECT_TRUE(Reaches(kitchen, pastBlocker));  // nor is the padlocked blocker
}

TEST_F(HouseNavTest, TheLockBlockerOfDoorFourIsNoWallForTheChasers) {
  // From the corridor down to the basement, through door 4's blocker and the closed door.
  EXPECT_TRUE(Reaches(At("nav7"), At("nav5")));
  EXPECT_TRUE(Get("DoorlockedCol").activeSelf());
}

// The player's mover, pushed for two seconds from a start toward a goal, must stay on the
// start's side of the line at stop (a closed door 4, the nailed planks).
TEST_F(HouseNavTest, ClosedDoorFourAndThePlanksStopThePlayer) {
  struct Case {
    const char* what;
    Vec3 from;
    Vec3 dir;
    float stopAt;  // the coordinate along dir he must not pass
  } cases[] = {
      {"door 4", {9.05f, 0.05f, -1.f}, {0.f, 0.f, -1.f}, -2.1f},
      {"planks", {8.8f, 0.05f, -1.f}, {1.f, 0.f, 0.f}, 10.f},
  };
  Object& player = Get("Player");
  auto* mover = player.GetComponent<CharacterController>();
  for (const Case& c : cases) {
    player.transform.setPosition(c.from);
    Frames(2);
    for (int i = 0; i < 120; ++i) {
      mover->Move(c.dir * (3.5f / 60.f) + Vec3(0.f, -0.05f, 0.f));
      engine.Frame(1.f / 60.f);
    }
    const Vec3 at = player.transform.position();
    const float along = c.dir.x != 0.f ? at.x * c.dir.x : at.z * c.dir.z;
    EXPECT_LT(along, c.stopAt * (c.dir.x + c.dir.z)) << c.what << " at " << at.x << "," << at.z;
  }
}

}  // namespace
}  // namespace lh::test
