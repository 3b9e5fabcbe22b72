/*
 * Builds the game's sounds from arithmetic: oscillators, filtered noise and envelopes are summed
 * sample by sample into a buffer, which is then levelled and wrapped as a clip. A table ties each
 * sound id to a name and a generator function. Lookups by name resolve to an id, and lookups by id
 * run the generator on the first request and return the stored clip afterwards. Footfalls have
 * their own lazily filled array, indexed by surface and variant, under the same mutex as the id
 * cache. Test tones and plain noise bypass both stores, so each call makes a new clip. The noise
 * generators here seed their own random source with a constant, which makes their output
 * repeatable.
 */
#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>

#include "engine/audio/SynthSounds.hpp"

namespace lh {

namespace {

using namespace synth;  // NOLINT: the building blocks

Buf FootstepFloor() {
  Rng r(11);
  Buf b(Len(0.5f));
  LowPass lp(1400.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    // The phase is 95t - 150t² cycles, and the pitch heard is its slope, 95 - 300t Hz: 95 Hz at
    // the start, 80 Hz at 0.05 s.
    const float knock = std::sin(kTau * (95.f - 150.f * t) * t) * Env(t, 0.002f, 0.03f);
    const float scuff = lp(r.Signed()) * Env(t, 0.001f, 0.02f);
    b[i] = 0.8f * knock + 1.2f * scuff;
  }
  Normalize(b, 0.8f);
  Fades(b);
  return b;
}

// High-passed then low-passed noise under three bursts that start at 0, 0.05 and 0.11 s. The
// comparisons act as 0 or 1 and keep each later burst silent until its start, while std::max keeps
// negative times out of Env.
Buf FootstepGrass() {
  Rng r(12);
  Buf b(Len(0.5f));
  HighPass hp(2500.f);
  LowPass lp(7000.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    // A few overlapping crunches make the rustle.
    const float e = Env(t, 0.01f, 0.05f) +
                    0.6f * Env(std::max(t - 0.05f, 0.f), 0.005f, 0.03f) * (t > 0.05f) +
                    0.4f * Env(std::max(t - 0.11f, 0.f), 0.005f, 0.03f) * (t > 0.11f);
    b[i] = lp(hp(r.Signed())) * e;
  }
  Normalize(b, 0.6f);
  Fades(b);
  return b;
}

Buf StaticHiss() {
  Rng r(14);
  Buf b(Len(2.3f));
  HighPass hp(400.f);
  for (size_t i = 0; i < b.size(); ++i) {
    float x = hp(r.Signed()) * 0.5f;
    // About 8 samples in 10,000 get a click. The second draw happens only on a hit, so changing
    // the probability also changes all the noise after the first differing sample.
    if (r.Uniform() < 0.0008f) x += r.Signed();  // crackle
    b[i] = x;
  }
  // Loopable goes before Normalize so that the level is set on the finished loop.
  b = Loopable(b, 0.3f);
  Normalize(b, 0.5f);
  return b;
}

Buf BearTrapSnap() {
  Rng r(15);
  Buf b(Len(0.4f));
  LowPass lp(300.f);
  // The ring frequencies are not multiples of one another (2790 / 1230 is about 2.27), which gives
  // a clang and not a note. Partial k is divided by k + 1 in both level and decay time, so the
  // fourth has a quarter of the level and 0.015 s against 0.06 s.
  const std::array<float, 4> ring{1230.f, 2790.f, 4170.f, 5630.f};
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    float metal = 0.f;
    for (size_t k = 0; k < ring.size(); ++k)
      metal += std::sin(kTau * ring[k] * t) * Env(t, 0.0005f, 0.06f / float(k + 1)) / float(k + 1);
    const float click = r.Signed() * Env(t, 0.0002f, 0.004f);
    const float thud = lp(r.Signed()) * Env(t, 0.001f, 0.05f) * 4.f;
    b[i] = metal + 1.5f * click + thud;
  }
  Normalize(b, 0.95f);
  Fades(b, 0.002f);
  return b;
}

Buf PianoNote() {
  Rng r(16);
  Buf b(Len(2.5f));
  LowPass hammer(3000.f);
  const float f0 = 110.f;  // A2: a low, ominous key
  std::vector<Phasor> partials;
  std::vector<float> gain, fall;
  for (int k = 1; k <= 8; ++k) {
    // Stretches each partial above its exact multiple, as a stiff string does: the eighth lands
    // near 891 Hz, not 880.
    partials.emplace_back(f0 * float(k) * std::sqrt(1.f + 0.0004f * float(k * k)));  // stiffness
    gain.push_back(1.f / float(k));
    // A per-sample factor: multiplied in at every sample, it brings partial k to 1/e of its level
    // after 1.2 / k seconds, so 1.2 s for the first and 0.15 s for the eighth.
    fall.push_back(std::exp(-float(k) / (1.2f * kRate)));  // higher partials die sooner
  }
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    const float attack = std::min(t / 0.003f, 1.f);
    float s = 0.f;
    for (size_t k = 0; k < partials.size(); ++k) {
      s += partials[k].Next() * gain[k];
      gain[k] *= fall[k];
    }
    s = s * attack + 0.3f * hammer(r.Signed()) * Env(t, 0.001f, 0.01f);
    b[i] = s;
  }
  Normalize(b, 0.8f);
  Fades(b);
  return b;
}

