/*
 * Every frame the chasing flags of three enemies move the music and ambience volumes in steps
 * scaled by frame time. Two separate tests run in order, one for at least one chaser and one for
 * fewer than three, so with one or two chasers both apply.
 */
#include "game/enemies/ChaseTheme.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"

namespace lh::game {

void ChaseTheme::Update() {
  const float dt = time().deltaTime;
  auto fade = [dt](lh::AudioSource& s, float rate) { s.setVolume(s.volume() + dt * rate); };
  const bool v = VorlaAI->chasing, t = TobrekAI->chasing, n = NosAI->chasing;

  // One or two chasers: +0.2 here and -0.2 below cancel, holding the jump to 0.7.
  if (v || t || n) {
    fade(*ChaseThemes, 0.2f);
    // A chase that begins while the old fade-out is still above 0.4 gets no jump: one chaser at
    // 0.5 holds the music at 0.5.
    if (ChaseThemes->volume() <= 0.4f) {
      ChaseThemes->setVolume(0.7f);
      fade(*ChaseThemes, 0.2f);
    }
    if (Script->Outside) {
      Outsidee->setVolume(0.f);
      AmbMus->setVolume(0.f);
    }
    if (Script->Outside) {
      AmbMus->setVolume(0.f);
      AmbSound->setVolume(0.f);
    }
  }
  if (!(v && t && n)) {
    fade(*ChaseThemes, -0.2f);
    if (Script->Outside) {
      fade(*Outsidee, 0.3f);
      fade(*AmbMus, 0.3f);
    }
    // AmbMus is faded in both blocks, so it recovers by 0.6 per second against 0.3 for the other
    // two.
    if (Script->Outside) {
      fade(*AmbSound, 0.3f);
      fade(*AmbMus, 0.3f);
    }
  }
}

LH_REGISTER_CLASS(ChaseTheme) {
  r.field("VorlaAI", &ChaseTheme::VorlaAI);
  r.field("TobrekAI", &ChaseTheme::TobrekAI);
  r.field("NosAI", &ChaseTheme::NosAI);
  r.field("ChaseThemes", &ChaseTheme::ChaseThemes);
  r.field("AmbSound", &ChaseTheme::AmbSound);
  r.field("AmbMus", &ChaseTheme::AmbMus);
  r.field("Outsidee", &ChaseTheme::Outsidee);
  r.field("Script", &ChaseTheme::Script);
}

}  // namespace lh::game
