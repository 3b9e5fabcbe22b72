/*
 * Plays a timed cutscene by switching objects off, waiting, and switching them on again. Skip
 * performs the same restoring steps early, so an object added to one list belongs in the other
 * too.
 */
#include "game/flow/CutsceneManager.hpp"

#include "engine/core/Registry.hpp"
#include "game/player/handObjectMoves.hpp"

namespace lh::game {

void CutsceneManager::OnTask() { StartRoutine("Cutscene"); }

Routine CutsceneManager::Cutscene() {
  // Hand items and enemies stop a second before the view changes, while the player and canvas are
  // still active.
  HandItems->setEnabled(false);
  Enemies->SetActive(false);
  co_await Wait(1.f);

  Settings->SetActive(false);
  CrouchStand->SetActive(false);
  Drops->SetActive(false);
  SkipButton->SetActive(true);
  CutSceneCam->SetActive(true);
  Player->SetActive(false);
  Canvas->SetActive(false);
  // Repeated in case the component was enabled again during the wait.
  HandItems->setEnabled(false);
  co_await Wait(10.f);

  // Also runs after a skip: pressed 4 s into the wait, these steps follow 6 s later and set the
  // same states again, overriding changes made to these objects in between.
  Enemies->SetActive(true);
  SkipButton->SetActive(false);
  CutSceneCam->SetActive(false);
  Player->SetActive(true);
  Canvas->SetActive(true);
  Settings->SetActive(true);
  CrouchStand->SetActive(true);
  Drops->SetActive(true);
  HandItems->setEnabled(true);
}

// Restores at once but leaves the routine running: its later steps still happen.
void CutsceneManager::Skip() {
  SkipButton->SetActive(false);
  CutSceneCam->SetActive(false);
  Settings->SetActive(true);
  CrouchStand->SetActive(true);
  Drops->SetActive(true);
  Player->SetActive(true);
  Canvas->SetActive(true);
  Enemies->SetActive(true);
  HandItems->setEnabled(true);
}

LH_REGISTER_CLASS(CutsceneManager) {
  using C = CutsceneManager;
  r.field("SkipButton", &C::SkipButton);
  r.field("CutSceneCam", &C::CutSceneCam);
  r.field("Player", &C::Player);
  r.field("Canvas", &C::Canvas);
  r.field("Settings", &C::Settings);
  r.field("CrouchStand", &C::CrouchStand);
  r.field("Drops", &C::Drops);
  r.field("Enemies", &C::Enemies);
  r.field("HandItems", &C::HandItems);
  r.op("OnTask", &C::OnTask);
  r.op("Skip", &C::Skip);
  r.routine("Cutscene", &C::Cutscene);
}

}  // namespace lh::game
