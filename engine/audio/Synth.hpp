#pragma once
// Sounds made in code, so the game ships no audio files. Every clip is deterministic (its
// own fixed seed, independent of the engine's random source), made on first request and
// cached for the life of the process. Loops (music, ambience, hiss) join end to start
// without a click.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace lh {

enum class SynthSound {
  FootstepFloor,    // 0.5 s: a knock on boards, then silence (loops into a walking pace)
  FootstepGrass,    // 0.5 s: a rustle, then silence (likewise)
  DoorCreak,        // ~1.2 s hinge creak
  StaticHiss,       // 2 s loop of screen static
  BearTrapSnap,     // ~0.4 s metal jaws
  PianoNote,        // ~2.5 s low piano note
  Thud,             // ~0.5 s body / object falling
  DoorLockRattle,   // ~0.6 s locked handle rattle
  EerieVoice,       // ~3 s moaning voice line
  MusicLoop,        // 16 s loop, slow drone
  ChaseMusic,       // 8 s loop, pulsing chase cue
  AmbienceIndoor,   // 8 s loop, room tone and hum
  AmbienceOutdoor,  // 8 s loop, wind and crickets
  Gunshot,          // ~0.8 s
  Explosion,        // ~2.5 s
};

class Synth {
 public:
  // The cached clip for a sound (made on first use, a few milliseconds).
  static std::shared_ptr<const AudioClip> Get(SynthSound sound);
  // By name as listed by Names() ("FootstepFloor", "MusicLoop", ...); nullptr when unknown.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
  static const std::vector<std::string>& Names();

  // Plain building blocks for one-off sounds (not cached).
  // A sine tone: hz > 0, seconds > 0, amplitude 0..1, with 5 ms fades at both ends.
  static std::shared_ptr<const AudioClip> Tone(const std::string& name, float hz, float seconds,
                                               float amplitude = 0.5f);
  // White noise, amplitude 0..1, from a fixed seed.
  static std::shared_ptr<const AudioClip> Noise(const std::string& name, float seconds,
                                                float amplitude = 0.5f, uint32_t seed = 1);
};

}  // namespace lh
