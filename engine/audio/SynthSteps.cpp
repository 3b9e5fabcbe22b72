// One footfall on each kind of floor: heel then toe, a little different for every variant
// (weight, the gap between heel and toe, the scuff), so a walk never repeats one sound.
// - wood: a hollow knock of the boards (their body at 90-600 Hz), sometimes a faint creak;
// - tile: a hard, bright click with a short glassy ring;
// - concrete: a dull thud and the grit of a sole scuffing;
// - grass: a soft rustle of blades, no knock at all.
#include "engine/audio/SynthSounds.hpp"

namespace lh::synth {

namespace {

constexpr float kStepLength = 0.34f;  // seconds: the longest footfall, the grass

struct Foot {
  float heelToToe;  // seconds
  float weight;     // 0.8..1.2
  float tone;       // 0.9..1.1: the pitch of whatever rings
};

Foot FootOf(Rng& r) {
  return {r.Range(0.045f, 0.085f), r.Range(0.85f, 1.15f), r.Range(0.9f, 1.1f)};
}

Buf Wood(Rng& r, const Foot& f, int variant) {
  Buf b(Len(kStepLength * 0.8f));
  BandPass board1(260.f * f.tone, 6.f), board2(610.f * f.tone, 8.f), creak(900.f, 12.f);
  LowPass scuff(1500.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    const float hit = Env(t, 0.001f, 0.006f) + 0.55f * Env(t - f.heelToToe, 0.001f, 0.005f);
    const float x = r.Signed() * hit;
    const float knock = std::sin(kTau * (115.f * f.tone - 120.f * t) * t) * Env(t, 0.002f, 0.035f);
    float s = 0.9f * knock + 3.f * board1(x) + 2.f * board2(x) + 0.5f * scuff(x);
    // Every third footfall the board answers with a faint creak.
    if (variant % 3 == 2)
      s += 0.6f * creak(r.Signed() * (std::fmod(t * 60.f, 1.f) < 0.08f ? 1.f : 0.f) *
                        Env(t - 0.06f, 0.03f, 0.06f));
    b[i] = s * f.weight;
  }
  return b;
}

Buf Tile(Rng& r, const Foot& f, int) {
  Buf b(Len(kStepLength * 0.6f));
  HighPass bright(1800.f);
  BandPass ring(3900.f * f.tone, 25.f), ring2(5600.f * f.tone, 30.f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    const float hit = Env(t, 0.0005f, 0.003f) + 0.7f * Env(t - f.heelToToe, 0.0005f, 0.0025f);
    const float x = r.Signed() * hit;
    const float heel = std::sin(kTau * 180.f * f.tone * t) * Env(t, 0.001f, 0.012f);
    b[i] = (2.f * bright(x) + 4.f * ring(x) + 3.f * ring2(x) + 0.08f * heel) * f.weight;
  }
  return b;
}

Buf Concrete(Rng& r, const Foot& f, int) {
  Buf b(Len(kStepLength * 0.7f));
  LowPass thudTone(300.f);
  BandPass grit(2300.f * f.tone, 1.5f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    const float thud = thudTone(r.Signed()) * Env(t, 0.002f, 0.02f) * 6.f +
                       std::sin(kTau * 75.f * f.tone * t) * Env(t, 0.002f, 0.025f) * 0.5f;
    // The sole grinds on grit from the toe on.
    const float u = t - f.heelToToe;
    const float scuff = u > 0.f ? grit(r.Signed()) * Env(u, 0.012f, 0.045f) * 1.6f : grit(0.f);
    b[i] = (thud + scuff) * f.weight;
  }
  return b;
}

Buf Grass(Rng& r, const Foot& f, int) {
  Buf b(Len(kStepLength));
  HighPass hp(2200.f * f.tone);
  LowPass lp(7500.f);
  const float gaps[] = {0.f, f.heelToToe, f.heelToToe * 2.1f, f.heelToToe * 2.9f};
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = T(i);
    float e = 0.f, g = 1.f;
    for (float at : gaps) {
      e += g * Env(t - at, 0.012f, 0.035f);
      g *= 0.6f;
    }
    // Blades snap at random inside the rustle.
    const float snap = r.Uniform() < 0.004f ? r.Signed() * 2.f : 0.f;
    b[i] = lp(hp(r.Signed() + snap)) * e * f.weight;
  }
  return b;
}

}  // namespace

Buf Footfall(int surface, int variant) {
  Rng r(uint32_t(1000 + surface * 37 + variant * 7919));
  const Foot f = FootOf(r);
  Buf b;
  switch (surface) {
    case 1:
      b = Tile(r, f, variant);
      break;
    case 2:
      b = Concrete(r, f, variant);
      break;
    case 3:
      b = Grass(r, f, variant);
      break;
    default:
      b = Wood(r, f, variant);
      break;
  }
  // The variants keep their differences in weight, so only the loudest sits at full scale.
  Normalize(b, 0.8f * f.weight / 1.15f);
  Fades(b, 0.003f);
  return b;
}

}  // namespace lh::synth
