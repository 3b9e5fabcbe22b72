#pragma once
// A particle effect of camera-facing soft discs in world space, tuned by default as a puff
// of grey smoke. Simulated in Update with the scaled frame time (so a paused game freezes it)
// and therefore headless too; the renderer draws the live particles.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/LiveSet.hpp"

namespace lh {

struct Particle {
  Vec3 position{0.f};  // world, metres
  Vec3 velocity{0.f};  // metres per second
  float age = 0.f;     // seconds
  float lifetime = 1.f;
  float seed = 0.f;  // 0..1, varies size and shade per particle
};

class ParticleSystem : public Component {
 public:
  bool playOnAwake = false;
  bool loop = false;
  float duration = 0.6f;       // seconds of emission per play, > 0
  float emissionRate = 20.f;   // particles per second while emitting, >= 0
  int burstCount = 16;         // particles emitted at once when playing starts, >= 0
  float startLifetime = 2.5f;  // seconds, > 0
  float startSpeed = 0.6f;     // metres per second, in a random upward-biased direction
  float startSize = 0.4f;      // metres across at birth
  float endSize = 1.6f;        // metres across at death
  float spawnRadius = 0.25f;   // metres around the object's position
  float gravity = -0.15f;      // metres per second squared downwards (negative rises)
  float drag = 0.8f;           // per second, slows particles down
  Vec3 color{0.55f, 0.55f, 0.55f};
  float startAlpha = 0.55f;  // 0..1, fades to 0 at death
  int maxParticles = 200;    // also limited by the quality level

  // Starts emitting (restarting the emission clock); does nothing while already playing.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle.
  void Clear();
  // True from Play until Stop, or until a non-looping play has emitted and every particle died.
  bool isPlaying() const { return run_.playing || (run_.emittedOut && !run_.particles.empty()); }
  bool isEmitting() const { return run_.playing; }
  int particleCount() const { return static_cast<int>(run_.particles.size()); }
  const std::vector<Particle>& particles() const { return run_.particles; }

  // Size (metres) and opacity of a particle now.
  float SizeOf(const Particle& p) const;
  float AlphaOf(const Particle& p) const;

  // Advances the simulation by dt seconds (Update calls it with the frame time).
  void Simulate(float dt);

  void Awake() override;
  void Update() override;
  LiveSet<ParticleSystem> live_;  // the renderer's list of every awoken particle system

 private:
  void Emit(int n);
  float Rand();  // 0..1

  // What a play has going; a copy (Scene::Instantiate) takes the settings above and starts
  // idle with its own random stream.
  struct Run {
    std::vector<Particle> particles;
    bool playing = false;
    bool emittedOut = false;  // a non-looping play ran out of duration
    float elapsed = 0.f;
    float emitDebt = 0.f;
    uint32_t rng;
    Run();
    Run(const Run&) : Run() {}
    Run& operator=(const Run&) { return *this; }
  };
  Run run_;
};

}  // namespace lh
