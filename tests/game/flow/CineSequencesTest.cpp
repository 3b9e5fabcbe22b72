// The scripted sequences around the house: the lever cutscene and its skip, the intro's
// vampire, timer and skip button, the simple pause, the first-run marker, the ending screen.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/QualitySettings.hpp"
#include "game/flow/CutsceneManager.hpp"
#include "game/flow/Endingg.hpp"
#include "game/flow/FirstTimePLaying.hpp"
#include "game/flow/Intro.hpp"
#include "game/flow/Skip.hpp"
#include "game/flow/TimeOut.hpp"
#include "game/flow/WaitIntro.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/handObjectMoves.hpp"
#include "tests/game/flow/CineFixture.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class CineCutscene : public CineFixture {
 protected:
  void SetUp() override {
    CineFixture::SetUp();
    // The guard lives until SetUp returns, so every reference below is assigned before the
    // lifecycle calls it holds back can run.
    auto guard = scene().DeferLifecycle();
    cut = &Make("Cutscene").AddComponent<CutsceneManager>();
    skipButton = &Make("SkipButton", false);
    cutCam = &Make("CutSceneCam", false);
    player = &Make("Player");
    canvas = &Make("Canvas");
    settings = &Make("Settings");
    crouch = &Make("CrouchStand");
    drops = &Make("Drops");
    enemies = &Make("Enemies");
    hands = &Make("HandItems").AddComponent<handObjectMoves>();
    cut->SkipButton = Ref<Object>(skipButton);
    cut->CutSceneCam = Ref<Object>(cutCam);
    cut->Player = Ref<Object>(player);
    cut->Canvas = Ref<Object>(canvas);
    cut->Settings = Ref<Object>(settings);
    cut->CrouchStand = Ref<Object>(crouch);
    cut->Drops = Ref<Object>(drops);
    cut->Enemies = Ref<Object>(enemies);
    cut->HandItems = Ref<handObjectMoves>(hands);
  }
  // The cutscene's view: its camera and skip button up, the player and his controls away.
  bool Showing() const {
    // Enemies are not part of this check: they go away as soon as OnTask() is called, a second
    // before the view changes, so a test that cares about them has to ask separately. HandItems is
    // judged by its component being enabled, since its object is not what gets switched.
    return cutCam->activeSelf() && skipButton->activeSelf() && !player->activeSelf() &&
           !canvas->activeSelf() && !settings->activeSelf() && !crouch->activeSelf() &&
           !drops->activeSelf() && !hands->enabled();
  }
  // Everything as it was before the cutscene.
  bool Restored() const {
    return !cutCam->activeSelf() && !skipButton->activeSelf() && player->activeSelf() &&
           canvas->activeSelf() && settings->activeSelf() && crouch->activeSelf() &&
           drops->activeSelf() && enemies->activeSelf() && hands->enabled();
  }

  CutsceneManager* cut = nullptr;
  Object *skipButton = nullptr, *cutCam = nullptr, *player = nullptr, *canvas = nullptr;
  Object *settings = nullptr, *crouch = nullptr, *drops = nullptr, *enemies = nullptr;
  handObjectMoves* hands = nullptr;
};

// Checks each side of the two marks with a margin of 0.05 s: the view changes at 1 s and
// everything comes back at 1 + 10 = 11 s, hence the looks at 1.05, 10.95 and 11.05 s.
TEST_F(CineCutscene, RunsOneSecondOfSettlingThenTenSecondsOfCutsceneThenRestores) {
  Frames(1);
  const double t0 = Now();
  cut->OnTask();
  EXPECT_FALSE(hands->enabled());
  EXPECT_FALSE(enemies->activeSelf());
  EXPECT_TRUE(player->activeSelf());  // the player is still seen for the first second
  EXPECT_FALSE(cutCam->activeSelf());
  RunTo(t0, 1.05);
  EXPECT_TRUE(Showing());
  EXPECT_FALSE(enemies->activeSelf());
  RunTo(t0, 10.95);
  EXPECT_TRUE(Showing());
  RunTo(t0, 11.05);
  EXPECT_TRUE(Restored());
  EXPECT_EQ(cut->RoutineCount("Cutscene"), 0);
}

