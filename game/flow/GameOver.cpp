/*
 * Freezes the player's body, puts three animators into idle, and hands over to a timed routine
 * that releases the body again.
 */
#include "game/flow/GameOver.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

void GameOver::GameoverVoid() {
  PlayerRig->isKinematic = true;
  // A trigger stays set until a transition uses it, so leftover movement triggers are cleared to
  // keep them from ending the idle.
  for (Ref<lh::Animator>* a : {&Vorla, &Tobrek, &NOS}) {
    (*a)->SetTrigger("idle");
    (*a)->ResetTrigger("walk");
    (*a)->ResetTrigger("search");
    (*a)->ResetTrigger("sprint");
  }
  StartRoutine("GameOverS");
}

Routine GameOver::GameOverS() {
  co_await Wait(13.f);
  Enemy->SetBool("Jumpscare", true);
  PlayerRig->isKinematic = false;
}

LH_REGISTER_CLASS(GameOver) {
  using C = GameOver;
  r.field("PlayerRig", &C::PlayerRig);
  r.field("Enemy", &C::Enemy);
  r.field("Vorla", &C::Vorla);
  r.field("Tobrek", &C::Tobrek);
  r.field("NOS", &C::NOS);
  r.op("GameoverVoid", &C::GameoverVoid);
  r.routine("GameOverS", &C::GameOverS);
}

}  // namespace lh::game
