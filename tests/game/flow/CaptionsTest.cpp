// Captions: a captioned sound heard shows its words for their time and then goes; a sound
// out of hearing, one without a caption, or any sound with the key off shows nothing; the
// key reads on until written; on the real house the meaningful sounds carry captions and
// the pause menu switches them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/flow/Captions.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/scenes/house/WireCaptions.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

constexpr float kDt = 1.f / 60.f;

class CaptionsRig : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "Captions", [this](Scene& s) {
      s.Create("Ears").AddComponent<AudioListener>();
      Object& root = s.Create("Captions");
      captions = &root.AddComponent<Captions>();
      Object& band = s.Create("Band", &root);
      captions->Band = Ref<Object>(&band);
      captions->Line = Ref<Text>(&band.AddComponent<Text>());
      near = &Source(s, "Creak", {2.f, 0.f, 0.f}, "[a floorboard creaks]");
      far = &Source(s, "FarCreak", {40.f, 0.f, 0.f}, "[far away]");
      plain = &Source(s, "Thud", {1.f, 0.f, 0.f}, "");
      flat = &Source(s, "Music", {300.f, 0.f, 0.f}, "[chase music starts]");
      flat->setSpatialBlend(0.f);  // 2D: heard wherever it is
    });
    engine.LoadScene(0);
  }
  AudioSource& Source(Scene& s, const char* name, Vec3 at, const char* words) {
    Object& o = s.Create(name);
    o.transform.setPosition(at);
    auto& a = o.AddComponent<AudioSource>(Synth::Get(SynthSound::DoorCreak));
    a.playOnAwake = false;
    a.setSpatialBlend(1.f);
    a.caption = words;
    return a;
  }
  void Run(float seconds) {
    for (long i = 0, n = long(seconds / kDt + 0.5f); i < n; ++i) engine.Frame(kDt);
  }
  bool BandUp() const { return captions->Band->activeSelf(); }

  Engine engine;
  Captions* captions = nullptr;
  AudioSource *near = nullptr, *far = nullptr, *plain = nullptr, *flat = nullptr;
};

TEST_F(CaptionsRig, AHeardCueShowsForItsTimeThenGoes) {
  Run(0.1f);
  EXPECT_FALSE(BandUp());
  near->Play();
  Run(kDt);
  EXPECT_EQ(captions->shown, "[a floorboard creaks]");
  EXPECT_EQ(captions->Line->text, "[a floorboard creaks]");
  EXPECT_TRUE(BandUp());
  Run(1.9f);
  EXPECT_TRUE(BandUp()) << "gone before its 2 s";
  Run(0.15f);
  EXPECT_FALSE(BandUp());
  EXPECT_EQ(captions->shown, "");
  EXPECT_EQ(captions->Line->text, "");
}

TEST_F(CaptionsRig, ALaterCueReplacesTheFirstAndRestartsTheClock) {
  near->Play();
  Run(1.5f);
  flat->PlayOneShot(Synth::Get(SynthSound::MusicLoop));
  Run(kDt);
  EXPECT_EQ(captions->shown, "[chase music starts]");
  Run(1.5f);
  EXPECT_TRUE(BandUp()) << "the second cue had its own 2 s";
  Run(0.6f);
  EXPECT_FALSE(BandUp());
}

