/*
 * Each frame turns stick use into an exertion level and picks a breathing state from that level
 * and the hiding flags. Update hands a changed state to Breathe, which alone writes it and swaps
 * the loop on the source. Exertion carries over between frames, so it must be updated before the
 * state is chosen.
 */
#include "game/player/PlayerBreath.hpp"

#include <algorithm>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"

namespace lh::game {

void PlayerBreath::Update() {
  CharacterControl& c = Need(player.get());
  bool hidden = false;
  for (const Ref<HidePlayer>* h : {&c.Hide, &c.Hide2, &c.Hide3}) hidden |= *h && (*h)->hiding;
  const JoyStick* stick = c.JoystickScript.get();
  const bool running =
      stick && !stick->Idle && glm::length(stick->InputDirection) > runInput && !hidden;
  const float dt = time().deltaTime;
  // At the defaults a 0.03 s frame adds 0.01 when running and takes 0.0075 otherwise; the 0.1
  // floors prevent division by zero.
  exertion = std::clamp(
      exertion + (running ? dt / std::max(windedAfter, 0.1f) : -dt / std::max(recoverAfter, 0.1f)),
      0.f, 1.f);
  // Out of breath once the meter is full, calm again once it has emptied to a third.
  State next = state == State::Winded ? (exertion > 0.33f ? State::Winded : State::Calm)
                                      : (exertion >= 1.f ? State::Winded : State::Calm);
  // Overrides the meter's result, though exertion keeps draining while hidden.
  if (hidden) next = State::Hiding;
  // state already starts as Calm, so without started_ the first calm loop would never be set up.
  if (next != state || !started_) Breathe(next);
  // Keep breathing after anything stopped the source (it never stops by itself).
  AudioSource& a = Need(breath.get());
  if (a.clip && !a.isPlaying() && !a.isPaused()) a.Play();
}

void PlayerBreath::Breathe(State s) {
  AudioSource& a = Need(breath.get());
  state = s;
  started_ = true;
  // An empty clip is still assigned, but Play is skipped here and in Update.
  const auto& clip = s == State::Hiding ? hiding : s == State::Winded ? winded : calm;
  a.clip = clip;
  a.loop = true;
  a.setVolume(s == State::Hiding ? hidingVolume : s == State::Winded ? windedVolume : calmVolume);
  if (clip) a.Play();
}

LH_REGISTER_CLASS(PlayerBreath) {
  r.field("player", &PlayerBreath::player);
  r.field("breath", &PlayerBreath::breath);
  r.field("exertion", &PlayerBreath::exertion);
  r.field("runInput", &PlayerBreath::runInput);
  r.field("windedAfter", &PlayerBreath::windedAfter);
  r.field("recoverAfter", &PlayerBreath::recoverAfter);
}

}  // namespace lh::game
