// A house whose plan is broken does not load: the load fails with one line naming the thing
// and its room, and nothing of the half-built house is left to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::test {
namespace {

using game::kit::DoorEntry;
using game::kit::RoomPlan;

// Finds a door by its number in one room's plan, or returns null when that room does not list it.
// The edits below test for null, so they leave such a room unchanged. The pointer refers into
// `p.doors`, so adding or erasing entries can invalidate it.
DoorEntry* DoorIn(RoomPlan& p, int number) {
  auto it = std::find_if(p.doors.begin(), p.doors.end(),
                         [&](const DoorEntry& d) { return d.number == number; });
  return it == p.doors.end() ? nullptr : &*it;
}

TEST(HouseBrokenPlanTest, AMissingOrMisplacedPartFailsTheLoadNamingTheThingAndItsRoom) {
  struct Case {
    const char* what;
    game::PlanEdit edit;
    const char* line;
  };
  const Case cases[] = {
      {"a door with no leaf",
       [](RoomPlan& p) {
         if (DoorEntry* d = DoorIn(p, 4)) d->width = 0.f;
       },
       "house: door 4 (GarageCorridor): no leaf (its doorway is under 0.2 m)"},
      {"a door left out of its room's plan",
       [](RoomPlan& p) {
         // Erases by position: door 4 has to stay the second entry of this room, or the expected
         // line would name another door.
         if (p.name == "GarageCorridor") p.doors.erase(p.doors.begin() + 1);
       },
       "house: door 4: in no room's plan"},
      {"a door in two rooms",
       [](RoomPlan& p) {
         // The expected line depends on build order: Hall places door 4 first, so the corridor's
         // own entry is the one refused.
         if (p.name == "Hall") p.doors.push_back({4, game::kit::Side::South, 1.f});
       },
       "house: door 4 (GarageCorridor): built already, in Hall"},
      {"door 4 without its lock",
       [](RoomPlan& p) {
         if (DoorEntry* d = DoorIn(p, 4)) d->locked = false;
       },
       "house: door 4 (GarageCorridor): no lock blocker"},
      {"a second locked door",
       [](RoomPlan& p) {
         // Door 10 takes the lock first, so the complaint lands on door 4, whose plan is
         // untouched.
         if (DoorEntry* d = DoorIn(p, 10)) d->locked = true;
       },
       "house: door 4 (GarageCorridor): a second locked door (door 10 is)"},
      {"a doorway past the end of its wall",
       [](RoomPlan& p) {
         if (DoorEntry* d = DoorIn(p, 11)) d->at = 13.8f;
       },
       "house: door 11 (Landing): its doorway does not fit in its wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case keeps one failed load from affecting the next.
    Engine engine{7};
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(2, "House", [&](Scene& s) { game::BuildEditedHouse(s, c.edit); });
    // The call returns true even for a broken plan; the failure shows in `loadError()` and the
    // null scene.
    EXPECT_TRUE(engine.LoadScene(2));
    EXPECT_EQ(engine.loadError(), std::string("scene 'House' did not load: ") + c.line);
    EXPECT_EQ(engine.scene(), nullptr);  // nothing half built plays on
  }
}

// The control for the cases above: the same build path with an edit that changes nothing must
// load, so their failures come from the edits.
TEST(HouseBrokenPlanTest, TheHouseAsPlannedLoads) {
  Engine engine{7};
  engine.setSettings(std::make_unique<Settings>(""));
  engine.AddScene(2, "House", [](Scene& s) { game::BuildEditedHouse(s, [](RoomPlan&) {}); });
  engine.LoadScene(2);
  EXPECT_EQ(engine.loadError(), "");
  ASSERT_NE(engine.scene(), nullptr);
}

}  // namespace
}  // namespace lh::test
