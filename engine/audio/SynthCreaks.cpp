// Creaks, each built of layers so a plank and a door are never mistaken for each other:
// - a plank: a crack as the board takes the weight, a low slow groan of wood rubbing on wood
//   (a ratchet of 20-45 pulses a second through the board's low body), a tick as it settles;
// - a door: the latch's metal click, a high squeal of the dry hinge (a pitched stick-slip at
//   450-900 Hz, heard as a tone that wanders), the leaf's hollow knock underneath.
#include <array>
#include <initializer_list>

#include "engine/audio/SynthSounds.hpp"

namespace lh::synth {

namespace {

// A stick-slip pulse train: one unit pulse each time the wandering rate's phase wraps.
struct StickSlip {
  float phase = 0.f;
  float operator()(float rate) {
    phase += rate / kRate;
    if (phase < 1.f) return 0.f;
    phase -= std::floor(phase);
    return 1.f;
  }
};

struct Layer {
  Buf* sound;
  float at;    // seconds into the creak
  float gain;  // its peak in the mix
};

// Each layer is made on its own and brought to its own level, so a quiet groan is not lost
// under a loud crack; the mix is as long as the first layer.
Buf Layered(std::initializer_list<Layer> layers, float peak) {
  Buf b(layers.begin()->sound->size(), 0.f);
  for (const Layer& l : layers) {
    Normalize(*l.sound, 1.f);
    Mix(b, *l.sound, Len(l.at), l.gain);
  }
  Normalize(b, peak);
  Fades(b);
  return b;
}

}  // namespace

Buf PlankCreak() {
  Rng r(31);
  const float L = 0.95f;
  Buf crack(Len(0.05f)), groan(Len(L)), tick(Len(0.04f));
  LowPass crackTone(1800.f), tickTone(2500.f);
  for (size_t i = 0; i < crack.size(); ++i)
    crack[i] = crackTone(r.Signed()) * Env(T(i), 0.001f, 0.01f);
  // The groan: the pulses slow as the board bends, swelling then dying, through the board's
  // low body.
  std::array<BandPass, 3> body{BandPass(170.f, 6.f), BandPass(390.f, 7.f), BandPass(720.f, 8.f)};
  StickSlip slip;
  for (size_t i = 0; i < groan.size(); ++i) {
    const float t = T(i);
    const float rate =
        42.f - 20.f * std::min(t / 0.7f, 1.f) + 5.f * std::sin(kTau * 7.f * t) + 3.f * r.Signed();
    const float swell = std::min(t / 0.12f, 1.f) * std::max(0.f, 1.f - (t - 0.1f) / 0.75f);
    const float x = slip(rate) * swell;
    groan[i] = body[0](x) + 0.7f * body[1](x) + 0.35f * body[2](x);
  }
  for (size_t i = 0; i < tick.size(); ++i)
    tick[i] = tickTone(r.Signed()) * Env(T(i), 0.001f, 0.006f);
  return Layered({{&groan, 0.f, 0.9f}, {&crack, 0.f, 0.45f}, {&tick, 0.8f, 0.25f}}, 0.75f);
}

Buf DoorCreak() {
  Rng r(13);
  const float L = 1.3f;
  Buf click(Len(0.06f)), squeal(Len(L)), knock(Len(0.2f));
  // The latch: a bright metal click with a short ring.
  LowPass clickTone(9000.f);
  for (size_t i = 0; i < click.size(); ++i) {
    const float t = T(i);
    click[i] = clickTone(r.Signed()) * Env(t, 0.0005f, 0.004f) +
               0.4f * std::sin(kTau * 3400.f * t) * Env(t, 0.0005f, 0.015f);
  }
  // The hinge: a pitched squeal that rises as the leaf gathers speed, then wavers down.
  std::array<BandPass, 3> band{BandPass(1300.f, 4.f), BandPass(2500.f, 6.f), BandPass(3700.f, 8.f)};
  StickSlip slip;
  for (size_t i = 0; i < squeal.size(); ++i) {
    const float t = T(i);
    const float u = std::max(t - 0.08f, 0.f);
    const float pitch = 480.f + 380.f * std::sin(kPi * std::min(u / 1.1f, 1.f)) +
                        45.f * std::sin(kTau * 2.3f * u) + 15.f * r.Signed();
    const float gate = std::min(u / 0.1f, 1.f) * std::clamp((L - 0.05f - t) / 0.2f, 0.f, 1.f);
    const float x = slip(pitch) * gate;
    squeal[i] = band[0](x) + 0.8f * band[1](x) + 0.4f * band[2](x);
  }
  // The leaf: a hollow knock as it is pushed.
  BandPass body(115.f, 4.f);
  for (size_t i = 0; i < knock.size(); ++i) knock[i] = body(r.Signed() * Env(T(i), 0.002f, 0.03f));
  return Layered({{&squeal, 0.f, 0.8f}, {&click, 0.f, 0.35f}, {&knock, 0.05f, 0.5f}}, 0.7f);
}

}  // namespace lh::synth
