// Rooms that sound like themselves and doors that muffle, headless: the room follows the
// listener's body through real trigger overlaps, and a closed door leaf between the listener
// and a source muffles it until the leaf swings away.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AcousticZone.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioOccluder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"

namespace lh {
namespace {

constexpr float kDt = 1.f / 60.f;

class RoomSoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddScene(0, "rooms", [](Scene&) {});
    engine.LoadScene(0);
  }
  Scene& scene() { return *engine.scene(); }
  AudioSystem& audio() { return engine.service<AudioSystem>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  Object& Box(const char* name, Vec3 pos, Vec3 size, bool trigger) {
    Object& o = scene().Create(name);
    o.transform.localPosition = pos;
    o.AddComponent<BoxCollider>(size).isTrigger = trigger;
    return o;
  }
  Object& Zone(const char* name, Vec3 pos, Vec3 size, RoomAcoustics room) {
    Object& o = Box(name, pos, size, true);
    o.AddComponent<AcousticZone>(room);
    return o;
  }
  // A walking body; the listener sits on its head when ears is set.
  CharacterController& Walker(const char* name, Vec3 pos, bool ears) {
    Object& p = scene().Create(name);
    p.transform.localPosition = pos;
    auto& cc = p.AddComponent<CharacterController>();
    cc.radius = 0.3f;
    cc.height = 1.8f;
    cc.center = Vec3(0, 0.9f, 0);
    if (ears) {
      Object& head = scene().Create(std::string(name) + "Head", &p);
      head.transform.localPosition = Vec3(0, 1.6f, 0);
      head.AddComponent<AudioListener>();
    }
    return cc;
  }
  // Walks along z at 2 m/s until it reaches to.
  void WalkTo(CharacterController& cc, float to) {
    const float dir = to > cc.transform().position().z ? 1.f : -1.f;
    for (int i = 0; i < 2000 && (to - cc.transform().position().z) * dir > 0.f; ++i) {
      cc.Move(Vec3(0, -0.01f, dir * 2.f * kDt));
      Frames(1);
    }
    ASSERT_NEAR(cc.transform().position().z, to, 0.1f);
  }
  Engine engine{5};
};

TEST_F(RoomSoundFixture, TheRoomFollowsTheListenerWalkingThroughTheZones) {
  Box("Floor", Vec3(0, -0.5f, 10), Vec3(10, 1, 40), false);
  // A hall, a tiled bathroom past a doorway gap, a yard whose zone reaches back over the
  // end of the bathroom.
  Zone("HallZone", Vec3(0, 1, 2), Vec3(4, 2, 4), RoomAcoustics::Wooden);
  Zone("BathZone", Vec3(0, 1, 7), Vec3(4, 2, 4), RoomAcoustics::Tiled);
  Zone("YardZone", Vec3(0, 1, 13.5f), Vec3(8, 2, 10), RoomAcoustics::OpenAir);
  auto& player = Walker("Player", Vec3(0, 0.01f, -2.f), true);
  auto& other = Walker("Chaser", Vec3(3.f, 0.01f, 5.f), false);
  Frames(2);
  EXPECT_EQ(audio().room(), RoomAcoustics::Dry);

  // A body without the listener walking into a zone changes nothing.
  for (int i = 0; i < 45; ++i) {
    other.Move(Vec3(-2.f * kDt, -0.01f, 0.f));
    Frames(1);
  }
  ASSERT_LT(other.transform().position().x, 1.7f);  // inside the bathroom's zone, out of the way
  EXPECT_EQ(audio().room(), RoomAcoustics::Dry);

  struct Step {
    float z;
    RoomAcoustics room;
  };
  for (Step s : {Step{1.f, RoomAcoustics::Wooden}, Step{4.5f, RoomAcoustics::Wooden},  // gap
                 Step{6.f, RoomAcoustics::Tiled}, Step{9.f, RoomAcoustics::OpenAir},   // both
                 Step{8.f, RoomAcoustics::Tiled},  // back out of the yard's zone only
                 Step{20.f, RoomAcoustics::OpenAir}, Step{7.f, RoomAcoustics::Tiled}}) {
    SCOPED_TRACE(s.z);
    WalkTo(player, s.z);
    EXPECT_EQ(audio().room(), s.room);
  }

  // A scene may set the room outright; a zone entered later wins again.
  audio().setRoom(RoomAcoustics::Garage);
  EXPECT_EQ(audio().room(), RoomAcoustics::Garage);
  WalkTo(player, 10.f);
  EXPECT_EQ(audio().room(), RoomAcoustics::OpenAir);
}

TEST_F(RoomSoundFixture, TheRoomIsWhereTheLiveListenerIsEvenWhenItWakesInsideAZone) {
  Box("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20), false);
  Zone("BedroomZone", Vec3(0, 1, 0), Vec3(4, 2, 4), RoomAcoustics::Wooden);
  Zone("GarageZone", Vec3(6, 1, 0), Vec3(4, 2, 4), RoomAcoustics::Garage);
  // The player wakes in the bedroom with his ears off (a cinematic camera hears first); a
  // hiding camera on a body in the garage hears nothing yet either.
  auto& player = Walker("Player", Vec3(0, 0.01f, 0), true);
  auto& hider = Walker("Hider", Vec3(6, 0.01f, 0), true);
  AudioListener* ears = player.object().GetComponentInChildren<AudioListener>();
  AudioListener* hideEars = hider.object().GetComponentInChildren<AudioListener>();
  ears->setEnabled(false);
  hideEars->setEnabled(false);
  Object& cinema = scene().Create("Cinema");
  cinema.transform.localPosition = Vec3(0, 5, -8);
  AudioListener& cinemaEars = cinema.AddComponent<AudioListener>();
  Frames(3);
  EXPECT_EQ(audio().room(), RoomAcoustics::Dry);
  cinemaEars.setEnabled(false);
  ears->setEnabled(true);
  Frames(1);
  EXPECT_EQ(audio().room(), RoomAcoustics::Wooden);
  ears->setEnabled(false);
  hideEars->setEnabled(true);  // he hides: the hiding place's camera hears
  Frames(1);
  EXPECT_EQ(audio().room(), RoomAcoustics::Garage);
  // The hiding place goes with its camera while inside the zone; the room stays.
  scene().Destroy(hider.object());
  Frames(3);
  EXPECT_EQ(audio().room(), RoomAcoustics::Garage);
}

// Mean absolute sample of a 16-bit mono WAV (header skipped).
double Level(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(f)), {});
  double sum = 0;
  size_t n = 0;
  for (size_t i = 44; i + 1 < b.size(); i += 2, ++n)
    sum += std::abs(int16_t(uint16_t(uint8_t(b[i])) | uint16_t(uint8_t(b[i + 1])) << 8));
  return n ? sum / double(n) : 0.0;
}

