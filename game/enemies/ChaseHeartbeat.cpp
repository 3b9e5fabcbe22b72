/*
 * Eases one level between calm and chased every frame and feeds it to both the render setting and
 * the audio volume.
 */
#include "game/enemies/ChaseHeartbeat.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/enemies/Chaser.hpp"

namespace lh::game {

void ChaseHeartbeat::Update() {
  bool chase = false;
  for (const Ref<Chaser>& c : chasers) chase |= c && c->chasing;
  const float dt = time().unscaledDeltaTime;
  // Unscaled time keeps this moving while game time is slowed. At dt 0.1 a chase adds 0.2 and calm
  // takes off 0.05.
  beat = std::clamp(beat + (chase ? dt * 2.f : -dt * 0.5f), 0.f, 1.f);
  RenderSettings::heartbeat = beat;
  if (lh::AudioSource* h = heart.get()) {
    h->setVolume(loudness * beat);
    if (beat > 0.f && !h->isPlaying() && !h->isPaused()) h->Play();
    if (beat <= 0.f && (h->isPlaying() || h->isPaused())) h->Stop();
  }
}

// The render setting is static and would keep its last value once Update stops running.
void ChaseHeartbeat::OnDisable() {
  beat = 0.f;
  RenderSettings::heartbeat = 0.f;
  if (lh::AudioSource* h = heart.get()) h->Stop();
}

LH_REGISTER_CLASS(ChaseHeartbeat) {
  r.field("heart", &ChaseHeartbeat::heart);
  r.field("loudness", &ChaseHeartbeat::loudness);
  r.field("beat", &ChaseHeartbeat::beat);
}

}  // namespace lh::game