Buf Thud() {
  Rng r(17);
  Buf b(Len(0.5f));
  LowPass lp(400.f);
  float phase = 0.f;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    // Adding up the phase makes the pitch at any moment exactly the bracketed value: 70 Hz at the
    // start, 50 Hz at 0.1 s, then a steady 30 Hz from 0.2 s on.
    phase += kTau * (70.f - 40.f * std::min(t / 0.2f, 1.f)) / kRate;
    b[i] = std::sin(phase) * Env(t, 0.002f, 0.09f) + 3.f * lp(r.Signed()) * Env(t, 0.001f, 0.04f);
  }
  Normalize(b, 0.9f);
  Fades(b);
  return b;
}

Buf DoorLockRattle() {
  Rng r(18);
  Buf b(Len(0.6f));
  BandPass bp(2400.f, 5.f);
  // Start times in seconds, unevenly spaced so the rattle sounds like a hand and not a machine.
  // Tails of earlier hits add to later ones.
  const std::array<float, 6> hits{0.f, 0.07f, 0.16f, 0.22f, 0.33f, 0.41f};
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    float e = 0.f;
    for (float h : hits)
      if (t >= h) e += Env(t - h, 0.0005f, 0.015f);
    const float ring = std::sin(kTau * 1650.f * t) * 0.3f;
    // The noise is shaped before the band-pass, so the filter can ring on after each hit; the 1650
    // Hz tone is shaped directly by the same envelope.
    b[i] = bp(r.Signed() * e) * 4.f + ring * e;
  }
  Normalize(b, 0.8f);
  Fades(b);
  return b;
}

// Frequencies are whole multiples of 1/length, so every partial ends its loop in phase.
Buf MusicLoop() {
  const float L = 16.f;
  Buf b(Len(L));
  // With a 16 s loop the frequencies must be multiples of 0.0625 Hz: 55.0625 Hz makes 881 whole
  // cycles. It also beats against 55 Hz exactly once per loop.
  const std::array<double, 6> hz{55.0, 55.0625, 82.4375, 110.0, 130.8125, 164.8125};
  const std::array<float, 6> gains{1.f, 0.8f, 0.6f, 0.45f, 0.25f, 0.2f};
  std::vector<Phasor> partials, swells;
  for (size_t k = 0; k < hz.size(); ++k) {
    partials.emplace_back(hz[k]);
    // The swells make 1 to 6 whole cycles per loop, so the levels meet at the seam as well.
    swells.emplace_back(double(k + 1) / L);
  }
  for (size_t i = 0; i < b.size(); ++i) {
    float s = 0.f;
    for (size_t k = 0; k < hz.size(); ++k)
      s += gains[k] * (0.6f + 0.4f * swells[k].Next()) * partials[k].Next();
    b[i] = s;
  }
  Normalize(b, 0.5f);
  return b;
}

