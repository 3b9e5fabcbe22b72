// Hiding in the real house's hiding places, as a player hides: walk up to a bed, tap Hide. While he
// is hidden a chaser standing in the room does not see him; once he leaves the hiding place it
// does.
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/Vorla.hpp"
#include "game/flow/DaysManager.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseHidingTest : public HouseGame {
 protected:
  // A few steps from the bed (he wakes by the first one), he turns to it and walks on till he
  // can hide.
  void UpToTheBed(const std::string& bed, const std::string& hide) {
    const Vec3 at = Get(bed).transform.position();
    const float floor = Get("PlayerStartPosition").transform.position().y;
    ASSERT_TRUE(Steps("place Player " + std::to_string(at.x + 2.5f) + " " + std::to_string(floor) +
                      " " + std::to_string(at.z) + "\nlook-at " + bed + "\nkey w down"));
    for (int i = 0; i < 120 && !Shown(hide); ++i) Frames(1);
    ASSERT_TRUE(Steps("key w up\nframes 2"));
    ASSERT_TRUE(Shown(hide));
  }
  game::Vorla& vorla() { return Find<game::Vorla>(); }
  // Vorla a few metres from where he hid, with a clear view of the spot.
  void VorlaAt(Vec3 p) { ASSERT_TRUE(Place("Vorla", p, {}, 1)); }
};

TEST_F(HouseHidingTest, UnderEitherBedAChaserInTheRoomDoesNotSeeHim) {
  struct Case {
    const char* bed;   // walked to
    const char* hide;  // the button that shows there
    const char* leave;
    Vec3 chaser;  // offset from where he hid: across the room, nothing in between
  } cases[] = {
      {"Bed", "HideButton1", "UnhideButton1", {4.f, 0.f, 2.5f}},
      {"Bed2", "HideButton2", "UnhideButton2", {4.f, 0.f, -2.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bed);
    Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
    UpToTheBed(c.bed, c.hide);
    EXPECT_EQ(Tap(c.hide), c.hide);
    ASSERT_TRUE(Shown(c.leave));
    const Vec3 at = Get("Player").transform.position();
    VorlaAt(at + c.chaser);
    vorla().chasing = false;
    Run(2.0);
    EXPECT_FALSE(vorla().chasing) << "Vorla sees him in his hiding place";
    EXPECT_EQ(days().DaysCounter, 1.f);
    // Out again: the same chaser from the same spot sees him at once.
    VorlaAt(at + c.chaser);
    EXPECT_EQ(Tap(c.leave), c.leave);
    Frames(2);
    EXPECT_TRUE(vorla().chasing) << "from there Vorla cannot see the spot at all";
  }
}

// Seen as he dives under the bed: the chaser runs to the bed, finds him there and the bed's
// jump-scare ends the day.
TEST_F(HouseHidingTest, AChaserThatSawHimHideFindsHimUnderTheBed) {
  Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
  UpToTheBed("Bed", "HideButton1");
  const Vec3 at = Get("Player").transform.position();
  VorlaAt(at + Vec3(4.f, 0.f, 2.5f));
  ASSERT_TRUE(vorla().chasing);
  EXPECT_EQ(Tap("HideButton1"), "HideButton1");
  for (int i = 0; i < 12 * 60 && days().DaysCounter < 2.f; ++i) Frames(1);
  EXPECT_EQ(days().DaysCounter, 2.f) << "the chaser never found him";
}

}  // namespace
}  // namespace lh::test
