// Door creaks: each start of "Open" or "Close" sounds and is captioned, whoever moves the door
// (its toggle, a chaser replaying "Open"); the door as set up, a state carried on, and a door
// moved while the day's opening camera runs make no sound. On the real house: the player's
// door and a chaser's door nearby are captioned, a door two rooms away is heard but not
// captioned, nothing sounds at load, and the new day's reset shuts the doors in silence.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"
#include "game/flow/Captions.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/DoorSound.hpp"
#include "game/player/CharacterControl.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

constexpr float kDt = 1.f / 60.f;

class DoorSoundRig : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "door", [this](Scene& s) {
      s.Create("Ears").AddComponent<AudioListener>();
      quiet = &s.Create("OpeningCamera");
      quiet->SetActive(false);
      door = &MakeDoor(s, "Door1", false);
      setUp = &MakeDoor(s, "Door2", true);
    });
    engine.LoadScene(0);
  }
  // A door with its creak 1 m from the listener; open: set up open before its first frame.
  DoorSound& MakeDoor(Scene& s, const char* name, bool open) {
    auto c = std::make_shared<AnimatorController>(name);
    c->AddState("Idle", 0.f);
    c->AddState("Open", 0.7f);
    c->AddState("Close", 0.7f);
    Object& d = s.Create(name);
    d.transform.setPosition({1.f, 0.f, 0.f});
    Animator& anim = d.AddComponent<Animator>(c);
    d.AddComponent<NavMeshObstacle>().setEnabled(false);
    Door& script = d.AddComponent<Door>();
    AudioSource& creak = d.AddComponent<AudioSource>(Synth::Get(SynthSound::DoorCreak));
    creak.playOnAwake = false;
    creak.setSpatialBlend(1.f);
    DoorSound& sound = d.AddComponent<DoorSound>();
    sound.Creak = Ref<AudioSource>(&creak);
    sound.QuietWith = Ref<Object>(quiet);
    if (open) {
      anim.PlayFromStart("Open");
      script.doorOpen = true;
    }
    return sound;
  }
  void Run(float seconds) {
    for (long i = 0, n = long(seconds / kDt + 0.5f); i < n; ++i) engine.Frame(kDt);
  }
  Animator& Anim(DoorSound& s) { return *s.object().GetComponent<Animator>(); }
  Door& Script(DoorSound& s) { return *s.object().GetComponent<Door>(); }
  std::string LastCue() {
    const auto& cues = engine.service<AudioSystem>().captionCues();
    return cues.empty() ? "" : cues.back().text;
  }

  Engine engine;
  Object* quiet = nullptr;
  DoorSound* door = nullptr;
  DoorSound* setUp = nullptr;
};

TEST_F(DoorSoundRig, EveryStartOfOpenOrCloseSoundsWhoeverMovesTheDoor) {
  Run(0.5f);
  ASSERT_EQ(door->DoorScript.get(), &Script(*door)) << "the door is found on its own object";
  struct Step {
    const char* what;
    std::function<void()> act;
    int sounds;           // sounds started by the step
    const char* caption;  // the cue noted, when one sounds
    float pitch;
  } steps[] = {
      {"the player opens it", [&] { Script(*door).PlayAnimationDoor(); }, 1, "[a door creaks open]",
       1.f},
      {"and closes it", [&] { Script(*door).PlayAnimationDoor(); }, 1, "[a door closes]", 0.8f},
      // A chaser walking in plays "Open" from its start without the door's toggle.
      {"a chaser opens it", [&] { Anim(*door).Play("Open", 0, 0.f); }, 1, "[a door creaks open]",
       1.f},
      {"a second chaser replays the opening on the open door",
       [&] { Anim(*door).Play("Open", 0, 0.f); }, 1, "[a door creaks open]", 1.f},
      {"\"Open\" asked again goes on where it is", [&] { Anim(*door).Play("Open"); }, 0, "", 0.f},
      {"back to its rest pose", [&] { Anim(*door).Play("Idle"); }, 0, "", 0.f},
      {"nothing moves it", [] {}, 0, "", 0.f},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    const int before = door->plays;
    const size_t cues = engine.service<AudioSystem>().captionCues().size();
    st.act();
    Run(kDt);
    EXPECT_EQ(door->plays - before, st.sounds);
    if (st.sounds) {
      EXPECT_TRUE(door->Creak->isPlaying());
      EXPECT_EQ(LastCue(), st.caption);
      EXPECT_FLOAT_EQ(door->Creak->pitch(), st.pitch);
    } else {
      EXPECT_EQ(engine.service<AudioSystem>().captionCues().size(), cues);
    }
    Run(1.5f);  // the swing and the creak end
  }
}

TEST_F(DoorSoundRig, TheDoorAsSetUpAndADoorMovedDuringTheOpeningMakeNoSound) {
  Run(1.f);
  EXPECT_TRUE(Anim(*setUp).IsInState("Open"));
  EXPECT_EQ(setUp->plays, 0) << "set up open, not opened";
  EXPECT_TRUE(engine.service<AudioSystem>().captionCues().empty());

  // The opening camera comes on and both doors move that frame and while it runs.
  quiet->SetActive(true);
  Script(*door).PlayAnimationDoor();
  Script(*setUp).PlayAnimationDoor();
  Run(1.f);
  Script(*door).PlayAnimationDoor();
  Run(1.f);
  EXPECT_TRUE(Anim(*door).IsInState("Close"));
  EXPECT_TRUE(Anim(*setUp).IsInState("Close"));
  EXPECT_EQ(door->plays + setUp->plays, 0);
  EXPECT_FALSE(door->Creak->isPlaying());

  // Once it has gone the doors sound again.
  quiet->SetActive(false);
  Run(kDt);
  Script(*setUp).PlayAnimationDoor();
  Run(kDt);
  EXPECT_EQ(setUp->plays, 1);
  EXPECT_EQ(LastCue(), "[a door creaks open]");
}

