/*
 * Plays the scripted opening of a day, taking movement, view and on-screen controls away from the
 * player and handing them back in timed steps. Start picks the title for the current day and
 * starts the routine by its registered name; both registered routines run the same Sequence, which
 * can therefore also be started without Start. The look limit and the player's movement flag are
 * shared with other components, so Sequence sets them again after its waits. Props and enemy path
 * agents are enabled last, once the player can act.
 */
#include "game/flow/StartCam.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/settings/Settings.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/handObjectMoves.hpp"

namespace lh::game {

void StartCam::Start() {
  // The counter is a float compared for exact equality, so any value other than 1 to 5, such as 6
  // after game over, leaves without a title or a camera move.
  const float day = Days->DaysCounter;
  Ref<Object>* title = nullptr;
  if (day == 1.f) {
    title = &Day1Text;
  } else if (day == 2.f || day == 3.f || day == 4.f || day == 5.f) {
    PlayerScript->lookXLimit = 0.f;
    PlayerScript->canMove = false;
    Ref<Object>* later[] = {&Day2Text, &Day3Text, &Day4Text, &Day5Text};
    // The test above keeps the index within 0 to 3: day 4 gives 4 - 2 = 2, which is Day4Text.
    title = later[int(day) - 2];
  } else {
    return;
  }
  PlayerScript->canMove = false;
  (*title)->SetActive(true);
  StartRoutine("Camera");
  Joystick->SetActive(false);
  SettingsButton->SetActive(false);
  Crosshair->SetActive(false);
  CrouchStandController->SetActive(false);
  // Sequence shows the panel and the main camera again but never hides them; on this path they are
  // hidden here.
  Panel->SetActive(false);
  MainCam->SetActive(false);
  PlayerScript->lookXLimit = 0.f;
}

Routine StartCam::Camera() { return Sequence(true); }
Routine StartCam::CameraNew() { return Sequence(false); }

// Control returns 4.1 + 4.5 = 8.6 s after the start, and the world moves 0.2 s later, at 8.8 s.
// The flag only decides whether the controls are hidden a second time in step 2.
Routine StartCam::Sequence(bool firstDay) {
  // Step 1: black screen and the opening camera, no control.
  Drops->SetActive(true);
  BlackScreenUnderbed->SetActive(false);
  PlayerScript->canMove = false;
  Joystick->SetActive(false);
  SettingsButton->SetActive(false);
  Crosshair->SetActive(false);
  CrouchStandController->SetActive(false);
  BlackScreenAnim->Play("black");
  BlackScreen->SetActive(true);
  StartCamera->SetActive(true);
  co_await Wait(4.1f);

  // Step 2: the camera move.
  PlayerScript->canMove = false;
  CameraAnim->Play("StartAnimation");
  if (firstDay) {
    Joystick->SetActive(false);
    SettingsButton->SetActive(false);
    Crosshair->SetActive(false);
    CrouchStandController->SetActive(false);
  }
  co_await Wait(4.5f);

  // Step 3: control back. A finger already on the look field must not jerk the view. The
  // look field comes back with the other controls: a capture hid it, and only a resume from
  // the pause screen would show it again otherwise.
  TouchSceeen->Pressed = false;
  TouchSceeen->object().SetActive(true);
  PlayerScript->canMove = true;
  StartCamera->SetActive(false);
  Joystick->SetActive(true);
  SettingsButton->SetActive(true);
  Crosshair->SetActive(true);
  CrouchStandController->SetActive(true);
  Panel->SetActive(true);
  MainCam->SetActive(true);
  BlackScreen->SetActive(false);
  HandItems->setEnabled(true);
  HandItems->object().SetActive(true);
  // The player can already walk here, but the view stays level for another 0.2 s.
  PlayerScript->lookXLimit = 0.f;
  co_await Wait(0.2f);

  // Step 4: the world moves again. With the ghost chosen the view stays level until the
  // day routine or the ghost frees it.
  if (engine().settings().GetInt(SettingsKeys::Quilleth) == 0) PlayerScript->lookXLimit = 75.f;
  // The first enabling runs each prop's one push, measured from where the player stands then: a
  // prop 2 units away gets a force of 200. On later days this only enables the components again.
  for (Ref<AddforceItems>* a : {&Addforce1, &Addforce2, &Addforce3, &Addforce4, &Addforce5,
                                &Addforce6, &Addforce7, &Addforce8, &Addforce9, &Addforce10})
    (*a)->setEnabled(true);
  FollowPlayerPos->setEnabled(true);
  // Only the agent components are switched on; whether an enemy's object is active is not touched.
  NOSAaI->setEnabled(true);
  GAI->setEnabled(true);
  GRAI->setEnabled(true);
}

LH_REGISTER_CLASS(StartCam) {
  using C = StartCam;
  r.field("StartCamera", &C::StartCamera);
  r.field("Day1Text", &C::Day1Text);
  r.field("Day2Text", &C::Day2Text);
  r.field("Day3Text", &C::Day3Text);
  r.field("Day4Text", &C::Day4Text);
  r.field("Day5Text", &C::Day5Text);
  r.field("CameraAnim", &C::CameraAnim);
  r.field("Joystick", &C::Joystick);
  r.field("SettingsButton", &C::SettingsButton);
  r.field("CrouchStandController", &C::CrouchStandController);
  r.field("Crosshair", &C::Crosshair);
  r.field("Panel", &C::Panel);
  r.field("MainCam", &C::MainCam);
  r.field("Days", &C::Days);
  r.field("BlackScreen", &C::BlackScreen);
  r.field("BlackScreenAnim", &C::BlackScreenAnim);
  r.field("HandItems", &C::HandItems);
  r.field("Player", &C::Player);
  r.field("PlayerScript", &C::PlayerScript);
  r.field("BlackScreenUnderbed", &C::BlackScreenUnderbed);
  r.field("Drops", &C::Drops);
  r.field("TouchSceeen", &C::TouchSceeen);
  r.field("Addforce1", &C::Addforce1);
  r.field("Addforce2", &C::Addforce2);
  r.field("Addforce3", &C::Addforce3);
  r.field("Addforce4", &C::Addforce4);
  r.field("Addforce5", &C::Addforce5);
  r.field("Addforce6", &C::Addforce6);
  r.field("Addforce7", &C::Addforce7);
  r.field("Addforce8", &C::Addforce8);
  r.field("Addforce9", &C::Addforce9);
  r.field("Addforce10", &C::Addforce10);
  r.field("FollowPlayerPos", &C::FollowPlayerPos);
  r.field("GAI", &C::GAI);
  r.field("GRAI", &C::GRAI);
  r.field("NOSAaI", &C::NOSAaI);
  r.field("MainCameraHolder", &C::MainCameraHolder);
  r.field("Shake", &C::Shake);
  r.field("BloodBearTrap", &C::BloodBearTrap);
  // These strings are what StartRoutine looks up, so renaming one means changing its callers too.
  r.routine("Camera", &C::Camera);
  r.routine("CameraNew", &C::CameraNew);
}

}  // namespace lh::game
