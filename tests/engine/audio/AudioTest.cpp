/*
 * Checks sound playback by stepping an engine at a fixed frame length and comparing each source's
 * reported state and clip time with values worked out from the frame count. The fixture tests
 * share one pattern: make a waiting source, start it, run frames, then read the source or the
 * audio system's voice count. Two of them also capture the mix to a WAV file, which is read back
 * as samples and measured for loudness over time windows. The device tests build their own
 * engines, with and without headless mode, and the synth test looks at the generated samples
 * directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh {
namespace {

// Expected times follow from this step: 6 frames are 0.1 s, 15 are 0.25 s and 30 are 0.5 s.
constexpr float kDt = 1.f / 60.f;

// Each test gets a fresh engine with one empty scene, so voice counts start from nothing and a
// pause or time scale set in one test does not reach the next.
class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddScene(0, "t", [](Scene&) {});
    engine.LoadScene(0);
  }
  Scene& scene() { return *engine.scene(); }
  AudioSystem& audio() { return engine.service<AudioSystem>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  // A source that waits to be started, as game sounds do.
  AudioSource& Source(const char* name, std::shared_ptr<const AudioClip> clip) {
    // The guard lives until the return, so playOnAwake is already false when the new component's
    // lifecycle runs; without it the source would start by itself.
    auto g = scene().DeferLifecycle();
    auto& s = scene().Create(name).AddComponent<AudioSource>(std::move(clip));
    s.playOnAwake = false;
    return s;
  }
  Engine engine{5};
};

TEST_F(AudioFixture, VolumePitchAndBlendAreClampedOnSet) {
  auto& s = Source("S", Synth::Tone("beep", 440.f, 0.1f));
  const ClassInfo* info = Registry::instance().find("AudioSource");
  ASSERT_NE(info, nullptr);
  struct Case {
    float in, volume, pitch, blend;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The one input goes to all three setters, whose ranges differ: 7 becomes 1 for volume and blend
  // but 3 for pitch. NaN has its own case because it fails every comparison, so a plain clamp can
  // let it through; here it must become 0.
  for (Case c :
       {Case{1.5f, 1.f, 1.5f, 1.f}, Case{-0.2f, 0.f, 0.f, 0.f}, Case{0.3f, 0.3f, 0.3f, 0.3f},
        Case{7.f, 1.f, 3.f, 1.f}, Case{nan, 0.f, 0.f, 0.f}}) {
    SCOPED_TRACE(c.in);
    s.setVolume(c.in);
    s.setPitch(c.in);
    s.setSpatialBlend(c.in);
    EXPECT_EQ(s.volume(), c.volume);
    EXPECT_EQ(s.pitch(), c.pitch);
    EXPECT_EQ(s.spatialBlend(), c.blend);
    // Scenarios write through the same setters.
    s.setVolume(0.5f);
    // The volume was just put at 0.5, a value no case expects, so a field write that did nothing
    // would fail the next check.
    info->fields.at("volume").set(s, FieldValue(c.in));
    EXPECT_EQ(std::get<float>(info->fields.at("volume").get(s)), c.volume);
  }
}

TEST_F(AudioFixture, PlayStopAndTheEndOfAClipShowInThePlayingState) {
  auto& s = Source("S", Synth::Tone("beep", 440.f, 0.25f));  // 15 frames long
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  Frames(6);
  EXPECT_NEAR(s.time(), 0.1f, 1e-3f);
  s.Play();  // restarts
  EXPECT_EQ(s.time(), 0.f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio().voiceCount(), 0);

  s.Play();
  // 14 frames are 0.233 s, just short of the 0.25 s clip, and two more reach 0.267 s. The test
  // does not look at frame 15, where rounding would decide the result.
  Frames(14);
  EXPECT_TRUE(s.isPlaying());
  Frames(2);
  EXPECT_FALSE(s.isPlaying());  // ran out

  s.loop = true;
  s.Play();
  // 40 frames are 0.667 s: two full passes of 0.25 s, then 0.167 s into the third.
  Frames(40);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), std::fmod(40.f / 60.f, 0.25f), 2e-3f);

  // One-shots sound alongside the clip and end by themselves; Stop ends everything.
  s.PlayOneShot(Synth::Tone("blip", 880.f, 0.05f));
  EXPECT_EQ(audio().voiceCount(), 2);
  // 5 frames are 0.083 s, past the 0.05 s blip, so the one voice left is the looping clip.
  Frames(5);
  EXPECT_EQ(audio().voiceCount(), 1);
  s.PlayOneShot(Synth::Tone("blip", 880.f, 0.05f));
  s.Stop();
  EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioFixture, DisablingStopsAndEnablingPlaysOnAwake) {
  auto clip = Synth::Tone("hum", 100.f, 1.f);
  struct Case {
    const char* how;
    bool component;  // switch the component, else the object
  };
  for (Case c : {Case{"component", true}, Case{"object", false}}) {
    SCOPED_TRACE(c.how);
    auto& s = Source(c.how, clip);
    s.loop = true;
    s.Play();
    ASSERT_TRUE(s.isPlaying());
    if (c.component)
      s.setEnabled(false);
    else
      s.object().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.Play();  // a disabled source cannot start
    Frames(1);
    EXPECT_FALSE(s.isPlaying());

    // Set while the source is still off, so that switching it on is what starts it, from time 0
    // and not from where it was stopped.
    s.playOnAwake = true;
    if (c.component)
      s.setEnabled(true);
    else
      s.object().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.f);
  }
  // A source without playOnAwake stays silent when its object appears.
  auto& quiet = Source("quiet", clip);
  quiet.object().SetActive(false);
  quiet.object().SetActive(true);
  EXPECT_FALSE(quiet.isPlaying());
  // Destroying a playing source drops its voice.
  auto& doomed = Source("doomed", clip);
  doomed.loop = true;
  doomed.Play();
  // The looping sources from the cases above still hold voices, so the count is compared with this
  // one and not with zero.
  const int before = audio().voiceCount();
  scene().Destroy(doomed.object());
  Frames(1);
  EXPECT_EQ(audio().voiceCount(), before - 1);
}

TEST_F(AudioFixture, GlobalPauseHoldsEverySourceAndResumesWhereTheyWere) {
  auto clip = Synth::Tone("drone", 60.f, 2.f);
  auto& a = Source("A", clip);
  auto& b = Source("B", clip);
  auto& ui = Source("UI", clip);
  // This source keeps running through the global pause: 6 frames before it and 30 during it make
  // 0.6 s, while the other two stay at 0.1 s.
  ui.ignoreListenerPause = true;
  for (AudioSource* s : {&a, &b, &ui}) s->Play();
  Frames(6);
  audio().setPaused(true);
  Frames(30);
  for (AudioSource* s : {&a, &b}) {
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
  }
  EXPECT_TRUE(ui.isPlaying());
  EXPECT_NEAR(ui.time(), 0.6f, 1e-3f);

  // Starting a sound during the pause holds it at its start.
  a.Play();
  Frames(3);
  EXPECT_TRUE(a.isPaused());
  EXPECT_EQ(a.time(), 0.f);

  audio().setPaused(false);
  // The same 6 frames bring the two sources to different times: one was restarted during the pause
  // and goes from 0 to 0.1 s, the other resumes at 0.1 s and reaches 0.2 s.
  Frames(6);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_NEAR(a.time(), 0.1f, 1e-3f);
  EXPECT_NEAR(b.time(), 0.2f, 1e-3f);

  // A source's own pause works the same way.
  b.Pause();
  Frames(6);
  EXPECT_TRUE(b.isPaused());
  EXPECT_NEAR(b.time(), 0.2f, 1e-3f);
  b.UnPause();
  EXPECT_TRUE(b.isPlaying());
}

TEST_F(AudioFixture, SoundRunsOnUnscaledTime) {
  auto& s = Source("S", Synth::Tone("drone", 60.f, 2.f));
  s.Play();
  engine.setTimeScale(0.f);  // the pause screen
  Frames(30);
  EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
  s.setPitch(2.f);
  // At pitch 2 the clip runs twice as fast, so these 0.25 s add 0.5 s to the 0.5 s already played.
  Frames(15);
  EXPECT_NEAR(s.time(), 1.f, 1e-3f);
}

// --- the offline mix ------------------------------------------------------------------

std::vector<int16_t> ReadWav(const std::string& path) {
  // Expects a plain 44-byte header with the data size at byte 40, followed by 16-bit samples. A
  // file that is absent, too short or not RIFF gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return {};
  uint32_t dataBytes;
  std::memcpy(&dataBytes, bytes.data() + 40, 4);
  // Taking the smaller of the stated and the actual size keeps the copy inside the buffer when the
  // file is cut short.
  std::vector<int16_t> out(std::min<size_t>(dataBytes, bytes.size() - 44) / 2);
  std::memcpy(out.data(), bytes.data() + 44, out.size() * 2);
  return out;
}

// The process id keeps test processes running at the same time from writing to the same file. The
// caller removes the file.
std::string TempWav(const char* what) {
  return (std::filesystem::temp_directory_path() /
          ("lh_audio_" + std::string(what) + "_" + std::to_string(getpid()) + ".wav"))
      .string();
}

// Root mean square of samples [from, to) seconds, full scale = 1.
float Rms(const std::vector<int16_t>& w, float from, float to) {
  // Seconds become sample indices at 44100 per second, one channel. The end is cut to the
  // recording's length, and an empty span gives 0, just as silence does.
  const size_t a = size_t(from * 44100), b = std::min(w.size(), size_t(to * 44100));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += double(w[i]) * w[i];
  return b > a ? float(std::sqrt(sum / double(b - a)) / 32767.0) : 0.f;
}

TEST_F(AudioFixture, CaptureWritesTheMixAndSilenceWhereNothingPlays) {
  const std::string path = TempWav("capture");
  auto tone = Synth::Tone("tone", 300.f, 0.25f, 0.5f);
  auto& near = Source("Near", tone);
  auto& far = Source("Far", tone);
  auto& quiet = Source("Quiet", tone);
  scene().Create("Ears").AddComponent<AudioListener>();
  near.setSpatialBlend(1.f);
  near.object().transform.localPosition = {1.f, 0.f, 0.f};
  far.setSpatialBlend(1.f);
  far.object().transform.localPosition = {0.f, 0.f, 10.f};
  quiet.setVolume(0.5f);

  ASSERT_TRUE(audio().StartCapture(path));
  Frames(15);   // 0.00-0.25 s: nothing
  near.Play();  // 0.25-0.50 s: the near source
  Frames(30);
  far.Play();  // 0.75-1.00 s: the same tone ten metres away
  Frames(30);
  quiet.Play();  // 1.25-1.50 s: 2D at half volume
  Frames(30);
  audio().StopCapture();

  const auto w = ReadWav(path);
  // 105 frames make 1.75 s, with one frame of tolerance. Asserted first because a missing
  // recording would also pass the silence checks below.
  ASSERT_NEAR(float(w.size()) / 44100.f, 1.75f, 1.f / 60.f);
  // The windows sit 0.02 s inside each tone, so its edges do not lower the average.
  const float nearRms = Rms(w, 0.27f, 0.48f);
  // A sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2), about 0.354; at 1 m the
  // source is heard without loss.
  EXPECT_NEAR(nearRms, 0.5f / std::sqrt(2.f), 0.01f);
  EXPECT_NEAR(Rms(w, 0.77f, 0.98f) / nearRms, 0.1f, 0.01f);  // 1 m / 10 m
  EXPECT_NEAR(Rms(w, 1.27f, 1.48f) / nearRms, 0.5f, 0.01f);  // volume 0.5
  for (auto [from, to] : {std::pair{0.f, 0.25f}, {0.51f, 0.75f}, {1.01f, 1.25f}, {1.51f, 1.75f}})
    EXPECT_EQ(Rms(w, from, to), 0.f) << from;
  std::filesystem::remove(path);

  EXPECT_FALSE(audio().StartCapture("/nonexistent-dir/x.wav"));
  EXPECT_FALSE(audio().capturing());
}

TEST_F(AudioFixture, PausedAndMutedSourcesAreSilentInTheMix) {
  const std::string path = TempWav("pause");
  auto& s = Source("S", Synth::Tone("tone", 300.f, 2.f, 0.5f));
  s.Play();
  ASSERT_TRUE(audio().StartCapture(path));
  Frames(15);
  audio().setPaused(true);
  Frames(15);
  audio().setPaused(false);
  s.mute = true;
  Frames(15);
  s.mute = false;
  Frames(15);
  audio().StopCapture();
  const auto w = ReadWav(path);
  EXPECT_GT(Rms(w, 0.01f, 0.24f), 0.3f);
  // One window spans both the paused and the muted quarter second, leaving 0.01 s at each end.
  EXPECT_EQ(Rms(w, 0.26f, 0.74f), 0.f);
  EXPECT_GT(Rms(w, 0.76f, 0.99f), 0.3f);
  // Muting silences a source but its clip time runs on: 45 of the 60 frames count, the muted 15
  // among them.
  EXPECT_NEAR(s.time(), 0.75f, 1e-3f);  // the paused quarter second did not count
  std::filesystem::remove(path);
}

// The same script must give the same sound state whether a device is open or not. The
// windowed run goes through OpenAL on its silent output driver, so tests make no noise.
TEST(AudioDevice, StateIsTheSameWithAndWithoutADevice) {
  // Must come before the windowed run opens its device, since OpenAL reads the variable when it
  // starts up.
  setenv("ALSOFT_DRIVERS", "null", 1);
  bool opened = false;
  auto run = [&opened](bool headless) {
    Engine e(1);
    e.headless = headless;
    e.AddScene(0, "t", [](Scene&) {});
    e.LoadScene(0);
    auto& s = e.scene()->Create("S").AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
    auto& m = e.scene()->Create("M").AddComponent<AudioSource>(Synth::Get(SynthSound::MusicLoop));
    m.loop = true;  // plays on awake
    e.scene()->Create("L").AddComponent<AudioListener>();
    m.setSpatialBlend(1.f);
    m.object().transform.localPosition = {3.f, 0.f, 4.f};
    if (!headless) opened = e.service<AudioSystem>().hasDevice();
    std::vector<float> trace;
    for (int i = 0; i < 90; ++i) {
      if (i == 10) s.Play();
      if (i == 40) e.service<AudioSystem>().setPaused(true);
      if (i == 50) e.service<AudioSystem>().setPaused(false);
      e.Frame(kDt);
      // Each frame adds two values, so frame i has the thud at index 2 * i and the music at 2 * i
      // + 1. The -1 marks a thud that is not playing, which includes the frames under the pause.
      trace.push_back(s.isPlaying() ? s.time() : -1.f);
      trace.push_back(m.time());
    }
    return trace;
  };
  const auto headless = run(true);
  const auto windowed = run(false);
  EXPECT_TRUE(opened) << "OpenAL's null output driver did not open";
  // Exact equality of floats is meant: clip times must come from the frame steps and not from the
  // device's own clock.
  EXPECT_EQ(headless, windowed);
  EXPECT_GT(headless[2 * 20], 0.f);   // the thud plays ...
  EXPECT_EQ(headless[2 * 89], -1.f);  // ... and ends
}

TEST(SynthTest, EverySoundIsMadeOnceAndIsUsable) {
  for (const std::string& name : Synth::Names()) {
    SCOPED_TRACE(name);
    auto clip = Synth::Get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip, Synth::Get(name));  // cached
    EXPECT_EQ(clip->name, name);
    ASSERT_GT(clip->length(), 0.1f);
    float peak = 0.f;
    for (float s : clip->samples) {
      // Needed before the peak is taken, because std::max(peak, s) keeps peak when s is NaN and
      // would hide it.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.f);
  }
  // Adding or removing a synth sound means changing this count.
  EXPECT_EQ(Synth::Names().size(), 35u);
  EXPECT_EQ(Synth::Get("NoSuchSound"), nullptr);

  // Loops join without a click: the step across the seam is like any other step.
  for (SynthSound loop :
       {SynthSound::MusicLoop, SynthSound::ChaseMusic, SynthSound::StaticHiss,
        SynthSound::AmbienceIndoor, SynthSound::AmbienceOutdoor, SynthSound::BreathCalm,
        SynthSound::BreathRun, SynthSound::BreathHiding, SynthSound::Heartbeat}) {
    const auto& x = Synth::Get(loop)->samples;
    float maxStep = 0.f;
    for (size_t i = 1; i < x.size(); ++i) maxStep = std::max(maxStep, std::fabs(x[i] - x[i - 1]));
    // Playback jumps from the last sample to the first, so that jump may be no larger than the
    // largest step within the loop.
    EXPECT_LE(std::fabs(x.front() - x.back()), maxStep + 1e-6f) << Synth::Get(loop)->name;
  }
}

// A window run on a machine without a sound device: one plain line on the console, where the
// sound libraries print 9 to 13 of their own.
TEST(AudioDeviceTest, NoSoundDeviceIsOnePlainLine) {
  // (An earlier device open in this process sets it to 0 itself.)
  if (const char* level = std::getenv("ALSOFT_LOGLEVEL"); level && std::strcmp(level, "0") != 0)
    GTEST_SKIP() << "ALSOFT_LOGLEVEL asks for OpenAL's lines";
  // Kept outside the block so the answer outlives the engine, whose shutdown must also fall within
  // the capture.
  bool device = false;
  ::testing::internal::CaptureStderr();
  {
    Engine engine;
    engine.headless = false;
    device = engine.service<AudioSystem>().hasDevice();
  }
  // Fetched before the skip below, which returns at once and would otherwise leave stderr
  // captured.
  const std::string err = ::testing::internal::GetCapturedStderr();
  if (device) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(err, "lockhouse: sound: no audio device could be opened; the game runs silent\n");
}

}  // namespace
}  // namespace lh
