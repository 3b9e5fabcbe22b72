// The piano of the real house calls the chasers that hear: the player opens its door, plays it
// and runs off; Vorla and NOS run to it and end their investigation there (the closed piano
// door was baked into the mesh as a wall, so they stood outside the alcove, 2.8 m and 3.9 m
// off, investigating for good).
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HousePianoTest : public HouseGame {
 protected:
  HousePianoTest() : HouseGame(House::Normal().Nos().NoGhost().SkipOpening()) {}
};

TEST_F(HousePianoTest, VorlaAndNosRunToThePianoHePlaysAndEndTheirSearchThere) {
  Get("Tobrek").SetActive(false);  // he does not hear it; he would only get in the way
  Object& door = Get("PianoDoor");
  Object& piano = Get("Piano");
  // In front of the alcove, the door between him and the piano.
  const Vec3 doorMid = door.transform.TransformPoint({0.52f, 1.2f, 0.f});
  const Vec3 piano2d{piano.transform.position().x, 0.f, piano.transform.position().z};
  const Vec3 out = glm::normalize(Vec3(doorMid.x, 0.f, doorMid.z) - piano2d);
  StandAndLook(Vec3(doorMid.x, 0.05f, doorMid.z) + out * 1.2f, doorMid, 3);
  ASSERT_EQ(Tap("PainodoorButton"), "PainodoorButton");
  Frames(120);  // the door swings open
  // In the alcove before the keys.
  const Vec3 keys = Get("PlayPianoCol").transform.position();
  const Vec3 front = glm::normalize(Vec3(keys.x, 0.f, keys.z) - piano2d);
  StandAndLook(Vec3(keys.x, 0.05f, keys.z) + front * 0.6f, keys, 3);
  ASSERT_EQ(Tap("PianoButton"), "PianoButton");
  Vorla& vorla = *Get("Vorla").GetComponent<Vorla>();
  NOS& nos = *Get("NOS").GetComponent<NOS>();
  ASSERT_TRUE(vorla.goitem && nos.goitem);
  // He runs off to the far end of the yard, out of their sight.
  Get("Player").transform.setPosition({17.f, 0.1f, 12.f});
  const Vec3 marker = Get("ItemLastSeen").transform.position();
  float ended[2] = {-1.f, -1.f};  // m from the marker when each search ended
  for (int f = 0; f < 60 * 60 && (ended[0] < 0.f || ended[1] < 0.f); ++f) {
    Frames(1);
    Chaser* cs[] = {&vorla, &nos};
    for (int i = 0; i < 2; ++i)
      if (ended[i] < 0.f && !cs[i]->goitem)
        ended[i] = glm::distance(cs[i]->transform().position(), marker);
  }
  EXPECT_GE(ended[0], 0.f) << "Vorla still searching, at "
                           << glm::distance(vorla.transform().position(), marker) << " m";
  EXPECT_GE(ended[1], 0.f) << "NOS still searching, at "
                           << glm::distance(nos.transform().position(), marker) << " m";
  EXPECT_LE(ended[0], 2.f);
  EXPECT_LE(ended[1], 2.f);
}

}  // namespace
}  // namespace lh::test
