/*
 * Swaps the player between a walking view and a hidden view. The trigger callbacks only toggle the
 * hide button, while Hide and UnHide, registered as ops, do the swap by switching objects, the
 * enemies' HidingCheck flags and the player's canMove. The two largely mirror each other, so a
 * change in one usually needs its opposite in the other.
 */
#include "game/player/HidePlayer.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/handObjectMoves.hpp"

namespace lh::game {

void HidePlayer::Start() { hiding = false; }

void HidePlayer::OnTriggerEnter(Collider& other) {
  if (other.object().tag == "Player") hideButton->SetActive(true);
}

void HidePlayer::OnTriggerExit(Collider& other) {
  if (other.object().tag == "Player") hideButton->SetActive(false);
}

void HidePlayer::Hide() {
  // Each enemy script has its own flag, so all three are set here and cleared in UnHide.
  VorlaScript->HidingCheck = true;
  TobrekScript->HidingCheck = true;
  NosAI->HidingCheck = true;

  CSC->SetActive(false);
  // Set by hand because the finger may still be on the stick, and Idle otherwise waits for the
  // release.
  JoystickScript->Idle = true;
  Joystick->SetActive(false);
  HandItems->SetActive(false);
  DropButton->SetActive(false);
  hideButton->SetActive(false);

  // The hidden view goes on before the walking one goes off, so one of them is active at every
  // step; UnHide keeps the same order.
  hidingPlayer->SetActive(true);
  stopHideButton->SetActive(true);
  hiding = true;
  normalPlayer->SetActive(false);

  interactable = false;
  PlayerAcript->canMove = false;

  // Recentres the knob, which would otherwise reappear where the finger had dragged it.
  Handler->rectTransform().anchoredPosition = Vec2(0.f);
  ShootButtons->SetActive(false);
  Handhold->setEnabled(false);
}

void HidePlayer::UnHide() {
  // Within this class, only OnTriggerEnter shows this button again.
  hideButton->SetActive(false);

  VorlaScript->HidingCheck = false;
  TobrekScript->HidingCheck = false;
  NosAI->HidingCheck = false;

  Handler->rectTransform().anchoredPosition = Vec2(0.f);
  PlayerAcript->canMove = true;

  CSC->SetActive(true);
  JoystickScript->Idle = true;
  Joystick->SetActive(true);
  HandItems->SetActive(true);
  DropButton->SetActive(true);

  // The fire buttons stay hidden: the shotgun's own logic brings them back.
  stopHideButton->SetActive(false);
  normalPlayer->SetActive(true);
  hidingPlayer->SetActive(false);
  hiding = false;
  Handhold->setEnabled(true);
}

LH_REGISTER_CLASS(HidePlayer) {
  using C = HidePlayer;
  r.field("hideButton", &C::hideButton);
  r.field("stopHideButton", &C::stopHideButton);
  r.field("normalPlayer", &C::normalPlayer);
  r.field("hidingPlayer", &C::hidingPlayer);
  r.field("VorlaScript", &C::VorlaScript);
  r.field("TobrekScript", &C::TobrekScript);
  r.field("interactable", &C::interactable);
  r.field("hiding", &C::hiding);
  r.field("Joystick", &C::Joystick);
  r.field("DropButton", &C::DropButton);
  r.field("HandItems", &C::HandItems);
  r.field("JoystickScript", &C::JoystickScript);
  r.field("CSC", &C::CSC);
  r.field("NosAI", &C::NosAI);
  r.field("PlayerAcript", &C::PlayerAcript);
  r.field("Handler", &C::Handler);
  r.field("ShootButtons", &C::ShootButtons);
  r.field("Handhold", &C::Handhold);
  r.field("Monster", &C::Monster);
  r.field("distance", &C::distance);
  r.field("Interaction", &C::Interaction);
  r.op("Hide", &C::Hide);
  r.op("UnHide", &C::UnHide);
}

}  // namespace lh::game