// Thirty-two slots of 0.25 s, with the eight-note bass line played four times. The strings are not
// gated, so their frequencies must fit the 8 s loop: 440, 466.125 and 12 Hz give 3520, 3729 and 96
// whole cycles.
Buf ChaseMusic() {
  Rng r(21);
  const float L = 8.f, step = 0.25f;  // 120 bpm eighths
  Buf b(Len(L));
  const std::array<float, 8> bass{55.f, 55.f, 58.27f, 55.f, 55.f, 65.41f, 61.74f, 58.27f};
  LowPass drum(200.f);
  Phasor a4(440.0), bb4(466.125), tremolo(12.0);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    const int slot = int(t / step);
    const float ts = t - float(slot) * step;
    const float note = bass[size_t(slot) % bass.size()];
    // Each note lives inside its slot, so the loop seam is silent-to-silent.
    const float gate = std::min(ts / 0.005f, 1.f) * std::min((step - ts) / 0.01f, 1.f);
    // The sawtooth runs on the time since the start of the loop, so a note may begin mid-cycle;
    // the gate's 5 ms rise hides that jump.
    const float saw = 2.f * (note * t - std::floor(note * t)) - 1.f;
    const float bassV = saw * Env(ts, 0.005f, 0.12f) * gate;
    // A tremolo cluster a semitone apart above it.
    const float trem = 0.5f + 0.5f * tremolo.Next();
    const float strings = 0.25f * trem * (a4.Next() + bb4.Next());
    const bool beat = slot % 2 == 0;
    // The kick falls on even slots, twice a second. Noise is drawn and the drum filter advanced
    // only then, so both stand still during odd slots.
    const float kick = beat ? (std::sin(kTau * (60.f - 80.f * ts) * ts) + drum(r.Signed())) *
                                  Env(ts, 0.002f, 0.06f) * gate
                            : 0.f;
    b[i] = 0.6f * bassV + strings + 0.9f * kick;
  }
  Normalize(b, 0.7f);
  return b;
}

Buf AmbienceIndoor() {
  Rng r(22);
  Buf b(Len(8.5f));
  LowPass room(250.f);
  Phasor h1(50.0), h2(100.0), h3(150.0);
  for (size_t i = 0; i < b.size(); ++i) {
    const float hum = h1.Next() + 0.4f * h2.Next() + 0.15f * h3.Next();
    b[i] = 0.15f * hum + 2.f * room(r.Signed());
  }
  b = Loopable(b, 0.5f);
  Normalize(b, 0.35f);
  return b;
}

Buf AmbienceOutdoor() {
  Rng r(23);
  Buf b(Len(8.5f));
  LowPass wind(300.f);
  // The gust makes about 1.4 cycles in 8.5 s and does not close by itself, so the loop depends on
  // the Loopable call below.
  Phasor gustLfo(0.17), chirp(4700.0);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    // The wind's cutoff is renewed once per 128 samples, not at each one. It swings between 60 and
    // 580 Hz at the extremes, so it stays above zero; larger swings need a higher centre.
    if (i % 128 == 0)
      wind.set(320.f + 160.f * std::sin(kTau * 0.23f * t) + 100.f * std::sin(kTau * 0.61f * t));
    const float gust = 0.6f + 0.4f * gustLfo.Next();
    // Crickets: short chirps in bursts.
    const float chirpGate =
        std::fmod(t, 0.9f) < 0.25f && std::fmod(t * 30.f, 1.f) < 0.5f ? 1.f : 0.f;
    // The chirp oscillator advances even while gated off. The gate opens for 0.25 s in every 0.9 s
    // and pulses 30 times a second within that.
    const float cricket = 0.05f * chirpGate * chirp.Next();
    b[i] = 3.f * gust * wind(r.Signed()) + cricket;
  }
  b = Loopable(b, 0.5f);
  Normalize(b, 0.4f);
  return b;
}

Buf Gunshot() {
  Rng r(24);
  Buf b(Len(0.8f));
  LowPass lp(6000.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    // Sets the filter coefficient directly for a cutoff falling from 6300 Hz towards 300 Hz, about
    // 2507 Hz at 0.08 s. This replaces the constructor's value before the first sample is
    // filtered.
    lp.a = 1.f - std::exp(-kTau * (6000.f * std::exp(-t / 0.08f) + 300.f) / kRate);
    const float crack = lp(r.Signed()) * Env(t, 0.0005f, 0.09f);
    const float boom = std::sin(kTau * (55.f - 20.f * t) * t) * Env(t, 0.002f, 0.18f);
    b[i] = crack + 0.8f * boom;
  }
  Normalize(b, 1.f);
  Fades(b, 0.002f);
  return b;
}

