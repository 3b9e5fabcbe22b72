// The player's own body: his breathing (calm, out of breath, holding it in hiding) and his
// heart during a chase. All loops: each ends where it starts.
#include "engine/audio/SynthSounds.hpp"
#include "engine/audio/SynthVoice.hpp"

namespace lh::synth {

namespace {

constexpr Throat kLungs{.q = 3.f, .breath = 0.f, .jitter = 0.f};

// A breath: whispered through the mouth's shape.
Syllable Breath(float at, float length, Vowel mouth, float level, float attack, float release) {
  return Say(at, length, 200.f, 200.f, mouth, mouth, 0.f, attack, release, level);
}

}  // namespace

// Calm: a slow breath in through the nose and out, about 15 a minute.
Buf BreathCalm() {
  return Speak(
      kLungs,
      {Breath(0.1f, 1.3f, kOo, 0.55f, 0.7f, 0.4f), Breath(1.7f, 1.6f, kOh, 0.8f, 0.2f, 1.1f)}, 4.f,
      501, 0.35f);
}

// Out of breath: quick deep pants through the mouth, the out-breath with a little voice.
Buf BreathRun() {
  Throat t = kLungs;
  t.breath = 1.f;
  Syllable in = Breath(0.02f, 0.3f, kAh, 0.8f, 0.12f, 0.1f);
  Syllable out = Breath(0.36f, 0.4f, kAh, 1.f, 0.03f, 0.3f);
  out.voiced = 0.12f;
  out.f0From = 140.f;
  out.f0To = 115.f;
  return Speak(t, {in, out}, 0.84f, 502, 0.7f);
}

// Hiding: a breath held and let go in shivers, quiet and tight.
Buf BreathHiding() {
  Throat t = kLungs;
  t.flutterHz = 9.f;
  t.flutter = 0.75f;
  return Speak(
      t, {Breath(0.1f, 0.8f, kEe, 0.5f, 0.3f, 0.2f), Breath(1.6f, 1.3f, kOo, 0.65f, 0.15f, 0.8f)},
      3.2f, 503, 0.3f);
}

// One beat at the picture's heart rate: a deep "lub", a softer "dub", then the pause.
Buf Heartbeat(float beatsPerSecond) {
  Rng r(504);
  Buf b(Len(1.f / beatsPerSecond));
  LowPass thump(140.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    const float lub = std::sin(kTau * (58.f - 60.f * t) * t) * Env(t - 0.01f, 0.008f, 0.05f);
    const float dub =
        0.65f * std::sin(kTau * (72.f - 60.f * t) * t) * Env(t - 0.17f, 0.006f, 0.04f);
    const float body = thump(r.Signed()) *
                       (Env(t - 0.01f, 0.005f, 0.03f) + 0.6f * Env(t - 0.17f, 0.005f, 0.025f)) *
                       4.f;
    b[i] = lub + dub + body;
  }
  Normalize(b, 0.9f);
  Fades(b, 0.004f);
  return b;
}

}  // namespace lh::synth
