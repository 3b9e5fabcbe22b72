#pragma once
// A throat for the generated voices (private to engine/audio): a glottal buzz and breath noise
// shaped by three formant filters, spoken as a list of syllables. Each creature's calls share
// its throat (size, breathiness, growl), so its calls sound like one voice saying different
// things, and the creatures sound unlike each other.
#include <cstdint>
#include <vector>

#include "engine/audio/SynthKit.hpp"

namespace lh::synth {

// Formant frequencies of a vowel, hertz, for an adult throat.
struct Vowel {
  float f1, f2, f3;
};
inline constexpr Vowel kAh{730.f, 1090.f, 2440.f};
inline constexpr Vowel kEh{530.f, 1840.f, 2480.f};
inline constexpr Vowel kEe{270.f, 2290.f, 3010.f};
inline constexpr Vowel kOh{570.f, 840.f, 2410.f};
inline constexpr Vowel kOo{300.f, 870.f, 2240.f};

struct Throat {
  float tract = 1.f;        // formant scale, 0.6..1.5: below 1 a bigger throat
  float q = 7.f;            // formant sharpness, 2..20
  float breath = 0.1f;      // breath noise added to the buzz, 0..1
  float rough = 0.f;        // 0..1: period doubling, the growl of a torn throat
  float vibratoHz = 5.f;    // pitch wobble rate
  float vibrato = 0.f;      // wobble depth as a fraction of the pitch, 0..0.1
  float jitter = 0.01f;     // random pitch wander as a fraction of the pitch, 0..0.1
  float flutterHz = 0.f;    // loudness rattle rate (a rolled r, a wet rattle); 0 = none
  float flutter = 0.f;      // its depth, 0..1
  int chorus = 1;           // 1..4 voices, slightly detuned (a choir of one)
  float detune = 0.006f;    // their spread as a fraction of the pitch
  float brightness = 5000;  // hertz: the buzz's low pass before the formants
};

struct Syllable {
  float at = 0.f, length = 0.3f;          // seconds from the call's start
  float f0From = 200, f0To = 200;         // hertz, glided on a log scale over the syllable
  Vowel from = kAh, to = kAh;             // the mouth moves from one to the other
  float voiced = 1.f;                     // 0 whispered .. 1 fully voiced
  float level = 1.f;                      // 0..1
  float attack = 0.03f, release = 0.08f;  // seconds, within the length
};

// The call, `seconds` long, peak-normalised to `peak`, with short fades at both ends.
Buf Speak(const Throat& throat, const std::vector<Syllable>& syllables, float seconds,
          uint32_t seed, float peak = 0.75f);

// A syllable from `at` for `length` seconds (both seconds): pitch f0From to f0To (hertz),
// the mouth from one vowel to the other, voiced 0..1, level 0..1.
Syllable Say(float at, float length, float f0From, float f0To, Vowel from, Vowel to,
             float voiced = 1.f, float attack = 0.04f, float release = 0.1f, float level = 1.f);

// `count` copies of `one`, every `every` seconds from one.at on; each the previous pitch
// times `pitchStep` and level times `levelStep`.
std::vector<Syllable> Repeat(Syllable one, int count, float every, float pitchStep = 1.f,
                             float levelStep = 1.f);

}  // namespace lh::synth
