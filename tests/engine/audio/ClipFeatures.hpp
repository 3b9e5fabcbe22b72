#pragma once
// What an ear would notice about a clip, measured from its samples: how long it sounds, how
// quickly it comes in, how bright it is, its pitch and how tonal it is, how much it comes in
// bursts. Used to check that sounds meant to be told apart are apart.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace lh::test {

struct ClipFeatures {
  float seconds = 0;     // from the first to the last 10 ms frame within 30 dB of the loudest
  float attack = 0;      // seconds from the start of the sound to its loudest frame
  float centroid = 0;    // hertz: the power spectrum's centre of mass over the sounding frames
  float pitch = 0;       // hertz: median fundamental over the tonal frames (0: none tonal)
  float tonality = 0;    // 0..1: median autocorrelation peak over sounding frames
  float burstiness = 0;  // loudest frame's level over the mean sounding level (1: steady)
  float rms = 0;         // over the sounding span
};

namespace features_detail {

inline void Fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const float ang = -6.28318530718f / float(len);
    const std::complex<float> w(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> wn(1.f);
      for (size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wn *= w;
      }
    }
  }
}

inline float Median(std::vector<float> v) {
  if (v.empty()) return 0.f;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace features_detail

inline ClipFeatures Measure(const AudioClip& clip) {
  using namespace features_detail;
  const std::vector<float>& x = clip.samples;
  const float rate = float(AudioClip::kSampleRate);
  const size_t hop = size_t(rate * 0.01f);
  std::vector<float> level;
  for (size_t i = 0; i + hop <= x.size(); i += hop) {
    float e = 0.f;
    for (size_t k = 0; k < hop; ++k) e += x[i + k] * x[i + k];
    level.push_back(std::sqrt(e / float(hop)));
  }
  ClipFeatures f;
  if (level.empty()) return f;
  const size_t loudest = size_t(std::max_element(level.begin(), level.end()) - level.begin());
  const float floor = level[loudest] * 0.0316f;  // -30 dB
  size_t first = 0, last = level.size() - 1;
  while (first < loudest && level[first] < floor) ++first;
  while (last > loudest && level[last] < floor) --last;
  f.seconds = float(last - first + 1) * 0.01f;
  f.attack = float(loudest - first) * 0.01f;
  float sum = 0.f, sq = 0.f;
  for (size_t i = first; i <= last; ++i) sum += level[i], sq += level[i] * level[i];
  const float n = float(last - first + 1);
  f.burstiness = level[loudest] / std::max(sum / n, 1e-9f);
  f.rms = std::sqrt(sq / n);

  // Spectrum and pitch over 2048-sample windows (46 ms) across the sounding span.
  const size_t win = 2048;
  double cNum = 0.0, cDen = 0.0;
  std::vector<float> pitches, tonal;
  const size_t from = first * hop, to = std::min(x.size(), (last + 1) * hop);
  for (size_t at = from; at + win <= to || (at == from && to - from >= win / 2); at += win / 2) {
    // Zero-padded to twice the window, so the autocorrelation does not wrap round.
    std::vector<std::complex<float>> a(2 * win);
    float e = 0.f;
    for (size_t k = 0; k < win; ++k) {
      const float s = at + k < x.size() ? x[at + k] : 0.f;
      const float hann = 0.5f - 0.5f * std::cos(6.28318530718f * float(k) / float(win - 1));
      a[k] = s * hann;
      e += s * s;
    }
    if (std::sqrt(e / float(win)) < floor) continue;
    Fft(a);
    for (size_t k = 1; k < win; ++k) {
      const double power = std::norm(a[k]);
      cNum += power * double(k) * rate / double(2 * win);
      cDen += power;
    }
    std::vector<std::complex<float>> p(2 * win);
    for (size_t k = 0; k < 2 * win; ++k) p[k] = std::norm(a[k]);
    // The power spectrum is real and even: transformed again it gives the autocorrelation.
    Fft(p);
    const float r0 = p[0].real();
    if (r0 <= 0.f) continue;
    const size_t minLag = size_t(rate / 1600.f), maxLag = size_t(rate / 50.f);
    float best = 0.f;
    size_t bestLag = 0;
    // The highest peak of the autocorrelation (not its slope down from lag 0).
    auto ac = [&](size_t lag) { return p[lag].real() / r0 * float(win) / float(win - lag); };
    for (size_t lag = minLag; lag < maxLag && lag + 1 < win / 2; ++lag) {
      const float r = ac(lag);
      if (r > best && r >= ac(lag - 1) && r >= ac(lag + 1)) best = r, bestLag = lag;
    }
    tonal.push_back(std::min(best, 1.f));
    if (best > 0.5f && bestLag) pitches.push_back(rate / float(bestLag));
  }
  f.centroid = cDen > 0.0 ? float(cNum / cDen) : 0.f;
  f.tonality = Median(tonal);
  f.pitch = pitches.size() * 3 >= tonal.size() && !pitches.empty() ? Median(pitches) : 0.f;
  return f;
}

// The shape of the loudness over the clip's own length (n points, peak 1): two calls with
// the same shape are one call at two speeds.
inline std::vector<float> LoudnessShape(const AudioClip& clip, size_t n = 32) {
  std::vector<float> out(n, 0.f);
  const size_t per = std::max<size_t>(clip.samples.size() / n, 1);
  for (size_t i = 0; i < n; ++i) {
    float e = 0.f;
    for (size_t k = i * per; k < std::min((i + 1) * per, clip.samples.size()); ++k)
      e += clip.samples[k] * clip.samples[k];
    out[i] = std::sqrt(e / float(per));
  }
  const float m = *std::max_element(out.begin(), out.end());
  if (m > 0.f)
    for (float& v : out) v /= m;
  return out;
}

inline float Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = std::min(a.size(), b.size());
  float ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
  ma /= float(n);
  mb /= float(n);
  float ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(std::max(aa * bb, 1e-12f));
}

}  // namespace lh::test