Buf Explosion() {
  Rng r(25);
  Buf b(Len(2.5f));
  LowPass lp(900.f), sub(80.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    lp.a = 1.f - std::exp(-kTau * (1200.f * std::exp(-t / 0.4f) + 150.f) / kRate);
    // One noise value feeds both the body and the sub-bass filter, so the two layers move
    // together.
    const float n = r.Signed();
    const float body = lp(n) * Env(t, 0.004f, 0.6f);
    const float rumble = (std::sin(kTau * 34.f * t) + 6.f * sub(n)) * Env(t, 0.01f, 0.9f);
    // Crackles thin out with time: the chance per sample starts at 0.002 and falls to about 0.0007
    // after one second.
    const float crackle = r.Uniform() < 0.002f * std::exp(-t) ? r.Signed() : 0.f;
    b[i] = 2.f * body + 0.7f * rumble + 0.4f * crackle;
  }
  Normalize(b, 1.f);
  Fades(b);
  return b;
}

// make is a plain function pointer, so a generator that needs arguments is wrapped in a lambda
// without captures, as Heartbeat is.
struct Entry {
  SynthSound id;
  const char* name;
  Buf (*make)();
};

// A sound id without a row here makes Get return nullptr. The name serves both for lookup and as
// the clip's own name, and the row order is the order Names reports.
constexpr Entry kSounds[] = {
    {SynthSound::FootstepFloor, "FootstepFloor", FootstepFloor},
    {SynthSound::FootstepGrass, "FootstepGrass", FootstepGrass},
    {SynthSound::DoorCreak, "DoorCreak", DoorCreak},
    {SynthSound::StaticHiss, "StaticHiss", StaticHiss},
    {SynthSound::BearTrapSnap, "BearTrapSnap", BearTrapSnap},
    {SynthSound::PianoNote, "PianoNote", PianoNote},
    {SynthSound::Thud, "Thud", Thud},
    {SynthSound::DoorLockRattle, "DoorLockRattle", DoorLockRattle},
    {SynthSound::MusicLoop, "MusicLoop", MusicLoop},
    {SynthSound::ChaseMusic, "ChaseMusic", ChaseMusic},
    {SynthSound::AmbienceIndoor, "AmbienceIndoor", AmbienceIndoor},
    {SynthSound::AmbienceOutdoor, "AmbienceOutdoor", AmbienceOutdoor},
    {SynthSound::Gunshot, "Gunshot", Gunshot},
    {SynthSound::Explosion, "Explosion", Explosion},
    {SynthSound::PlankCreak, "PlankCreak", PlankCreak},
    {SynthSound::VorlaCall1, "VorlaCall1", VorlaWail},
    {SynthSound::VorlaCall2, "VorlaCall2", VorlaCackle},
    {SynthSound::VorlaCall3, "VorlaCall3", VorlaSob},
    {SynthSound::VorlaCall4, "VorlaCall4", VorlaCroon},
    {SynthSound::TobrekCall1, "TobrekCall1", TobrekGrowl},
    {SynthSound::TobrekCall2, "TobrekCall2", TobrekRoar},
    {SynthSound::TobrekCall3, "TobrekCall3", TobrekGrunts},
    {SynthSound::TobrekCall4, "TobrekCall4", TobrekSnarl},
    {SynthSound::TobrekSeen, "TobrekSeen", TobrekBellow},
    {SynthSound::NosCall1, "NosCall1", NosHiss},
    {SynthSound::NosCall2, "NosCall2", NosScreech},
    {SynthSound::NosCall3, "NosCall3", NosChatter},
    {SynthSound::NosCall4, "NosCall4", NosRattle},
    {SynthSound::NosSeen, "NosSeen", NosShriek},
    {SynthSound::NosDragOut, "NosDragOut", NosLaugh},
    {SynthSound::GhostScream, "GhostScream", synth::GhostScream},
    {SynthSound::BreathCalm, "BreathCalm", synth::BreathCalm},
    {SynthSound::BreathRun, "BreathRun", synth::BreathRun},
    {SynthSound::BreathHiding, "BreathHiding", synth::BreathHiding},
    // The picture's default heart rate (RenderSettings::heartRate), so both beat together.
    {SynthSound::Heartbeat, "Heartbeat", [] { return synth::Heartbeat(1.8f); }},
};