TEST_F(RoomSoundFixture, AClosedDoorMufflesWhatIsBehindItUntilItSwingsOpen) {
  Object& ears = scene().Create("Ears");
  ears.AddComponent<AudioListener>();
  // The door hangs on a hinge at x = -0.5; its leaf spans the doorway at z = 2.
  Object& hinge = scene().Create("Door");
  hinge.transform.localPosition = Vec3(-0.5f, 0, 2);
  Object& leaf = scene().Create("Leaf", &hinge);
  leaf.transform.localPosition = Vec3(0.5f, 0, 0);
  leaf.AddComponent<BoxCollider>(Vec3(1, 2.1f, 0.07f));
  auto& occluder = leaf.AddComponent<AudioOccluder>();
  // A trigger zone on the way is no door.
  Box("Zone", Vec3(0, 0, 1), Vec3(2, 2, 0.5f), true).AddComponent<AudioOccluder>();

  auto clip = Synth::Tone("hum", 220.f, 1.f);
  auto voice = [&](const char* name, Vec3 at, float blend) -> AudioSource& {
    auto g = scene().DeferLifecycle();
    Object& o = scene().Create(name);
    o.transform.localPosition = at;
    auto& s = o.AddComponent<AudioSource>(clip);
    s.loop = true;
    s.setSpatialBlend(blend);
    return s;
  };
  AudioSource& behind = voice("Behind", Vec3(0, 0, 4), 1.f);
  AudioSource& music = voice("Music", Vec3(0, 0, 4), 0.f);   // 2D: never occluded
  AudioSource& near = voice("Near", Vec3(0, 0, 1.5f), 1.f);  // this side of the door
  behind.setLowPass(0.5f);                                   // the game's own muffling

  const auto dir = std::filesystem::path(::testing::TempDir());
  auto level = [&](const char* file) {
    behind.setVolume(1.f);
    music.setVolume(0.f);
    near.setVolume(0.f);
    audio().StartCapture((dir / file).string());
    Frames(20);
    audio().StopCapture();
    return Level(dir / file);
  };

  const double closed = level("closed.wav");
  EXPECT_FLOAT_EQ(behind.heardLowPass(), 0.5f * occluder.lowPass);
  EXPECT_FLOAT_EQ(behind.heardOcclusionGain(), occluder.gain);
  EXPECT_FLOAT_EQ(music.heardLowPass(), 1.f);
  EXPECT_FLOAT_EQ(near.heardLowPass(), 1.f);
  EXPECT_FLOAT_EQ(near.heardOcclusionGain(), 1.f);

  // The door swings open: its leaf leaves the line to the source.
  hinge.transform.localRotation = Euler(0.f, -100.f, 0.f);
  const double open = level("open.wav");
  EXPECT_FLOAT_EQ(behind.heardLowPass(), 0.5f);
  EXPECT_FLOAT_EQ(behind.heardOcclusionGain(), 1.f);
  EXPECT_NEAR(closed / open, occluder.gain, 0.05);

  // And closes again; a disabled occluder muffles nothing.
  hinge.transform.localRotation = Euler(0.f, 0.f, 0.f);
  Frames(2);
  EXPECT_FLOAT_EQ(behind.heardLowPass(), 0.5f * occluder.lowPass);
  occluder.setEnabled(false);
  Frames(2);
  EXPECT_FLOAT_EQ(behind.heardLowPass(), 0.5f);
}

