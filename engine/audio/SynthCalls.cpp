// The creatures' calls. Each has one throat and several things to say with it:
// - Vorla, a hag: a high, thin, wavering voice (220-520 Hz) with a bright mouth.
// - Tobrek, a brute: a low growl (60-150 Hz) from a big throat, rough and loud.
// - NOS: hisses, clicks and screeches, more breath than voice, the highest of the three.
// - The ghost: a choir of one, pale and hollow, rising into its scream.
#include "engine/audio/SynthSounds.hpp"
#include "engine/audio/SynthVoice.hpp"

namespace lh::synth {

namespace {

constexpr Throat kHag{.tract = 1.18f,
                      .breath = 0.25f,
                      .vibratoHz = 6.5f,
                      .vibrato = 0.035f,
                      .jitter = 0.02f,
                      .brightness = 6000.f};
constexpr Throat kBrute{.tract = 0.75f,
                        .q = 5.f,
                        .breath = 0.15f,
                        .rough = 0.8f,
                        .jitter = 0.04f,
                        .flutterHz = 28.f,
                        .flutter = 0.35f,
                        .brightness = 2500.f};
constexpr Throat kFiend{.tract = 1.3f,
                        .q = 9.f,
                        .breath = 0.6f,
                        .rough = 0.3f,
                        .vibratoHz = 11.f,
                        .vibrato = 0.02f,
                        .jitter = 0.03f,
                        .brightness = 9000.f};
constexpr Throat kWraith{.tract = 1.1f,
                         .q = 10.f,
                         .breath = 0.3f,
                         .vibratoHz = 4.f,
                         .vibrato = 0.015f,
                         .chorus = 4,
                         .detune = 0.012f,
                         .brightness = 3500.f};

}  // namespace

// Vorla: a rising wail that breaks and falls away.
Buf VorlaWail() {
  return Speak(kHag,
               {Say(0.f, 1.3f, 300.f, 500.f, kOo, kAh, 1.f, 0.35f, 0.08f),
                Say(1.25f, 1.1f, 500.f, 240.f, kAh, kOh, 0.85f, 0.06f, 0.6f)},
               2.5f, 101);
}

// Vorla: a cackle, quick "ha"s falling and fading.
Buf VorlaCackle() {
  auto ha =
      Repeat(Say(0.f, 0.1f, 520.f, 470.f, kAh, kEh, 0.75f, 0.008f, 0.05f), 8, 0.14f, 0.96f, 0.92f);
  return Speak(kHag, ha, 1.3f, 102);
}

// Vorla: sobbing, three breathy falls.
Buf VorlaSob() {
  auto sob =
      Repeat(Say(0.05f, 0.45f, 330.f, 230.f, kOo, kOh, 0.55f, 0.05f, 0.25f), 3, 0.62f, 0.94f, 0.9f);
  return Speak(kHag, sob, 2.f, 103);
}

// Vorla: a breathy croon, "ee ... ah ... eee", half whispered.
Buf VorlaCroon() {
  return Speak(kHag,
               {Say(0.f, 0.35f, 280.f, 300.f, kEe, kEe, 0.45f, 0.05f, 0.1f),
                Say(0.45f, 0.4f, 300.f, 270.f, kAh, kAh, 0.5f, 0.05f, 0.12f),
                Say(0.95f, 0.7f, 320.f, 240.f, kEe, kEh, 0.45f, 0.05f, 0.35f)},
               1.8f, 104, 0.6f);
}

// Tobrek: a long low growl.
Buf TobrekGrowl() {
  return Speak(kBrute, {Say(0.f, 1.8f, 78.f, 64.f, kOh, kOo, 0.9f, 0.25f, 0.5f)}, 1.9f, 201);
}

// Tobrek: a roar that swells and drops.
Buf TobrekRoar() {
  return Speak(kBrute,
               {Say(0.f, 0.7f, 100.f, 145.f, kOh, kAh, 0.75f, 0.1f, 0.05f),
                Say(0.68f, 0.8f, 145.f, 85.f, kAh, kOh, 0.7f, 0.04f, 0.45f)},
               1.6f, 202, 0.85f);
}

// Tobrek: three short grunts.
Buf TobrekGrunts() {
  auto grunt =
      Repeat(Say(0.f, 0.26f, 105.f, 72.f, kOh, kOo, 0.9f, 0.015f, 0.12f), 3, 0.42f, 0.95f, 0.95f);
  return Speak(kBrute, grunt, 1.2f, 203);
}

// Tobrek: a rolling snarl through the teeth that ends in a bark.
Buf TobrekSnarl() {
  Throat t = kBrute;
  t.flutterHz = 22.f;
  t.flutter = 0.7f;
  t.breath = 0.4f;
  return Speak(t,
               {Say(0.f, 0.75f, 80.f, 88.f, kEh, kEh, 0.8f, 0.4f, 0.05f),
                Say(0.85f, 0.3f, 120.f, 90.f, kAh, kOh, 0.8f, 0.01f, 0.15f)},
               1.3f, 204);
}

// Tobrek has seen you: a sharp intake, then a bellow that stops dead.
Buf TobrekBellow() {
  Throat t = kBrute;
  t.flutterHz = 24.f;
  t.flutter = 0.5f;
  return Speak(t,
               {Say(0.f, 0.14f, 90.f, 90.f, kAh, kAh, 0.f, 0.03f, 0.05f),
                Say(0.3f, 0.85f, 115.f, 165.f, kOh, kAh, 0.6f, 0.03f, 0.04f)},
               1.2f, 205, 0.9f);
}

// NOS: a long hiss through bared teeth.
Buf NosHiss() {
  return Speak(kFiend, {Say(0.f, 1.4f, 600.f, 600.f, kEe, kEh, 0.f, 0.02f, 0.5f)}, 1.5f, 301,
               0.65f);
}

// NOS: a screech that climbs and cracks.
Buf NosScreech() {
  return Speak(kFiend,
               {Say(0.f, 0.55f, 700.f, 1100.f, kEh, kEe, 0.85f, 0.03f, 0.04f),
                Say(0.53f, 0.5f, 1050.f, 780.f, kEe, kEh, 0.7f, 0.02f, 0.3f)},
               1.1f, 302);
}

// NOS: teeth clicking, fast and uneven.
Buf NosChatter() {
  std::vector<Syllable> clicks;
  Rng r(3031);
  for (float at = 0.f; at < 1.1f; at += r.Range(0.05f, 0.11f))
    clicks.push_back(Say(at, 0.018f, 900.f, 700.f, kEe, kEe, 0.4f, 0.001f, 0.012f));
  return Speak(kFiend, clicks, 1.2f, 303);
}

// NOS: a wet rattling breath.
Buf NosRattle() {
  Throat t = kFiend;
  t.flutterHz = 17.f;
  t.flutter = 0.9f;
  return Speak(t,
               {Say(0.f, 0.7f, 500.f, 500.f, kAh, kOh, 0.05f, 0.2f, 0.2f),
                Say(0.85f, 0.8f, 480.f, 460.f, kOh, kAh, 0.05f, 0.15f, 0.35f)},
               1.7f, 304, 0.6f);
}

// NOS has seen you: a shriek, the highest sound any of them make.
Buf NosShriek() {
  return Speak(kFiend, {Say(0.f, 1.1f, 950.f, 1500.f, kEh, kEe, 0.8f, 0.02f, 0.35f)}, 1.2f, 305,
               0.85f);
}

// NOS drags the player from his bed: a wet, breathy laugh.
Buf NosLaugh() {
  auto heh =
      Repeat(Say(0.f, 0.09f, 680.f, 620.f, kEe, kEh, 0.3f, 0.01f, 0.05f), 6, 0.15f, 0.97f, 0.9f);
  return Speak(kFiend, heh, 1.f, 306);
}

// The ghost's scream as it takes the player: a hollow choir rising into a shriek.
Buf GhostScream() {
  return Speak(kWraith,
               {Say(0.f, 0.6f, 420.f, 620.f, kOo, kOh, 0.9f, 0.2f, 0.05f),
                Say(0.58f, 1.f, 620.f, 1250.f, kOh, kAh, 0.8f, 0.04f, 0.4f)},
               1.6f, 401, 0.9f);
}

}  // namespace lh::synth
