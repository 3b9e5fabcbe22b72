// The house as it sounds to a player walking through it: each room's reverb where he stands,
// and a closed door muffling what is behind it until he opens it.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseSoundTest : public HouseGame {
 protected:
  AudioSystem& audio() { return engine.service<AudioSystem>(); }
  std::string Room() { return std::string(RoomAcousticsName(audio().room())); }
};

TEST_F(HouseSoundTest, EachRoomSoundsLikeItselfWhereHeWalks) {
  Load(House::Practice().NoGhost().SkipOpening());
  EXPECT_EQ(Room(), "wooden");  // he wakes upstairs
  struct Leg {
    const char* to;
    const char* room;
  };
  for (Leg leg : {Leg{"KitchenSurface", "tiled"}, Leg{"HallSurface", "wooden"},

                  Leg{"LawnSurface", "open-air"}}) {
    SCOPED_TRACE(leg.to);
    ASSERT_TRUE(WalkTo(leg.to));
    EXPECT_EQ(Room(), leg.room);
  }
}

TEST_F(HouseSoundTest, AClosedDoorMufflesTheRoomBehindItUntilHeOpensIt) {
  Load(House::Practice().NoGhost().SkipOpening());
  // Door 1 between the hall and the living room: he stands before it in the hall, a hum
  // plays in the living room beyond.
  Object& door = Get("Door1");
  const Quat rot = door.transform.rotation();
  const Vec3 leaf = door.transform.position() + rot * Vec3(0.6f, 0.f, 0.f);
  Vec3 n = rot * Vec3(0.f, 0.f, 1.f);
  const Vec3 hallCentre = Get("HallSurface").transform.position();
  if (glm::dot(hallCentre - leaf, n) < 0.f) n = -n;
  const Vec3 stand = leaf + n * 1.3f;
  ASSERT_TRUE(Place("Player", {stand.x, 0.05f, stand.z}, {}, 5));
  AudioSource* hum = nullptr;
  {
    auto g = scene().DeferLifecycle();
    Object& o = scene().Create("TestHum");
    o.transform.localPosition = leaf - n * 2.f + Vec3(0.f, 1.4f, 0.f);
    hum = &o.AddComponent<AudioSource>(Synth::Tone("hum", 220.f, 1.f));
    hum->loop = true;
    hum->setSpatialBlend(1.f);
  }
  Frames(2);
  EXPECT_LT(hum->heardLowPass(), 0.5f);
  EXPECT_LT(hum->heardOcclusionGain(), 1.f);

  ASSERT_TRUE(LookAt("Door1"));
  ASSERT_EQ(Tap("DoorButton1"), "DoorButton1");
  Run(1.0);
  EXPECT_FLOAT_EQ(hum->heardLowPass(), 1.f);
  EXPECT_FLOAT_EQ(hum->heardOcclusionGain(), 1.f);
}

}  // namespace
}  // namespace lh::test
