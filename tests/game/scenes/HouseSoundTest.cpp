// The house as it sounds to a player walking through it: each room's reverb where he stands,
// a closed door muffling what is behind it until he opens it, his breathing, and footfalls
// (his and a chaser's) that sound like the floor under them.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "game/player/StepSounds.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseSoundTest : public HouseGame {
 protected:
  AudioSystem& audio() { return engine.service<AudioSystem>(); }
  std::string Room() { return std::string(RoomAcousticsName(audio().room())); }

  // The floor of the footfalls his stick makes now: he holds it (at its centre, so he stays
  // where he is) and the footstep object that steps tells what its source played.
  std::string FootfallsHere() {
    game::StepSounds* objects[] = {&Comp<game::StepSounds>("fOOTsTERPS"),
                                   &Comp<game::StepSounds>("FootstepsGrass")};
    const int before[] = {objects[0]->footfalls, objects[1]->footfalls};
    EXPECT_EQ(Hold("Joystick", 0.6), "Joystick");
    for (int i = 0; i < 2; ++i) {
      if (objects[i]->footfalls == before[i]) continue;
      const AudioSource& src = Comp<AudioSource>(objects[i]->object().name);
      StepSurface played = StepSurface::Wood;
      if (!src.clip || !Synth::StepSurfaceOf(*src.clip, played)) return "not a footfall";
      return std::string(StepSurfaceName(played));
    }
    return "no footfall";
  }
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

TEST_F(HouseSoundTest, HisFootfallsSoundLikeTheFloorHeWalksOn) {
  Load(House::Practice().NoGhost().SkipOpening());
  auto& floor = Comp<game::StepSounds>("fOOTsTERPS");
  struct Leg {
    const char* to;
    const char* floor;
  };
  auto& grass = Comp<game::StepSounds>("FootstepsGrass");
  EXPECT_EQ(FootfallsHere(), "wood");  // he wakes on the boards upstairs
  // The kitchen's tiles, the landing's boards upstairs, the lawn.
  for (Leg leg : {Leg{"KitchenSurface", "tile"}, Leg{"LandingSurface", "wood"},
                  Leg{"LawnSurface", "grass"}}) {
    SCOPED_TRACE(leg.to);
    const int walked = floor.footfalls + grass.footfalls;
    ASSERT_TRUE(WalkTo(leg.to));
    EXPECT_GT(floor.footfalls + grass.footfalls, walked + 2) << "he walked there without a sound";
    EXPECT_EQ(FootfallsHere(), leg.floor);
  }
  // The bathroom's tiles and the cellar's concrete, where the walk does not take him: he stands
  // there.
  for (Leg leg : {Leg{"BathroomSurface", "tile"}, Leg{"BasementSurface", "concrete"}}) {
    SCOPED_TRACE(leg.to);
    const Vec3 at = Get(leg.to).transform.position();
    ASSERT_TRUE(Place("Player", {at.x, at.y - 0.95f, at.z}, {}, 2));
    EXPECT_EQ(FootfallsHere(), leg.floor);
  }
}

TEST_F(HouseSoundTest, HisBreathQuickensWhenHeRunsAndTremblesWhenHeHides) {
  Load(House::Practice().NoGhost().SkipOpening());
  const AudioSource& breath = Comp<AudioSource>("Breath");
  auto heard = [&] { return breath.isPlaying() && breath.clip ? breath.clip->name : "nothing"; };
  EXPECT_EQ(heard(), "BreathCalm");
  // Down the stairs and out to the lawn at full stick: out of breath when he gets there...
  ASSERT_TRUE(WalkTo("LawnSurface"));
  EXPECT_EQ(heard(), "BreathRun");
  // ... and calm again after a few seconds standing.
  Run(4.5);
  EXPECT_EQ(heard(), "BreathCalm");
  // Under the bed upstairs he holds his breath, and lets it go when he comes out.
  const Vec3 bed = Get("Bed").transform.position();
  const float floor = Get("PlayerStartPosition").transform.position().y;
  ASSERT_TRUE(Steps("place Player " + std::to_string(bed.x + 2.5f) + " " + std::to_string(floor) +
                    " " + std::to_string(bed.z) + "\nlook-at Bed\nkey w down"));
  for (int i = 0; i < 120 && !Shown("HideButton1"); ++i) Frames(1);
  ASSERT_TRUE(Steps("key w up\nframes 2"));
  ASSERT_EQ(Tap("HideButton1"), "HideButton1");
  Frames(2);
  EXPECT_EQ(heard(), "BreathHiding");
  ASSERT_EQ(Tap("UnhideButton1"), "UnhideButton1");
  Frames(2);
  EXPECT_EQ(heard(), "BreathCalm");
}

TEST_F(HouseSoundTest, AChasersFootfallsSoundLikeTheFloorUnderIt) {
  Load(House::Easy().OnlyTobrek().NoGhost().SkipOpening());
  // Tobrek walks off from the middle of the kitchen: his first footfalls are on its tiles.
  Object& tobrek = Get("Tobrek");
  auto& steps = Comp<game::StepSounds>("TobrekFootsteps");
  const Vec3 kitchen = Get("KitchenSurface").transform.position();
  ASSERT_TRUE(Place("Tobrek", {kitchen.x, 0.05f, kitchen.z}, {}, 2));
  const int before = steps.footfalls;
  for (int i = 0; i < 300 && steps.footfalls < before + 2; ++i) Frames(1);
  ASSERT_GE(steps.footfalls, before + 2) << "Tobrek did not walk";
  const Vec3 at = tobrek.transform.position();
  ASSERT_LT(glm::length(Vec3(at.x - kitchen.x, 0.f, at.z - kitchen.z)), 2.5f);
  StepSurface played = StepSurface::Wood;
  const AudioSource& src = Comp<AudioSource>("TobrekFootsteps");
  ASSERT_TRUE(src.clip && Synth::StepSurfaceOf(*src.clip, played));
  EXPECT_EQ(StepSurfaceName(played), "tile");
  // A different footfall each time.
  const auto first = src.clip;
  for (int i = 0; i < 120 && src.clip == first; ++i) Frames(1);
  EXPECT_NE(src.clip, first);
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
