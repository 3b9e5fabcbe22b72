/*
 * Decides at each call of EscapeCar whether the car may leave. CanEscape reads the state of three
 * other components afresh, so nothing is stored here, and the result picks either the departure or
 * the message.
 */
#include "game/flow/Escape.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/CharacterController.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"

namespace lh::game {

// One missing condition is enough to refuse; the checks stop at the first that fails.
bool Escape::CanEscape() const {
  return LockScript->CarOnGround && LockScript->RemovedBlocker && Pickup->HasSecretKey &&
         LeverUp->GarageOpened;
}

void Escape::EscapeCar() {
  if (CanEscape()) {
    GoCar->Play("CarEscape");
    SettingsButton->SetActive(false);
    // The controller goes off with the buttons, so the player no longer moves on foot during the
    // drive.
    Chara->setEnabled(false);
    StartButton->SetActive(false);
    CarExitButton->SetActive(false);
    PlatForm->setEnabled(false);
    GoCar->SetBool("Escape", true);
    // All four enemies leave, so none can interrupt the escape.
    Tobrek->SetActive(false);
    Vorla->SetActive(false);
    Nos->SetActive(false);
    Quilleth->SetActive(false);
  } else {
    // The shared need-message timer hides the message again.
    CantEscapeyet->SetActive(true);
    LockScript->textTimerOnOff = true;
  }
}

LH_REGISTER_CLASS(Escape) {
  using C = Escape;
  r.field("LockScript", &C::LockScript);
  r.field("EscapeButton", &C::EscapeButton);
  r.field("SettingsButton", &C::SettingsButton);
  r.field("CantEscapeyet", &C::CantEscapeyet);
  r.field("GoCar", &C::GoCar);
  r.field("Pickup", &C::Pickup);
  r.field("LeverUp", &C::LeverUp);
  r.field("Chara", &C::Chara);
  r.field("StartButton", &C::StartButton);
  r.field("CarExitButton", &C::CarExitButton);
  r.field("PlatForm", &C::PlatForm);
  r.field("Vorla", &C::Vorla);
  r.field("Tobrek", &C::Tobrek);
  r.field("Nos", &C::Nos);
  r.field("Quilleth", &C::Quilleth);
  r.op("EscapeCar", &C::EscapeCar);
}

}  // namespace lh::game
