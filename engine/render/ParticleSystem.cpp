/*
 * Simulates particle effects on the CPU. Play fires a burst and starts the emission clock, and
 * Update feeds the frame time to Simulate, which ages and moves particles, drops the dead and then
 * emits new ones through Emit. The size and opacity for drawing are worked out from a particle's
 * age when asked for, not stored.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/Properties.hpp"
#include "engine/render/QualitySettings.hpp"

namespace lh {

ParticleSystem::Run::Run() {
  // Each system its own stream, in creation order, so runs repeat exactly.
  static uint32_t next = 0x9E3779B9u;
  next = next * 1664525u + 1013904223u;
  // The state must not be 0, where xorshift would stay for good, so the lowest bit is forced on.
  rng = next | 1u;
}

float ParticleSystem::Rand() {
  // xorshift32: the effect has its own stream so it never shifts the game's random draws.
  run_.rng ^= run_.rng << 13;
  run_.rng ^= run_.rng >> 17;
  run_.rng ^= run_.rng << 5;
  // The top 24 bits fit a float exactly, so the result is at least 0 and strictly below 1.
  return float(run_.rng >> 8) / float(1u << 24);
}

void ParticleSystem::Awake() {
  live_.Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (run_.playing) return;
  run_.playing = true;
  run_.emittedOut = false;
  run_.elapsed = 0.f;
  run_.emitDebt = 0.f;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  run_.playing = false;
  // Clearing this too makes isPlaying false at once, even while old particles are still fading.
  run_.emittedOut = false;
}

void ParticleSystem::Clear() { run_.particles.clear(); }

void ParticleSystem::Emit(int n) {
  // The lower of the two limits wins. Particles above it are dropped, not postponed.
  const int cap = std::min(std::max(maxParticles, 0), QualitySettings::current().maxParticles);
  const Vec3 origin = transform().position();
  for (int i = 0; i < n && static_cast<int>(run_.particles.size()) < cap; ++i) {
    Particle p;
    // Uniform direction, then biased upwards like rising smoke.
    const float u = Rand() * 2.f - 1.f, a = Rand() * 6.2831853f;
    // A uniform height u with the matching circle radius spreads directions evenly over the
    // sphere, without crowding the poles.
    const float s = std::sqrt(std::max(0.f, 1.f - u * u));
    Vec3 dir(s * std::cos(a), u, s * std::sin(a));
    dir = Normalized(dir + Vec3(0.f, 0.8f, 0.f));
    p.position = origin + dir * (spawnRadius * Rand());
    p.velocity = dir * (startSpeed * (0.6f + 0.8f * Rand()));
    // Lifetime varies from 0.75 to 1.25 times the setting. The floor keeps the age / lifetime
    // divisions from dividing by zero.
    p.lifetime = std::max(startLifetime * (0.75f + 0.5f * Rand()), 1e-3f);
    p.seed = Rand();
    run_.particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.f) return;
  for (Particle& p : run_.particles) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    // Clamped at 0 so that a long frame stops a particle instead of reversing it.
    p.velocity *= std::max(0.f, 1.f - drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(run_.particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!run_.playing) return;
  run_.elapsed += dt;
  // Carries fractions between frames: 20 per second at 1/60 s adds a third each time, so about one
  // particle appears every third frame.
  run_.emitDebt += std::max(emissionRate, 0.f) * dt;
  const int n = static_cast<int>(run_.emitDebt);
  run_.emitDebt -= float(n);
  Emit(n);
  if (run_.elapsed >= duration) {
    if (loop) {
      // Keeps the overshoot, so the loop period does not drift with the frame rate.
      run_.elapsed = std::fmod(run_.elapsed, std::max(duration, 1e-3f));
    } else {
      run_.playing = false;
      run_.emittedOut = true;
    }
  }
}

void ParticleSystem::Update() { Simulate(time().deltaTime); }

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = Clamp01(p.age / p.lifetime);
  return Lerp(startSize, endSize, t) * (0.8f + 0.4f * p.seed);
}

float ParticleSystem::AlphaOf(const Particle& p) const {
  const float t = Clamp01(p.age / p.lifetime);
  // Quick fade in, slow fade out.
  const float in = Clamp01(0.2f + t * 8.f);
  // The fade-in is complete at a tenth of the life, where a startAlpha of 0.55 gives 0.55 * 1 *
  // 0.9 = 0.495.
  return Clamp01(startAlpha) * in * (1.f - t);
}

LH_REGISTER_CLASS(ParticleSystem) {
  r.op("Play", &ParticleSystem::Play);
  r.op("Stop", &ParticleSystem::Stop);
  r.op("Clear", &ParticleSystem::Clear);
  r.field("playOnAwake", &ParticleSystem::playOnAwake);
  r.field("loop", &ParticleSystem::loop);
  r.field("duration", &ParticleSystem::duration);
  r.field("emissionRate", &ParticleSystem::emissionRate);
  r.field("burstCount", &ParticleSystem::burstCount);
  r.field("startLifetime", &ParticleSystem::startLifetime);
  r.field("startSpeed", &ParticleSystem::startSpeed);
  r.field("startSize", &ParticleSystem::startSize);
  r.field("endSize", &ParticleSystem::endSize);
  r.field("color", &ParticleSystem::color);
  r.field("startAlpha", &ParticleSystem::startAlpha);
  r.field("maxParticles", &ParticleSystem::maxParticles);
  render_detail::AddGetter("isPlaying", &ParticleSystem::isPlaying);
  render_detail::AddGetter("particleCount", &ParticleSystem::particleCount);
}

}  // namespace lh
