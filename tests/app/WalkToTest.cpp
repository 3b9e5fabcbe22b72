// `walk-to` on the real house, with the player's own controls: where it takes him (the floor
// a fixture is reached from, up the hall's ramp from anywhere in the hall, round the bear
// trap in the corridor) and what it says when he cannot get there (a closed door by name,
// caught in a trap).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Scenario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh {
namespace {

constexpr float kDt = 1.f / 60.f;

// Practice (no chasers), no ghost; the opening camera holds the controls for 8.6 s.
constexpr const char* kStart =
    "setting sens 1\nsetting Difficulty 4\nsetting Quilleth 0\nsetting Nos 0\n"
    "load House\nwait 9\n";

struct Walk {
  std::unique_ptr<Engine> engine;
  int status = -1;
  std::string message;
  Vec3 end{0.f};  // the player's position afterwards
};

// The house on a fresh engine; `before` runs first (doors opened, the player placed), then
// the one walk, then `after`.
Walk WalkIn(const std::string& before, const std::string& target, const std::string& after = "") {
  Walk w;
  w.engine = std::make_unique<Engine>(7);
  w.engine->setSettings(std::make_unique<Settings>(""));
  game::RegisterScenes(*w.engine);
  w.engine->LoadScene(0);
  std::string error;
  auto sc = app::Scenario::Parse(
      std::string(kStart) + before + "frames 5\nwalk-to " + target + "\n" + after, error);
  EXPECT_TRUE(sc) << error;
  if (!sc) return w;
  w.status = sc->Run(*w.engine, kDt, w.message);
  if (Object* p = w.engine->scene()->FindWithTag("Player")) w.end = p->transform.position();
  return w;
}

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

Vec3 PositionOf(Engine& e, const char* name) {
  Object* o = e.scene()->Find(name);
  EXPECT_NE(o, nullptr) << name;
  return o ? o->transform.position() : Vec3(0.f);
}

// Arrivals: the end lies on the storey asked for and within reach of the target.
TEST(WalkTo, ReachesTheTargetFromTheFloorItIsReachedFrom) {
  struct Case {
    const char* from;  // steps before the walk
    const char* target;
    float minY, maxY;  // the player's feet at the end
  };
  const Case cases[] = {
      // Fixtures on the basement's walls: the kitchen and the corridor lie right above them,
      // nearer than the basement floor.
      {"place Player 6.5 -2.4 0\n", "LeverPlace", -2.5f, -2.2f},
      {"place Player 6.5 -2.4 0\n", "Screw1", -2.5f, -2.2f},
      // Up the ramp from either side of the hall and from beside its top, where the mesh's
      // line runs along the ramp's edge under the stairwell's rim, to the landing's north end.
      {"place Player 1.5 0 -3\n", "BlanketChest", 2.9f, 3.1f},
      {"place Player -1.5 0 -1\n", "BlanketChest", 2.9f, 3.1f},
      {"place Player 1.6 0 0.5\n", "BlanketChest", 2.9f, 3.1f},
      {"place Player 1 0 -6.5\n", "BlanketChest", 2.9f, 3.1f},
      // Along the corridor past the bear trap by door 10 to door 4's lock.
      {"look-at Door7\npress DoorInteraction.Door7\nwait 1.5\nplace Player 1 0 -1\n",
       "DoorlockedCol", -0.1f, 0.1f},
      {"place Player 9 0 -1\n", "Door7", -0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "walk-to " + c.target);
    Walk w = WalkIn(c.from, c.target);
    EXPECT_EQ(w.status, 0) << w.message;
    if (w.status != 0) continue;
    EXPECT_GE(w.end.y, c.minY);
    EXPECT_LE(w.end.y, c.maxY);
    EXPECT_LE(Flat(w.end, PositionOf(*w.engine, c.target)), 1.f);
  }
}

// Right under or over the target is not being there: from the kitchen he climbs the back stair
// to the study above it, from the study he goes down to the kitchen below.
TEST(WalkTo, FromTheStoreyUnderOrOverItHeTakesTheStair) {
  struct Case {
    const char* from;
    const char* target;
    float y;  // his feet at the end: the target's floor
  };
  const Case cases[] = {
      {"place Player 5.4 0 2.8\n", "StudySurface", 3.f},
      {"place Player 5.4 3 2.8\n", "KitchenSurface", 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "walk-to " + c.target);
    Walk w = WalkIn(c.from, c.target);
    EXPECT_EQ(w.status, 0) << w.message;
    EXPECT_NEAR(w.end.y, c.y, 0.15f);
    EXPECT_LE(Flat(w.end, PositionOf(*w.engine, c.target)), 1.f);
  }
}

// The back stair, on his own feet: from the corridor by door 4 up to its landing in the study,
// and from the study down to the kitchen. Every door is shut, so neither walk can go round
// by the hall (door 7, door 5 and door 11 would stop it).
TEST(WalkTo, TheBackStairTakesHimUpAndDown) {
  struct Case {
    const char* from;
    const char* target;
    float y;  // his feet at the end
  };
  const Case cases[] = {
      {"place Player 9.3 0 -1\n", "BackStairLanding", 3.f},
      {"place Player 6 3 6\n", "KitchenTable", 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "walk-to " + c.target);
    Walk w = WalkIn(c.from, c.target);
    EXPECT_EQ(w.status, 0) << w.message;
    EXPECT_NEAR(w.end.y, c.y, 0.15f);
    EXPECT_LE(Flat(w.end, PositionOf(*w.engine, c.target)), 2.f);
  }
}

// He ends where the lock's prompt shows when he looks at it with its item in hand: the
// padlock on the far face of its blocker (which the mesh leaves out: he walks round it), the
// rope above the car (no floor within arm's reach: the nearest spot in look's reach), the
// fixtures on the basement's walls, the car's door.
TEST(WalkTo, EndsWhereTheLocksPromptShows) {
  struct Case {
    const char* item;  // Interact's pick-up operation
    const char* from;
    const char* target;
    const char* button;
  };
  const Case cases[] = {
      {"PickUpPadlock", "place Player 12 0 -2\n", "Padlock", "UnlockPadlockButton"},
      {"PickChainCutter", "place Player 12 0 -2\n", "Rope", "RopeButton"},
      {"PickUpLever", "place Player 6.5 -2.4 0\n", "LeverPlace", "PlaceLeverButton"},
      {"PickUpScrewdriver", "place Player 6.5 -2.4 0\n", "Screw1", "Screw1Button"},
      // The car, down from its platform: the mesh ends short of it; he steps on into its
      // hiding place.
      {"PickChainCutter",
       "place Player 12 0 -2\nwalk-to Rope\nlook-at Rope\nframes 2\n"
       "press RopeButton.Button.Press\nwait 3\nplace Player 14 0 -1\nframes 5\n",
       "CarSeat", "HideButton3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string pick = std::string("press Interact.") + c.item + "\n";
    const std::string look =
        std::string("look-at ") + c.target + "\nframes 2\nexpect active " + c.button + "\n";
    Walk w = WalkIn(pick + c.from, c.target, look);
    EXPECT_EQ(w.status, 0) << w.message;
  }
}

// Failures name what stops him.
TEST(WalkTo, AClosedDoorIsNamedAndATrapHoldsHim) {
  struct Case {
    const char* from;
    const char* target;
    const char* message;
  };
  const Case cases[] = {
      // Door 10 shut, from the corridor on either side of the trap beside it, from the hall
      // and from the bathroom.
      {"place Player 6 0 -1\n", "nav6", "walk-to nav6: blocked by Door10"},
      {"place Player 2.5 0 -0.5\n", "nav6", "walk-to nav6: blocked by Door10"},
      {"look-at Door7\npress DoorInteraction.Door7\nwait 1.5\nplace Player 1 0 -2\n", "nav6",
       "walk-to nav6: blocked by Door10"},
      {"place Player 5 0 -3.5\n", "Door7", "walk-to Door7: blocked by Door10"},
      // Door 8 shut: out of the day-start bedroom.
      {"", "nav1", "walk-to nav1: blocked by Door8"},
      // From the back cellar to door 10: on the way to door 4 the walk passes under the
      // corridor spot it makes for, which is not being there.
      {"place Player 5.5 -2.4 2.5\n", "Door10", "walk-to Door10: blocked by Door4"},
      // Standing in the corridor's trap: it holds him, nothing lies in his way.
      {"place Player 5.15 0 -1.65\n", "Door4", "walk-to Door4: the player does not move"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "walk-to " + c.target);
    Walk w = WalkIn(c.from, c.target);
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.message.find(c.message), std::string::npos) << w.message;
  }
}

// The house tests' own walk opens a closed door on the way by its prompt; door 4's lock
// blocker, on the way down to the basement without the old key, is no door he opens: the
// walk fails naming it and where he stands, not "Door" as if it were one.
class WalkToInTheHouseTest : public test::HouseGame {};

TEST_F(WalkToInTheHouseTest, OpensDoorsByTheirPromptAndNamesAnyOtherBlocker) {
  Load(test::House::Practice().NoGhost().SkipOpening());
  ASSERT_TRUE(Place("Player", {6.f, 0.f, -0.6f}, {}, 5));
  // Door 10 is shut: he opens it and walks into the bathroom.
  EXPECT_TRUE(WalkTo("nav6"));
  EXPECT_LE(Flat(Get("Player").transform.position(), Get("nav6").transform.position()), 1.f);
  ASSERT_TRUE(Place("Player", {6.f, 0.f, -0.6f}, {}, 5));
  bool walked = true;
  EXPECT_NONFATAL_FAILURE(walked = WalkTo("LeverPlace"), "blocked by DoorlockedCol at ");
  EXPECT_FALSE(walked);
}

// Into the bathroom from the day-start bedroom, from the kitchen and from the lawn, opening
// the doors on the way by their prompts.
TEST_F(WalkToInTheHouseTest, TheBathroomFromTheBedroomTheKitchenAndTheLawn) {
  for (const char* first : {"", "KitchenSurface", "LawnSurface"}) {
    SCOPED_TRACE(std::string("from ") + (*first ? first : "the bedroom"));
    Load(test::House::Practice().NoGhost().SkipOpening());
    if (*first) {
      ASSERT_TRUE(WalkTo(first));
    }
    EXPECT_TRUE(WalkTo("BathroomSurface"));
    // Inside the bathroom's walls (x 2..8.3, z -7..-2), on its floor.
    const Vec3 at = Get("Player").transform.position();
    EXPECT_TRUE(at.x > 2.f && at.x < 8.3f && at.z > -7.f && at.z < -2.f) << at.x << " " << at.z;
    EXPECT_NEAR(at.y, 0.f, 0.15f);
  }
}

}  // namespace
}  // namespace lh