TEST_F(CaptionsRig, UnheardOrUncaptionedSoundsShowNothing) {
  struct Case {
    const char* what;
    std::function<void()> play;
  } cases[] = {
      {"out of hearing (a 40th of full volume)", [&] { far->Play(); }},
      {"no caption", [&] { plain->Play(); }},
      {"muted",
       [&] {
         near->mute = true;
         near->Play();
       }},
      {"on an inactive object",
       [&] {
         near->object().SetActive(false);
         near->Play();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.play();
    Run(kDt * 2);
    EXPECT_FALSE(BandUp());
    EXPECT_EQ(captions->shown, "");
  }
}

TEST_F(CaptionsRig, TheKeyReadsOnUntilWrittenAndOffShowsNothing) {
  Settings& st = engine.settings();
  EXPECT_FALSE(st.HasKey(Captions::kKey));
  EXPECT_TRUE(Captions::Enabled(st));
  captions->TurnOff();
  EXPECT_EQ(st.GetInt(Captions::kKey, 7), 0);
  EXPECT_FALSE(Captions::Enabled(st));
  near->Play();
  Run(0.5f);
  EXPECT_FALSE(BandUp());
  // A cue heard while off is dropped, not shown once they are back on.
  captions->TurnOn();
  EXPECT_EQ(st.GetInt(Captions::kKey), 1);
  Run(kDt * 2);
  EXPECT_FALSE(BandUp());
  near->Play();
  Run(kDt);
  EXPECT_TRUE(BandUp());
  // Switched off while one shows: it goes at once.
  captions->TurnOff();
  Run(kDt);
  EXPECT_FALSE(BandUp());
}

// The real house: its sounds are captioned, the strip and the pause switch are there, and a
// creaking plank stepped on shows its words.
class CaptionsHouse : public HouseGame {
 protected:
  CaptionsHouse() : HouseGame(House::Practice(), 3) {}  // Practice: no chasers walking in
};

TEST_F(CaptionsHouse, APlankCreaksUnderThePlayerAndThePauseSwitchTurnsCaptionsOff) {
  Scene& s = scene();
  Object* canvas = s.FindAny("Canvas");
  ASSERT_NE(canvas, nullptr);
  Captions& captions = CaptionHouse(s, *canvas);  // as the house's build does (again: no change)
  EXPECT_EQ(&CaptionHouse(s, *canvas), &captions);
  for (long i = 0; i < 600; ++i) engine.Frame(kDt);  // past the opening camera

  auto planks = s.FindComponents<CreakFloor>();
  ASSERT_FALSE(planks.empty());
  for (CreakFloor* p : planks) EXPECT_EQ(p->Creak->caption, "[a floorboard creaks]");
  for (const char* name : {"PianoSound", "QuillethStatic", "VorlaV1", "TobrekSeeSound"}) {
    Object* o = s.FindAny(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_NE(o->GetComponent<AudioSource>()->caption, "") << name;
  }

  // A plank laid today (Practice lays the outer two), stepped on: its trigger is told of the
  // player's collider directly (the physics of it is not what is tested here).
  Object* plank = nullptr;
  for (CreakFloor* p : planks)
    if (!plank && p->object().activeInHierarchy()) plank = &p->object();
  Object* player = s.FindWithTag("Player");
  ASSERT_TRUE(plank && player);
  auto* feet = player->GetComponent<Collider>();
  ASSERT_NE(feet, nullptr);
  EXPECT_FALSE(captions.Band->activeSelf()) << captions.shown;
  plank->GetComponent<CreakFloor>()->OnTriggerEnter(*feet);
  engine.Frame(kDt);
  EXPECT_EQ(captions.shown, "[a floorboard creaks]");
  EXPECT_TRUE(captions.Band->activeInHierarchy());
  // The strip lies over the look field: touches must go through it.
  EXPECT_FALSE(captions.Band->GetComponent<Image>()->raycastTarget);
  EXPECT_FALSE(captions.Line->raycastTarget);

  // The switch in the pause menu writes the key and takes the caption down.
  Object* toggle = s.FindAny("CaptionsToggle");
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->parent()->name, "PauseMenu");
  auto* t = toggle->GetComponent<Toggle>();
  EXPECT_TRUE(t->isOn());
  t->setIsOn(false);
  EXPECT_EQ(engine.settings().GetInt(Captions::kKey, 9), 0);
  engine.Frame(kDt);
  EXPECT_FALSE(captions.Band->activeSelf());
}

}  // namespace
}  // namespace lh::test