// Guards the map below and also the footfall array inside Synth::Step.
std::mutex g_cacheMutex;
std::map<SynthSound, std::shared_ptr<const AudioClip>>& Cache() {
  static std::map<SynthSound, std::shared_ptr<const AudioClip>> cache;
  return cache;
}

// Indexed by the numeric value of StepSurface, so the order must match the enum; StepSurfaceOf
// turns the index back into a surface.
constexpr const char* kStepNames[kStepSurfaceCount] = {"StepWood", "StepTile", "StepConcrete",
                                                       "StepGrass"};

}  // namespace

// The generator runs with the lock held, so two threads cannot build the same sound twice, but a
// first request makes others wait. A generator must not call Get or Step, because the mutex is not
// recursive. The clip is made before the map entry, so a throwing generator leaves no empty entry
// behind.
std::shared_ptr<const AudioClip> Synth::Get(SynthSound sound) {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  auto& cache = Cache();
  if (auto it = cache.find(sound); it != cache.end()) return it->second;
  for (const Entry& e : kSounds)
    if (e.id == sound) return cache[sound] = AudioClip::Make(e.name, e.make());
  return nullptr;
}

// Needs an exact, case-sensitive match and returns nullptr for an unknown name. It takes no lock
// itself, since the overload it calls does.
std::shared_ptr<const AudioClip> Synth::Get(const std::string& name) {
  for (const Entry& e : kSounds)
    if (name == e.name) return Get(e.id);
  return nullptr;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& Synth::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Entry& e : kSounds) v.emplace_back(e.name);
    return v;
  }();
  return names;
}

std::shared_ptr<const AudioClip> Synth::Step(StepSurface surface, int variant) {
  static std::shared_ptr<const AudioClip> steps[kStepSurfaceCount][kStepVariants];
  const int k = std::clamp(int(surface), 0, kStepSurfaceCount - 1);
  // Wraps any variant into range, negatives included: -1 % n is -1 in C++, and adding n before the
  // second remainder gives n - 1.
  const int v = ((variant % kStepVariants) + kStepVariants) % kStepVariants;
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  std::shared_ptr<const AudioClip>& clip = steps[k][v];
  // The name is the surface's prefix plus the variant digit, such as StepTile0. StepSurfaceOf
  // parses this form, so the two must change together.
  if (!clip) clip = AudioClip::Make(kStepNames[k] + std::to_string(v), Footfall(k, v));
  return clip;
}

// Recognises a footfall purely by its clip name: a known prefix followed by exactly one digit
// below kStepVariants. More than ten variants would need a longer suffix here. On false, surface
// is left untouched.
bool Synth::StepSurfaceOf(const AudioClip& clip, StepSurface& surface) {
  for (int k = 0; k < kStepSurfaceCount; ++k) {
    const std::string_view prefix = kStepNames[k];
    const std::string_view name = clip.name;
    if (name.size() == prefix.size() + 1 && name.substr(0, prefix.size()) == prefix &&
        name.back() >= '0' && name.back() < char('0' + kStepVariants)) {
      surface = StepSurface(k);
      return true;
    }
  }
  return false;
}

// The level is the given amplitude, without normalising, and the ends are faded. Nothing is
// cached, even for a repeated name.
std::shared_ptr<const AudioClip> Synth::Tone(const std::string& name, float hz, float seconds,
                                             float amplitude) {
  Buf b(Len(seconds));
  for (size_t i = 0; i < b.size(); ++i) b[i] = amplitude * std::sin(kTau * hz * T(i));
  Fades(b);
  return AudioClip::Make(name, std::move(b));
}

// The same seed and length give the same samples. There is no fade, so the noise starts and stops
// abruptly.
std::shared_ptr<const AudioClip> Synth::Noise(const std::string& name, float seconds,
                                              float amplitude, uint32_t seed) {
  Rng r(seed);
  Buf b(Len(seconds));
  for (float& s : b) s = amplitude * r.Signed();
  return AudioClip::Make(name, std::move(b));
}

}  // namespace lh