TEST_F(CineCutscene, SkipRestoresAtOnceButTheRoutineRunsOn) {
  struct Case {
    double skipAt;
    bool showingAt5s;  // a skip inside the first second is undone by the second step
  } cases[] = {{0.5, true}, {3.0, false}};
  // Both cases share one CutsceneManager, so each must run past 11 s and leave no routine behind
  // before the next one calls OnTask().
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skip at " << c.skipAt);
    Frames(1);
    const double t0 = Now();
    cut->OnTask();
    RunTo(t0, c.skipAt);
    cut->Skip();
    EXPECT_TRUE(Restored());
    RunTo(t0, 5.0);
    EXPECT_EQ(Showing(), c.showingAt5s);
    if (!c.showingAt5s) {
      EXPECT_TRUE(Restored());
    }
    // Skip() does not stop the routine, so one instance is still counted at 5 s whichever case
    // runs. Its last step at 11 s then restores everything again, which changes nothing after the
    // skip at 3 s but ends the view that came back after the skip at 0.5 s.
    EXPECT_EQ(cut->RoutineCount("Cutscene"), 1);
    RunTo(t0, 11.05);
    EXPECT_TRUE(Restored());
    EXPECT_EQ(cut->RoutineCount("Cutscene"), 0);
  }
}

TEST_F(CineFixture, IntroVampireAttacksAt34Point2Seconds) {
  Object* nos = nullptr;
  Intro* intro = nullptr;
  Animator* idle = nullptr;
  AnimationClipPlayer* clips = nullptr;
  {
    auto guard = scene().DeferLifecycle();
    nos = &Make("NOS");
    idle = &Anim(*nos, {"Stand"});
    clips = &nos->AddComponent<AnimationClipPlayer>();
    AnimationClip attack;
    attack.name = "NOS_Attack";
    // The clip lasts 2 s, so an attack begun at 34.2 s is still playing when the test looks at
    // 34.3 s.
    attack.tracks.push_back(TransformTrack().Position(0.f, {0, 0, 0}).Position(2.f, {0, 0, 3}));
    clips->AddClip(attack);
    intro = &Make("Intro").AddComponent<Intro>();
    intro->NOS = Ref<AnimationClipPlayer>(clips);
    intro->NOSMAIN = Ref<Animator>(idle);
  }
  Frames(1);
  const double t0 = Now();
  EXPECT_EQ(intro->RoutineCount("NOSIntro"), 1);
  // Steps of 0.1 s keep the long wait short and still place one look on each side of the 34.2 s
  // mark.
  RunTo(t0, 34.1, 0.1f);
  EXPECT_FALSE(clips->isPlaying());
  EXPECT_TRUE(idle->enabled());
  RunTo(t0, 34.3, 0.1f);
  EXPECT_TRUE(clips->IsPlaying("NOS_Attack"));
  // The idle Animator has to be off by now, as it sits on the same object that the attack clip
  // moves.
  EXPECT_FALSE(idle->enabled());
}

class CineIntroScene : public CineFixture {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp, so that the tests begin in scene 1 and a load of
    // "House" shows up as index 2.
    startScene = 1;
    CineFixture::SetUp();
  }
};

TEST_F(CineIntroScene, WaitIntroLoadsTheNamedSceneOnTheFirstFrameAfterItsDelay) {
  WaitIntro* wait = &Make("Timer").AddComponent<WaitIntro>();
  // delayBeforeLoading is left at its default, which is the 10 s this test measures.
  wait->sceneNameToLoad = "House";
  // Quarter-second frames add up exactly: 40 of them make 10 s, which is not yet past 10 s.
  Frames(40, 0.25f);
  EXPECT_FLOAT_EQ(wait->timeElapsed, 10.f);
  EXPECT_EQ(SceneIndex(), 1);
  Frames(1, 0.25f);
  EXPECT_EQ(SceneIndex(), 2);
}

