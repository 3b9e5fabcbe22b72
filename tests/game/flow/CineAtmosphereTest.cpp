// Ambience zones by day, the turning sky, the black cover that lifts after its delay.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/flow/AmbOutside.hpp"
#include "game/flow/AmbientChange.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/flow/FadeDuration.hpp"
#include "game/flow/SkyboxManager.hpp"
#include "tests/game/flow/CineFixture.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Puts an indoor and an outdoor zone over the same two loop sources and one day counter, so each
// zone's writes show up in the volumes a test reads. Tests call OnTriggerEnter by hand and read
// the volumes at once for the trigger's own effect, then run a frame to see whether the day's
// per-frame rule overrides it.
class CineAmbience : public CineFixture {
 protected:
  void SetUp() override {
    CineFixture::SetUp();
    // Held until SetUp returns, so the zones' references and the collider tags are in place before
    // any component's lifecycle runs.
    auto guard = scene().DeferLifecycle();
    days = &Make("Days").AddComponent<DaysManager>();
    inside = &Make("InsideAmb").AddComponent<AudioSource>();
    outside = &Make("OutsideAmb").AddComponent<AudioSource>();
    indoor = &Make("IndoorZone").AddComponent<AmbientChange>();
    outdoor = &Make("OutdoorZone").AddComponent<AmbOutside>();
    indoor->InsideAmb = outdoor->InsideAmb = Ref<AudioSource>(inside);
    indoor->OutsideAmb = outdoor->OutsideAmb = Ref<AudioSource>(outside);
    indoor->Days = Ref<DaysManager>(days);
    outdoor->Days = Ref<DaysManager>(days);
    Object& p = Make("Player");
    p.tag = "Player";
    player = &p.AddComponent<BoxCollider>();
    Object& c = Make("Chaser");
    c.tag = "vorla";
    chaser = &c.AddComponent<BoxCollider>();
  }
  // Volumes as (inside, outside).
  std::pair<float, float> Heard() const { return {inside->volume(), outside->volume()}; }
  using Vols = std::pair<float, float>;

  DaysManager* days = nullptr;
  AudioSource* inside = nullptr;
  AudioSource* outside = nullptr;
  AmbientChange* indoor = nullptr;
  AmbOutside* outdoor = nullptr;
  Collider* player = nullptr;
  Collider* chaser = nullptr;
};

TEST_F(CineAmbience, OnDayOneEachZoneSwitchesTheLoopsAndOnlyForThePlayer) {
  Frames(1);
  outdoor->OnTriggerEnter(*player);
  EXPECT_EQ(Heard(), Vols(0.f, 1.f));
  Frames(3);
  EXPECT_EQ(Heard(), Vols(0.f, 1.f));  // day 1 leaves it to the zones
  // The volumes stand at (0, 1) here, so a zone that answered to any collider would flip them to
  // (1, 0).
  indoor->OnTriggerEnter(*chaser);
  EXPECT_EQ(Heard(), Vols(0.f, 1.f));
  indoor->OnTriggerEnter(*player);
  EXPECT_EQ(Heard(), Vols(1.f, 0.f));
  outdoor->OnTriggerEnter(*player);
  EXPECT_EQ(Heard(), Vols(0.f, 1.f));
}

TEST_F(CineAmbience, FromDayTwoOnTheIndoorLoopIsForcedEveryFrame) {
  struct Case {
    float day;
    Vols afterAFrame;
  } cases[] = {{1.f, {0.f, 1.f}}, {2.f, {1.f, 0.f}}, {3.f, {1.f, 0.f}}, {4.f, {1.f, 0.f}},
               {5.f, {1.f, 0.f}}, {6.f, {1.f, 0.f}}, {1.5f, {0.f, 1.f}}};  // only whole days count
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day);
    days->DaysCounter = c.day;
    // Puts the volumes back to (0, 1) for each case. Without it, day 3 would start from the (1, 0)
    // that day 2 left, and pass even if nothing were forced.
    outdoor->OnTriggerEnter(*player);
    EXPECT_EQ(Heard(), Vols(0.f, 1.f));  // the trigger itself still switches
    Frames(1);
    EXPECT_EQ(Heard(), c.afterAFrame);
  }
}

TEST_F(CineAmbience, EitherZoneAloneForcesTheIndoorLoop) {
  // Leaves only the outdoor zone running per frame. The volumes are then set opposite to the
  // expected result, and no trigger is called, so the change to (1, 0) can only come from that
  // zone's frame logic.
  indoor->setEnabled(false);
  days->DaysCounter = 2.f;
  outside->setVolume(1.f);
  inside->setVolume(0.f);
  Frames(1);
  EXPECT_EQ(Heard(), Vols(1.f, 0.f));
}

TEST_F(CineFixture, SkyTurnsWithTheGameClockAndStopsWhilePaused) {
  SkyboxManager& sky = Make("Sky").AddComponent<SkyboxManager>();
  sky.speed = 2.f;
  Frames(20);  // 1 s
  EXPECT_NEAR(RenderSettings::skybox.GetFloat("_Rotation"), 2.f * float(Now()), 1e-4f);
  EXPECT_NEAR(RenderSettings::skybox.GetFloat("_Rotation"), 2.f, 1e-3f);
  // Frames still run at time scale 0 but the game clock stands at 1 s, so the rotation holds at 2.
  // Counting real time would have brought it to 4 already.
  engine.setTimeScale(0.f);
  Frames(20);
  EXPECT_NEAR(RenderSettings::skybox.GetFloat("_Rotation"), 2.f, 1e-3f);
  engine.setTimeScale(1.f);
  Frames(20);
  EXPECT_NEAR(RenderSettings::skybox.GetFloat("_Rotation"), 4.f, 1e-3f);
}

TEST_F(CineFixture, BlackCoverLiftsOnTheFirstFrameAfterItsDelayAndNotWhilePaused) {
  Object& cover = Make("Black");
  FadeDuration& fade = Make("Fade").AddComponent<FadeDuration>();
  fade.Black = Ref<Object>(&cover);
  fade.delayBeforeLoading = 2.f;
  engine.setTimeScale(0.f);
  // Ten seconds of unscaled frames, five times the delay, so a wait on real time would lift the
  // cover here.
  Frames(40, 0.25f);
  EXPECT_TRUE(cover.activeSelf());
  engine.setTimeScale(1.f);
  // A step of 0.25 adds up without rounding, so the clock lands on the limit itself; the ninth
  // frame, at 2.25 s, is the first beyond it.
  Frames(8, 0.25f);  // exactly 2 s: not yet past the delay
  EXPECT_TRUE(cover.activeSelf());
  Frames(1, 0.25f);
  EXPECT_FALSE(cover.activeSelf());
  cover.SetActive(true);  // it keeps lifting it every later frame
  Frames(1, 0.25f);
  EXPECT_FALSE(cover.activeSelf());
}

}  // namespace
}  // namespace lh::test
