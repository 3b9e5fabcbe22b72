// The generated sounds as a listener tells them apart, by measures of their samples: each
// chaser calls in its own voice and says several different things; a creaking plank, a door
// and a voice are three different sounds; each floor's footfalls are its own.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Synth.hpp"
#include "tests/engine/audio/ClipFeatures.hpp"

namespace lh::test {
namespace {

const ClipFeatures& Of(SynthSound s) {
  static std::map<SynthSound, ClipFeatures> cache;
  auto it = cache.find(s);
  if (it == cache.end()) it = cache.emplace(s, Measure(*Synth::Get(s))).first;
  return it->second;
}

// Brightness (octaves) and tonality: where a call sits for the ear.
std::vector<float> Timbre(const ClipFeatures& f) {
  return {std::log2(std::max(f.centroid, 20.f)), 3.f * f.tonality};
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0.f;
  for (size_t i = 0; i < a.size(); ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(d);
}

struct Creature {
  const char* name;
  std::vector<SynthSound> calls;
};

const std::vector<Creature>& Chasers() {
  static const std::vector<Creature> all = {
      {"Vorla",
       {SynthSound::VorlaCall1, SynthSound::VorlaCall2, SynthSound::VorlaCall3,
        SynthSound::VorlaCall4}},
      {"Tobrek",
       {SynthSound::TobrekCall1, SynthSound::TobrekCall2, SynthSound::TobrekCall3,
        SynthSound::TobrekCall4, SynthSound::TobrekSeen}},
      {"NOS",
       {SynthSound::NosCall1, SynthSound::NosCall2, SynthSound::NosCall3, SynthSound::NosCall4,
        SynthSound::NosSeen, SynthSound::NosDragOut}},
  };
  return all;
}

TEST(SynthVoices, EveryCallIsNearerItsOwnChasersVoiceThanAnyOther) {
  // Leave one call out, average each chaser's other calls, and ask whose the call is.
  for (const Creature& who : Chasers())
    for (SynthSound call : who.calls) {
      const std::vector<float> x = Timbre(Of(call));
      std::string nearest;
      float best = 1e9f;
      for (const Creature& c : Chasers()) {
        std::vector<float> mean(x.size(), 0.f);
        int n = 0;
        for (SynthSound other : c.calls) {
          if (other == call) continue;
          const std::vector<float> y = Timbre(Of(other));
          for (size_t i = 0; i < y.size(); ++i) mean[i] += y[i];
          ++n;
        }
        for (float& m : mean) m /= float(n);
        if (const float d = Distance(x, mean); d < best) best = d, nearest = c.name;
      }
      EXPECT_EQ(nearest, who.name) << Synth::Get(call)->name << " centroid " << Of(call).centroid
                                   << " Hz, tonality " << Of(call).tonality;
    }
}

TEST(SynthVoices, EachChaserSaysSeveralThingsNotOneCallAtSeveralSpeeds) {
  // The same call played faster or slower keeps its loudness shape over its length.
  for (const Creature& who : Chasers())
    for (size_t i = 0; i < who.calls.size(); ++i)
      for (size_t j = i + 1; j < who.calls.size(); ++j) {
        const float r = Correlation(LoudnessShape(*Synth::Get(who.calls[i])),
                                    LoudnessShape(*Synth::Get(who.calls[j])));
        EXPECT_LT(r, 0.9f) << who.name << ": " << Synth::Get(who.calls[i])->name << " and "
                           << Synth::Get(who.calls[j])->name;
      }
}

TEST(SynthVoices, TheChasersSitInTheirOwnRegisters) {
  // Tobrek the darkest, NOS the brightest, Vorla between: median brightness per chaser.
  auto median = [](const Creature& c) {
    std::vector<float> v;
    for (SynthSound s : c.calls) v.push_back(Of(s).centroid);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const float vorla = median(Chasers()[0]), tobrek = median(Chasers()[1]),
              nos = median(Chasers()[2]);
  EXPECT_LT(tobrek * 1.25f, vorla);
  EXPECT_LT(vorla * 1.5f, nos);
}

// A listener's rule of thumb: a door's hinge squeals (a clear tone, bright, lasting); a plank
// creaks as a ratchet of separate clicks (no pitch), low and short; anything else is a voice.
enum class Heard { Door, Plank, Voice };
Heard Guess(const ClipFeatures& f) {
  if (f.tonality > 0.9f && f.centroid > 2000.f && f.seconds > 0.8f) return Heard::Door;
  if (f.pitch == 0.f && f.centroid < 1000.f && f.seconds < 1.f) return Heard::Plank;
  return Heard::Voice;
}

TEST(SynthSounds, APlankADoorAndAVoiceAreToldApart) {
  EXPECT_EQ(Guess(Of(SynthSound::DoorCreak)), Heard::Door);
  EXPECT_EQ(Guess(Of(SynthSound::PlankCreak)), Heard::Plank);
  std::vector<SynthSound> voices{SynthSound::GhostScream};
  for (const Creature& c : Chasers()) voices.insert(voices.end(), c.calls.begin(), c.calls.end());
  for (SynthSound v : voices)
    EXPECT_EQ(Guess(Of(v)), Heard::Voice)
        << Synth::Get(v)->name << ": centroid " << Of(v).centroid << " Hz, pitch " << Of(v).pitch
        << " Hz, tonality " << Of(v).tonality << ", " << Of(v).seconds << " s";
}

TEST(SynthSteps, EachFloorHasItsOwnFootfallsAndNoTwoAreTheSame) {
  // Every footfall nearest its own floor's average (its brightness and tonality), the floors in
  // order from the boards' knock to the lawn's rustle, and the variants all different.
  std::vector<std::vector<float>> mean(kStepSurfaceCount, std::vector<float>(2, 0.f));
  for (int s = 0; s < kStepSurfaceCount; ++s)
    for (int v = 0; v < Synth::kStepVariants; ++v) {
      const std::vector<float> x = Timbre(Measure(*Synth::Step(StepSurface(s), v)));
      for (size_t i = 0; i < x.size(); ++i) mean[size_t(s)][i] += x[i] / Synth::kStepVariants;
    }
  for (int s = 0; s < kStepSurfaceCount; ++s)
    for (int v = 0; v < Synth::kStepVariants; ++v) {
      const auto clip = Synth::Step(StepSurface(s), v);
      const std::vector<float> x = Timbre(Measure(*clip));
      int nearest = -1;
      float best = 1e9f;
      for (int k = 0; k < kStepSurfaceCount; ++k)
        if (const float d = Distance(x, mean[size_t(k)]); d < best) best = d, nearest = k;
      EXPECT_EQ(nearest, s) << clip->name;
      StepSurface back = StepSurface::Grass;
      ASSERT_TRUE(Synth::StepSurfaceOf(*clip, back)) << clip->name;
      EXPECT_EQ(back, StepSurface(s));
      for (int w = 0; w < v; ++w)
        EXPECT_NE(Synth::Step(StepSurface(s), w)->samples, clip->samples) << clip->name;
    }
  EXPECT_LT(mean[0][0], mean[1][0]);  // wood darker than tile
  EXPECT_LT(mean[2][0], mean[3][0]);  // concrete darker than grass
  EXPECT_LT(mean[0][0], mean[2][0]);  // wood darker than concrete
  StepSurface none;
  EXPECT_FALSE(Synth::StepSurfaceOf(*Synth::Get(SynthSound::Thud), none));
  EXPECT_EQ(Synth::Step(StepSurface::Tile, Synth::kStepVariants + 1),
            Synth::Step(StepSurface::Tile, 1));
}

TEST(SynthBody, BreathQuickensWhenWindedAndTheHeartBeatsWithThePicture) {
  // Winded: more breaths a second and louder than calm; hiding: the quietest.
  const AudioClip& calm = *Synth::Get(SynthSound::BreathCalm);
  const AudioClip& run = *Synth::Get(SynthSound::BreathRun);
  const AudioClip& hide = *Synth::Get(SynthSound::BreathHiding);
  EXPECT_LT(run.length() * 3.f, calm.length());
  EXPECT_GT(Of(SynthSound::BreathRun).rms, 1.5f * Of(SynthSound::BreathCalm).rms);
  EXPECT_LT(Of(SynthSound::BreathHiding).rms, Of(SynthSound::BreathCalm).rms);
  EXPECT_GT(hide.length(), run.length());
  // One beat at 1.8 a second, its loudest moment (the "lub") at the start.
  const AudioClip& heart = *Synth::Get(SynthSound::Heartbeat);
  EXPECT_NEAR(heart.length(), 1.f / 1.8f, 0.01f);
  EXPECT_LT(Of(SynthSound::Heartbeat).attack, 0.05f);
  EXPECT_LT(Of(SynthSound::Heartbeat).centroid, 300.f);
}

}  // namespace
}  // namespace lh::test