// The real house on Practice (no chasers walking about), the player where each day starts:
// in the bedroom behind door 8, with door 12 across the landing, two rooms away.
class DoorSoundHouse : public HouseGame {
 protected:
  DoorSoundHouse() : HouseGame(House::Practice(), 5) {}
  void SetUp() override {
    HouseGame::SetUp();
    captions = &Find<Captions>();
    player = &Get("Player");
  }
  // At 30 frames a second.
  void Run(double seconds) {
    const double until = engine.time().time + seconds;
    while (engine.time().time < until - 1e-6) engine.Frame(1.f / 30.f);
  }
  DoorSound& Sound(int n) { return *Get("Door" + std::to_string(n)).GetComponent<DoorSound>(); }
  float Distance(int n) {
    return glm::length(Sound(n).Creak->transform().position() -
                       Get("PlayerCamera").transform.position());
  }
  // The player's door button, by the operation it runs.
  void PlayerPresses(int n) {
    Component& doors = *player->GetComponent<DoorInteraction>();
    Registry::instance().find(typeid(doors))->ops.at("Door" + std::to_string(n))(doors);
  }
  // A chaser's body reaching the door's sensor in the doorway.
  void ChaserWalksInto(int n) {
    auto* sensor = Get("Door" + std::to_string(n) + "Sensor").GetComponent<EnemyOpenDoor>();
    auto* body = Get("Vorla").GetComponent<Collider>();
    ASSERT_TRUE(sensor && body);
    ASSERT_EQ(body->object().tag, "DoorActivator");
    sensor->OnTriggerEnter(*body);
  }
  int DoorCues(uint64_t after) {
    int n = 0;
    for (const auto& cue : engine.service<AudioSystem>().captionCues())
      if (cue.serial > after && cue.text.find("door") != std::string::npos) ++n;
    return n;
  }
  uint64_t LastSerial() {
    const auto& cues = engine.service<AudioSystem>().captionCues();
    return cues.empty() ? 0 : cues.back().serial;
  }
  int AllPlays() {
    int n = 0;
    for (int d = 1; d <= 12; ++d) n += Sound(d).plays;
    return n;
  }

  Captions* captions = nullptr;
  Object* player = nullptr;
};

TEST_F(DoorSoundHouse, NearbyDoorsAreCaptionedFarOnesOnlyHeardAndNothingSoundsAtLoad) {
  Run(10.0);  // the first day's opening camera
  EXPECT_EQ(AllPlays(), 0);
  EXPECT_EQ(DoorCues(0), 0);
  EXPECT_EQ(captions->shown, "");
  ASSERT_LT(Distance(8), 4.5f);
  ASSERT_GT(Distance(12), 7.f);

  PlayerPresses(8);
  Run(0.1);
  EXPECT_TRUE(Get("Door8").GetComponent<Animator>()->IsInState("Open"));
  EXPECT_EQ(captions->shown, "[a door creaks open]");
  Run(2.5);
  EXPECT_EQ(captions->shown, "");
  PlayerPresses(8);
  Run(0.1);
  EXPECT_EQ(captions->shown, "[a door closes]");
  Run(2.5);

  ChaserWalksInto(8);
  Run(0.1);
  EXPECT_EQ(Sound(8).plays, 3);
  EXPECT_EQ(captions->shown, "[a door creaks open]");
  Run(2.5);

  // Across the landing the creak plays and is faintly heard, but not captioned.
  const uint64_t mark = LastSerial();
  ChaserWalksInto(12);
  Run(0.1);
  EXPECT_TRUE(Get("Door12").GetComponent<Animator>()->IsInState("Open"));
  EXPECT_EQ(Sound(12).plays, 1);
  EXPECT_TRUE(Sound(12).Creak->isPlaying());
  ASSERT_EQ(DoorCues(mark), 1);
  const float gain = engine.service<AudioSystem>().captionCues().back().gain;
  EXPECT_GT(gain, 0.f);
  EXPECT_LT(gain, captions->audibleGain);
  EXPECT_EQ(captions->shown, "");
}

TEST_F(DoorSoundHouse, TheNewDaysResetShutsTheDoorsInSilence) {
  Run(10.0);
  PlayerPresses(8);
  ChaserWalksInto(12);
  ChaserWalksInto(3);
  Run(1.0);
  const int before = AllPlays();
  ASSERT_EQ(before, 3);
  player->GetComponent<CharacterControl>()->DeadPlayer();
  const uint64_t mark = LastSerial();
  Run(10.5);  // the blackout, then the new day's reset at the start of its opening camera
  for (int n : {3, 8}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Get("Door" + std::to_string(n)).GetComponent<Door>()->doorOpen);
    EXPECT_TRUE(Get("Door" + std::to_string(n)).GetComponent<Animator>()->IsInState("Close"));
  }
  Run(9.0);  // to the end of the opening
  EXPECT_EQ(AllPlays(), before);
  EXPECT_EQ(DoorCues(mark), 0);
  EXPECT_EQ(captions->shown, "");

  // The day under way, the player's door sounds again.
  PlayerPresses(8);
  Run(0.1);
  EXPECT_EQ(captions->shown, "[a door creaks open]");
}

}  // namespace
}  // namespace lh::test
