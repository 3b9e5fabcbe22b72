// The heartbeat in the real house: a chaser that sees the player at the far end of the hall
// chases him, and while it does the screen's vignette beats and his heart is heard; before,
// nothing beats, and once the chase is over the heart falls quiet.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/enemies/Vorla.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseHeartbeatTest : public HouseGame {
 protected:
  void TearDown() override { RenderSettings::Reset(); }
};

TEST_F(HouseHeartbeatTest, TheVignetteBeatsWhileAChaserChasesHim) {
  Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
  game::Vorla& vorla = Find<game::Vorla>();
  ASSERT_FALSE(vorla.chasing);
  EXPECT_EQ(RenderSettings::heartbeat, 0.f);
  // Vorla at the south end of the hall, the player at the north end facing it, both on the
  // hall's east side (the cupboard under the ramp stands in the middle).
  ASSERT_TRUE(Steps("place Vorla 1 0.05 -5\nplace Player 1 0.05 5 180\nframes 2"));
  for (int i = 0; i < 120 && !vorla.chasing; ++i) Frames(1);
  ASSERT_TRUE(vorla.chasing) << "Vorla did not see him";
  Run(0.6);
  ASSERT_TRUE(vorla.chasing);
  EXPECT_GT(RenderSettings::heartbeat, 0.9f);
  // Over one beat the pulse swells and falls back.
  float lo = 1.f, hi = 0.f;
  for (float t = 0.f; t < 1.f / RenderSettings::heartRate; t += 0.01f) {
    lo = std::min(lo, RenderSettings::HeartbeatPulse(t));
    hi = std::max(hi, RenderSettings::HeartbeatPulse(t));
  }
  EXPECT_GT(hi, 0.8f);
  EXPECT_LT(lo, 0.1f);
}

TEST_F(HouseHeartbeatTest, HisHeartIsHeardThroughTheChaseAndFallsQuietAfter) {
  Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
  game::Vorla& vorla = Find<game::Vorla>();
  const AudioSource& heart = Comp<AudioSource>("Heartbeat");
  EXPECT_FALSE(heart.isPlaying());
  ASSERT_TRUE(Steps("place Vorla 1 0.05 -5\nplace Player 1 0.05 5 180\nframes 2"));
  for (int i = 0; i < 120 && !vorla.chasing; ++i) Frames(1);
  ASSERT_TRUE(vorla.chasing) << "Vorla did not see him";
  Run(0.6);
  EXPECT_TRUE(heart.isPlaying());
  EXPECT_GT(heart.volume(), 0.6f);
  // He gets away (down in the cellar, out of sight): the chase runs out, then the heart calms.
  const Vec3 cellar = Get("BasementSurface").transform.position();
  ASSERT_TRUE(Place("Player", {cellar.x, cellar.y - 0.95f, cellar.z}, {}, 2));
  for (int i = 0; i < 20 * 60 && vorla.chasing; ++i) Frames(1);
  ASSERT_FALSE(vorla.chasing) << "the chase did not end";
  Run(0.5);
  EXPECT_TRUE(heart.isPlaying()) << "the heart stopped at once instead of calming";
  EXPECT_LT(heart.volume(), 0.6f);
  Run(2.5);
  EXPECT_FALSE(heart.isPlaying());
}

}  // namespace
}  // namespace lh::test
