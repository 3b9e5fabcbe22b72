#include "engine/audio/SynthVoice.hpp"

#include <array>

namespace lh::synth {

namespace {

// A band-limited step correction (polyBLEP) keeps the buzz from aliasing at high pitches.
float Blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

float SyllableGain(const Syllable& s, float t) {
  const float u = t - s.at;
  if (u < 0.f || u > s.length) return 0.f;
  const float in = std::min(u / std::max(s.attack, 1e-3f), 1.f);
  const float out = std::min((s.length - u) / std::max(s.release, 1e-3f), 1.f);
  return s.level * in * in * (3.f - 2.f * in) * out;
}

}  // namespace

Syllable Say(float at, float length, float f0From, float f0To, Vowel from, Vowel to, float voiced,
             float attack, float release, float level) {
  return {at, length, f0From, f0To, from, to, voiced, level, attack, release};
}

std::vector<Syllable> Repeat(Syllable one, int count, float every, float pitchStep,
                             float levelStep) {
  std::vector<Syllable> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(one);
    one.at += every;
    one.f0From *= pitchStep;
    one.f0To *= pitchStep;
    one.level *= levelStep;
  }
  return out;
}

Buf Speak(const Throat& th, const std::vector<Syllable>& syllables, float seconds, uint32_t seed,
          float peak) {
  Rng r(seed);
  Buf b(Len(seconds));
  const int voices = std::clamp(th.chorus, 1, 4);
  std::array<float, 4> phase{0.f, 0.3f, 0.55f, 0.8f}, spread{0.f, 0.f, 0.f, 0.f};
  for (int v = 0; v < voices && voices > 1; ++v)
    spread[size_t(v)] = th.detune * (2.f * float(v) / float(voices - 1) - 1.f);
  float sub = 0.f;  // the half-rate phase of the growl
  BandPass f1(500.f, th.q), f2(1500.f, th.q), f3(2500.f, th.q);
  LowPass bright(th.brightness), wander(6.f);
  Phasor vib(th.vibratoHz), flut(std::max(th.flutterHz, 0.f));
  // The pitch and the mouth change slowly: they are worked out every kBlock samples.
  constexpr size_t kBlock = 32;
  float f0 = 100.f, voiced = 0.f;
  bool sounding = false;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    float gain = 0.f;
    for (const Syllable& s : syllables) gain += SyllableGain(s, t);
    if (i % kBlock == 0) {
      // The loudest syllable sounding now sets the pitch and the mouth.
      const Syllable* cur = nullptr;
      float best = 0.f;
      for (const Syllable& s : syllables)
        if (const float g = SyllableGain(s, t + 0.5f * float(kBlock) / kRate); g > best)
          best = g, cur = &s;
      sounding = cur != nullptr;
      if (cur) {
        const float u = std::clamp((t - cur->at) / cur->length, 0.f, 1.f);
        f0 = cur->f0From * std::pow(cur->f0To / cur->f0From, u);
        voiced = cur->voiced;
        const float k = th.tract;
        f1.set(k * (cur->from.f1 + (cur->to.f1 - cur->from.f1) * u), th.q);
        f2.set(k * (cur->from.f2 + (cur->to.f2 - cur->from.f2) * u), th.q * 1.3f);
        f3.set(k * (cur->from.f3 + (cur->to.f3 - cur->from.f3) * u), th.q * 1.6f);
      }
    }
    const float drift = wander(r.Signed()) * 8.f;  // slow random wander, about -1..1
    const float wobble = vib.Next();
    const float rattle = 1.f - th.flutter * (0.5f + 0.5f * flut.Next());
    if (!sounding) {
      // Keep the filters ringing down naturally between syllables.
      b[i] = f1(0.f) + 0.6f * f2(0.f) + 0.3f * f3(0.f);
      continue;
    }
    const float pitch = f0 * (1.f + th.vibrato * wobble + th.jitter * drift);
    float buzz = 0.f;
    for (size_t v = 0; v < size_t(voices); ++v) {
      const float dt = pitch * (1.f + spread[v]) / kRate;
      phase[v] += dt;
      if (phase[v] >= 1.f) phase[v] -= 1.f;
      buzz += (2.f * phase[v] - 1.f) - Blep(phase[v], dt);
    }
    buzz /= float(voices);
    sub += 0.5f * pitch / kRate;
    if (sub >= 1.f) sub -= 1.f;
    // Every other glottal pulse weaker: heard as a growl an octave below.
    buzz *= 1.f - th.rough * std::fabs(2.f * sub - 1.f);
    const float noise = r.Signed() * 0.6f;
    // Shaped before the mouth, so the formants ring on naturally after each syllable.
    const float src =
        (voiced * bright(buzz) + (th.breath * voiced + (1.f - voiced)) * noise) * gain * rattle;
    b[i] = f1(src) + 0.6f * f2(src) + 0.3f * f3(src);
  }
  Normalize(b, peak);
  Fades(b, 0.01f);
  return b;
}

}  // namespace lh::synth