TEST_F(CineIntroScene, WaitIntroCountsGameTimeOnlyAndHonoursItsDelay) {
  WaitIntro* wait = &Make("Timer").AddComponent<WaitIntro>();
  wait->sceneNameToLoad = "House";
  wait->delayBeforeLoading = 40.f;  // the intro's own length
  engine.setTimeScale(0.f);
  // That is 50 s of frames at time scale 0, longer than the 40 s delay, so a timer that counted
  // real time would have left the scene here.
  Frames(100, 0.5f);
  EXPECT_FLOAT_EQ(wait->timeElapsed, 0.f);
  engine.setTimeScale(1.f);
  Frames(79, 0.5f);  // 39.5 s: the attack at 34.2 s is not cut off
  EXPECT_EQ(SceneIndex(), 1);
  // The first of these frames brings the count to exactly 40 s, which is not yet past the delay;
  // the second makes it 40.5 s and loads the house.
  Frames(2, 0.5f);
  EXPECT_EQ(SceneIndex(), 2);
}

TEST_F(CineIntroScene, SkipButtonLoadsTheHouseAndSetsVerticalSync) {
  // The count is static and outlives a single test, so it is cleared first to show that the 1 read
  // after the first frame was set by Skip.
  QualitySettings::vSyncCount = 0;
  Object& button = Make("SkipButton");
  Skip& skip = button.AddComponent<Skip>();
  Object& cover = Make("Black");
  Animator& fade = Anim(cover, {"Blacks"});
  skip.BlackScreen = Ref<Animator>(&fade);
  Frames(1);
  EXPECT_EQ(QualitySettings::vSyncCount, 1);
  bool coverPlayed = false;
  // The fade is sampled inside the frame, right after skip(), because once PressInFrame returns
  // the engine is in scene 2 and the Animator belonged to scene 1.
  PressInFrame([&] {
    skip.skip();
    coverPlayed = fade.IsInState("Blacks");
  });
  EXPECT_TRUE(coverPlayed);
  EXPECT_EQ(SceneIndex(), 2);
}

TEST_F(CineFixture, SimplePauseFreezesTimeAndShowsItsScreen) {
  Object& screen = Make("PauseMenu", false);
  TimeOut& pause = Make("Pause").AddComponent<TimeOut>();
  pause.pauseMenuScreen = Ref<Object>(&screen);
  Frames(1);
  pause.Stop();
  EXPECT_TRUE(pause.isPaused);
  EXPECT_TRUE(screen.activeSelf());
  const double t = Now();
  Frames(10);
  EXPECT_DOUBLE_EQ(Now(), t);
  pause.Visible();
  EXPECT_FALSE(pause.isPaused);
  EXPECT_FALSE(screen.activeSelf());
  Frames(10);
  // Ten frames of 0.05 s add 0.5 s, so time resumes from where it stopped with nothing added for
  // the pause.
  EXPECT_NEAR(Now(), t + 0.5, 1e-6);
}

TEST_F(CineIntroScene, FirstRunMarkerWritesNewbieZeroAtEachStart) {
  // Registers index 1 again with a scene that holds only the marker, so nothing else in it can
  // write the setting.
  engine.AddScene(1, "Intro",
                  [](Scene& s) { s.Create("Marker").AddComponent<FirstTimePLaying>(); });
  for (int run = 0; run < 2; ++run) {
    // The setting goes back to 1 and the log is emptied on each pass, so the second load has to do
    // the work again and cannot pass on what the first one left.
    engine.settings().SetInt(SettingsKeys::Newbie, 1);
    Log::Clear();
    engine.LoadScene(1);
    Frames(1);
    EXPECT_EQ(engine.settings().GetInt(SettingsKeys::Newbie), 0);
    EXPECT_TRUE(engine.settings().HasKey(SettingsKeys::Newbie));
    EXPECT_TRUE(Log::Contains("I'M NEW!!!"));
  }
}

TEST_F(CineFixture, EndingScreenShowsItsLastLine7Point5SecondsAfterItAppears) {
  Object& screen = Make("EndingCanvas", false);
  Object& last = Make("CeE", false, &screen);
  Endingg& ending = screen.AddComponent<Endingg>();
  ending.CeE = Ref<Object>(&last);
  Frames(20);  // nothing runs while the screen is hidden
  screen.SetActive(true);
  Frames(1);
  const double t0 = Now();
  // The 20 hidden frames came to 1 s. Had the wait been counting through them, the line would
  // already be due about 6.5 s after the screen appeared, and the look at 7.4 s would find it
  // showing.
  RunTo(t0, 7.4);
  EXPECT_FALSE(last.activeSelf());
  RunTo(t0, 7.6);
  EXPECT_TRUE(last.activeSelf());
}

}  // namespace
}  // namespace lh::test
