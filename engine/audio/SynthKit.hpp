#pragma once
// The building blocks the generated sounds are made of (private to engine/audio: the game asks
// Synth for finished clips). Times in seconds, frequencies in hertz, samples -1..1 at
// AudioClip::kSampleRate.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace lh::synth {

inline constexpr float kRate = float(AudioClip::kSampleRate);
inline constexpr float kTau = 6.28318530718f;
inline constexpr float kPi = 3.14159265359f;

using Buf = std::vector<float>;

// Small fixed generator so every clip is the same on every run and machine.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float Uniform() { return float(Next() >> 8) / float(1u << 24); }  // 0..1
  float Signed() { return Uniform() * 2.f - 1.f; }                  // -1..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
};

// One-pole low pass; hz > 0.
struct LowPass {
  float a, y = 0.f;
  explicit LowPass(float hz) : a(1.f - std::exp(-kTau * hz / kRate)) {}
  void set(float hz) { a = 1.f - std::exp(-kTau * hz / kRate); }
  float operator()(float x) { return y += a * (x - y); }
};

struct HighPass {
  LowPass lp;
  explicit HighPass(float hz) : lp(hz) {}
  float operator()(float x) { return x - lp(x); }
};

// Constant-peak band pass (RBJ cookbook); hz below half the sample rate, q > 0.
struct BandPass {
  float b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(float hz, float q) { set(hz, q); }
  void set(float hz, float q) {
    hz = std::clamp(hz, 20.f, kRate * 0.45f);
    const float w = kTau * hz / kRate, alpha = std::sin(w) / (2.f * q), a0 = 1.f + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2.f * std::cos(w) / a0;
    a2 = (1.f - alpha) / a0;
  }
  float operator()(float x) {
    const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// A sine oscillator by rotation: one multiply-add per sample instead of a sin call, and in
// double so a 16 s loop ends exactly in phase.
struct Phasor {
  double c = 0.0, s = 0.0, wc = 1.0, ws = 0.0;
  explicit Phasor(double hz) {
    const double w = 2.0 * 3.14159265358979323846 * hz / double(kRate);
    wc = std::cos(w);
    ws = std::sin(w);
    c = 1.0;
  }
  float Next() {
    const float out = float(s);
    const double nc = c * wc - s * ws;
    s = c * ws + s * wc;
    c = nc;
    return out;
  }
};

inline size_t Len(float seconds) { return size_t(std::max(seconds, 0.f) * kRate); }
inline float T(size_t i) { return float(i) / kRate; }

// Linear attack, exponential decay with time constant `decay`.
inline float Env(float t, float attack, float decay) {
  if (t < 0.f) return 0.f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Scales the buffer so its largest sample is `peak`.
inline void Normalize(Buf& b, float peak) {
  float m = 0.f;
  for (float s : b) m = std::max(m, std::fabs(s));
  if (m > 0.f)
    for (float& s : b) s *= peak / m;
}

// Short fades at both ends so one-shots start and stop without a click.
inline void Fades(Buf& b, float seconds = 0.005f) {
  const size_t n = std::min(Len(seconds), b.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    const float g = float(i) / float(n);
    b[i] *= g;
    b[b.size() - 1 - i] *= g;
  }
}

// Folds the last `seconds` onto the start with a crossfade: the result loops seamlessly.
inline Buf Loopable(const Buf& x, float seconds) {
  const size_t f = std::min(Len(seconds), x.size() / 2), n = x.size() - f;
  Buf out(x.begin(), x.begin() + long(n));
  for (size_t i = 0; i < f; ++i) {
    const float g = float(i) / float(f);
    out[i] = x[i] * std::sqrt(g) + x[n + i] * std::sqrt(1.f - g);
  }
  return out;
}

// Adds `src` into `dst` from sample `at` on, scaled by gain (dst grows as needed).
inline void Mix(Buf& dst, const Buf& src, size_t at, float gain = 1.f) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

}  // namespace lh::synth