TEST_F(RoomSoundFixture, WithoutTheEffectsExtensionRoomsAndFiltersAreHarmlessAndQuiet) {
  // Headless: the null device, which has no effects.
  Log::Clear();
  EXPECT_FALSE(audio().hasEffects());
  auto clip = Synth::Tone("hum", 220.f, 0.5f);
  auto& s = scene().Create("S").AddComponent<AudioSource>(clip);
  s.setSpatialBlend(1.f);
  s.setLowPass(0.1f);
  scene().Create("Ears").AddComponent<AudioListener>();
  for (RoomAcoustics r : {RoomAcoustics::Tiled, RoomAcoustics::Concrete, RoomAcoustics::Garage,
                          RoomAcoustics::Wooden, RoomAcoustics::OpenAir, RoomAcoustics::Dry}) {
    audio().setRoom(r);
    Frames(3);
    EXPECT_EQ(audio().room(), r);
  }
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.heardLowPass(), 0.1f);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST(RoomSoundDevice, OpenAlSoftWithNoOutputRunsTheEffectsPath) {
  // OpenAL Soft's output-less driver: a real device with the effects extension, no speakers.
  setenv("ALSOFT_DRIVERS", "null", 1);
  Log::Clear();
  Engine engine{5};
  engine.headless = false;
  engine.AddScene(0, "rooms", [](Scene&) {});
  engine.LoadScene(0);
  AudioSystem& audio = engine.service<AudioSystem>();
  if (!audio.hasDevice()) GTEST_SKIP() << "no OpenAL Soft null driver here";
  EXPECT_TRUE(audio.hasEffects()) << audio.deviceName();
  Scene& scene = *engine.scene();
  scene.Create("Ears").AddComponent<AudioListener>();
  Object& o = scene.Create("S");
  o.transform.localPosition = Vec3(0, 0, 3);
  auto& s = o.AddComponent<AudioSource>(Synth::Tone("hum", 220.f, 2.f));
  s.setSpatialBlend(1.f);
  s.setLowPass(0.3f);
  for (RoomAcoustics r : {RoomAcoustics::Tiled, RoomAcoustics::Concrete, RoomAcoustics::Garage,
                          RoomAcoustics::Wooden, RoomAcoustics::OpenAir, RoomAcoustics::Dry}) {
    audio.setRoom(r);
    engine.Frame(kDt);
  }
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

}  // namespace
}  // namespace lh
