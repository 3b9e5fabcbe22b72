#pragma once
// Sounds made in code, so the game ships no audio files. Every clip is deterministic (its
// own fixed seed, independent of the engine's random source), made on first request and
// cached for the life of the process. Loops (music, ambience, hiss, breath, heart) join end to
// start without a click.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/StepSurface.hpp"

namespace lh {

enum class SynthSound {
  FootstepFloor,    // 0.5 s: a knock on boards, then silence (loops into a walking pace)
  FootstepGrass,    // 0.5 s: a rustle, then silence (likewise)
  DoorCreak,        // ~1.3 s: the latch clicks, the dry hinge squeals, the leaf knocks
  StaticHiss,       // 2 s loop of screen static
  BearTrapSnap,     // ~0.4 s metal jaws
  PianoNote,        // ~2.5 s low piano note
  Thud,             // ~0.5 s body / object falling
  DoorLockRattle,   // ~0.6 s locked handle rattle
  MusicLoop,        // 16 s loop, slow drone
  ChaseMusic,       // 8 s loop, pulsing chase cue
  AmbienceIndoor,   // 8 s loop, room tone and hum
  AmbienceOutdoor,  // 8 s loop, wind and crickets
  Gunshot,          // ~0.8 s
  Explosion,        // ~2.5 s
  PlankCreak,       // ~1 s: a floorboard's crack, low groan and settling tick
  // The creatures' calls, each creature in its own voice (see SynthCalls.cpp).
  VorlaCall1,   // ~2.5 s rising wail
  VorlaCall2,   // ~1.3 s cackle
  VorlaCall3,   // ~2 s sobbing
  VorlaCall4,   // ~1.8 s breathy croon
  TobrekCall1,  // ~1.9 s growl
  TobrekCall2,  // ~1.6 s roar
  TobrekCall3,  // ~1.2 s grunts
  TobrekCall4,  // ~1.3 s snarl
  TobrekSeen,   // ~1.2 s bellow: he has seen the player
  NosCall1,     // ~1.5 s hiss
  NosCall2,     // ~1.1 s screech
  NosCall3,     // ~1.2 s teeth chattering
  NosCall4,     // ~1.7 s rattling breath
  NosSeen,      // ~1.2 s shriek: it has seen the player
  NosDragOut,   // ~1 s wet laugh: it pulls the player from his bed
  GhostScream,  // ~1.6 s hollow choir rising to a shriek
  // The player's body (loops).
  BreathCalm,    // 4 s: slow, quiet
  BreathRun,     // 0.84 s: quick deep pants
  BreathHiding,  // 3.2 s: held, let out in shivers
  Heartbeat,     // one beat at RenderSettings' default heart rate (1.8 a second): lub, dub
};

class Synth {
 public:
  // The cached clip for a sound (made on first use, a few milliseconds).
  static std::shared_ptr<const AudioClip> Get(SynthSound sound);
  // By name as listed by Names() ("FootstepFloor", "MusicLoop", ...); nullptr when unknown.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
  static const std::vector<std::string>& Names();

  // Footfalls: kStepVariants for each surface, each a little different (weight, heel to toe,
  // scuff), about 0.1-0.35 s, named "Step<Surface><n>" ("StepTile0" ... "StepGrass3").
  // variant is taken modulo kStepVariants. Cached like the rest.
  static constexpr int kStepVariants = 4;
  static std::shared_ptr<const AudioClip> Step(StepSurface surface, int variant);
  // The surface a step clip was made for (by its name); false for any other clip.
  static bool StepSurfaceOf(const AudioClip& clip, StepSurface& surface);

  // Plain building blocks for one-off sounds (not cached).
  // A sine tone: hz > 0, seconds > 0, amplitude 0..1, with 5 ms fades at both ends.
  static std::shared_ptr<const AudioClip> Tone(const std::string& name, float hz, float seconds,
                                               float amplitude = 0.5f);
  // White noise, amplitude 0..1, from a fixed seed.
  static std::shared_ptr<const AudioClip> Noise(const std::string& name, float seconds,
                                                float amplitude = 0.5f, uint32_t seed = 1);
};

}  // namespace lh
