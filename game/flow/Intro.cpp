/*
 * Runs one timer from Start: after 34.2 seconds NOS switches to its attack state and NOSMAIN is
 * disabled in the same step.
 */
#include "game/flow/Intro.hpp"

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void Intro::Start() { StartRoutine("NOSIntro"); }

Routine Intro::NOSIntro() {
  co_await Wait(34.2f);
  NOS->Play("NOS_Attack");
  NOSMAIN->setEnabled(false);
}

LH_REGISTER_CLASS(Intro) {
  r.field("NOS", &Intro::NOS);
  r.field("NOSMAIN", &Intro::NOSMAIN);
  r.routine("NOSIntro", &Intro::NOSIntro);
}

}  // namespace lh::game
