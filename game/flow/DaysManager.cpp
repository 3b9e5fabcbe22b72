/*
 * Carries the game from one day to the next after a capture, and to the game-over scene when the
 * counter reaches 6. newDay is the driver: it raises DaysCounter, switches off player, controls
 * and enemies, waits 10 s, then calls DayStart, or GameOverNow and GameOverScene on the last
 * count. DayStart puts bodies, cameras and flags back to a known state and ends with
 * SelectEnemies, which applies the stored settings. The steps depend on order: things are moved
 * and cleared while their owners are off, and enemies are chosen after all of them have been
 * hidden.
 */
#include "game/flow/DaysManager.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/QuillethRaycast.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/TobrekRespawn.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/ChaserChoice.hpp"
#include "game/flow/DayReset.hpp"
#include "game/flow/GameOver.hpp"
#include "game/flow/StartCam.hpp"
#include "game/flow/StartNewDay.hpp"
#include "game/menu/Difficulty.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MobileInput.hpp"
#include "game/player/handObjectMoves.hpp"

namespace lh::game {

namespace {

// Copies position and rotation but not scale, so the object keeps its own size.
void PlaceAt(Object& o, const Object& at) {
  o.transform.setPosition(at.transform.position());
  o.transform.setRotation(at.transform.rotation());
}

}  // namespace

// Sets the flags for the first day and leaves DaysCounter alone. From here on one Day flag is true
// during play, and none after game over.
void DaysManager::Start() {
  Day1 = true;
  Day2 = Day3 = Day4 = Day5 = false;
}

// Every capture runs its own instance: a second capture during the blackout counts another day.
Routine DaysManager::newDay() {
  // Counted before the day is worked out, so runs that end early below are included.
  ++newDayStarts;
  FootSteps->SetActive(false);
  DaysCounter += 1.f;
  Canvas2->SetActive(true);

  // Turns the float counter into a whole day from 2 to 6. Exact comparison works because small
  // whole numbers are exact in a float: 3 plus 1 gives 4 and so day 4. A count such as 7 matches
  // nothing, leaves day at 0 and ends the routine below.
  int day = 0;
  for (int d = 2; d <= 6; ++d)
    if (DaysCounter == float(d)) day = d;
  if (day == 0) co_return;

  // The last count has its own path: input and enemies stop at once, the scene changes after 10 s,
  // and the hiding cameras go off 3 s later. The return keeps it out of the day code, which has no
  // title for day 6.
  if (day == 6) {
    GameOverNow();
    co_await Wait(10.f);
    GameOverScene();
    co_await Wait(3.f);
    HideCam1->SetActive(false);
    HideCam2->SetActive(false);
    Box->setEnabled(true);
    co_return;
  }

  // Blackout: nothing may react to the player until the day starts.
  Cam->SetActive(false);
  StartButton->SetActive(false);
  // Days 2 and 3 hide the blood at once. Day 4 shows it at the end of this routine, 13 s after the
  // capture, and on day 5 it simply stays on.
  if (day <= 3) Day4Blood->SetActive(false);
  HandItems->setEnabled(false);
  // The list holds pointers, so the loop acts on the members themselves without copying each Ref.
  for (Ref<Object>* b :
       {&HideButton, &UnhideButton, &HideButton1, &UnhideButton1, &HideButton2, &UnhideButton2})
    (*b)->SetActive(false);
  MainCam->SetActive(false);
  // Triggers that compare against "Player", such as the indoor ambience zone, ignore him until
  // DayStart gives the tag back.
  PlayerT->tag = "Untagged";
  VorlaAI->setEnabled(false);
  TobrekAI->setEnabled(false);
  NOSAI->setEnabled(false);
  QuillethAIScript->setEnabled(false);
  // The ghost's Update copies its gaze latch into this flag, so clearing it lasts only because
  // that script has been switched off as well.
  RayQuilleth->detected = false;
  RayQuilleth->setEnabled(false);
  Joystick->setEnabled(false);
  MobileInputScript->setEnabled(false);
  // Set from the local day and not from DaysCounter, so the flags match the day this instance is
  // going to start.
  Day1 = false;
  Day2 = day == 2;
  Day3 = day == 3;
  Day4 = day == 4;
  Day5 = day == 5;
  GameOver = false;
  PlayerAnim1->setEnabled(false);
  PlayerAnim2->setEnabled(false);
  JoystickOB->SetActive(false);
  Touch->SetActive(false);
  Settings->SetActive(false);
  CrouchStandController->SetActive(false);
  // Other code runs during the wait, and a second capture may raise DaysCounter. day is a local
  // kept by this routine, so an instance begun for day 2 still starts day 2.
  co_await Wait(10.f);

  DayStart(day);
  co_await Wait(3.f);

  Dayschecker->StartRoutine("CheckDays");
  HideCam1->SetActive(false);
  HideCam2->SetActive(false);
  // Held back to the end for days 4 and 5, once the opening has had its 3 s.
  if (day >= 4) Day4Blood->SetActive(true);
  Player->lookXLimit = 75.f;
}

// Rebuilds the scene for a day from 2 to 5, called by newDay once the 10 s are over. It runs
// through without a wait, so no frame falls between its steps and a half-restored state is not
// played.
void DaysManager::DayStart(int day) {
  PlaceAt(*PlayerT, *PlayerStartPosition);
  FloorBlood->SetActive(true);
  Posss->setEnabled(true);
  // Enemies get their position only and keep the way they were facing, unlike the player and the
  // jump-scare cameras, which also get a rotation.
  Vorla->transform.setPosition(RespawnPointVorla->transform.position());
  Tobrek->transform.setPosition(RespawnPointTobrek->transform.position());
  NOS->transform.setPosition(RespawnPointNOS->transform.position());
  Quilleth->transform.setPosition(QuillethRespawn->transform.position());
  JoystickOB->SetActive(false);
  Touch->SetActive(false);
  Settings->SetActive(false);
  CrouchStandController->SetActive(false);
  Reset->ResetAll();
  // Made kinematic before the cameras are placed: a capture can leave a body falling, as the
  // ghost's kill does, and physics would carry the camera off its rest pose again.
  for (Ref<lh::Rigidbody>* rig :
       {&Jumpscare1Rig, &Jumpscare2Rig, &Jumpscare3Rig, &Jumpscare4Rig, &Jumpscare5Rig})
    (*rig)->isKinematic = true;
  PlaceAt(*JumpscareCam1, *JsTrans1);
  PlaceAt(*JumpscareCam2, *JsTrans2);
  PlaceAt(*JumpscareCam3, *JsTrans3);
  PlaceAt(*JumpscareCam4, *JsTrans4);
  PlaceAt(*JumpscareCam5, *JsTrans5);
  PlayerAnim1->setEnabled(true);
  PlayerAnim2->setEnabled(true);
  // Indexed by day less 2: day 2 picks entry 0, Day2Text, and day 5 picks entry 3, Day5Text. Other
  // days would read outside the array; newDay has already returned for 0 and 6.
  Ref<Object>* titles[] = {&Day2Text, &Day3Text, &Day4Text, &Day5Text};
  (*titles[day - 2])->SetActive(true);
  Char->setEnabled(true);
  PlayerT->SetActive(true);
  PlayerCam->object().SetActive(true);
  Canvas2->SetActive(false);
  Player->setEnabled(true);
  // All four start hidden, so a stored setting that SelectEnemies does not recognise leaves that
  // enemy absent and not as the last day left it.
  Vorla->SetActive(false);
  Tobrek->SetActive(false);
  NOS->SetActive(false);
  Quilleth->SetActive(false);
  // Returns to normal speed whatever scale was in force when the day ended.
  engine().setTimeScale(1.f);
  PlayerRig->isKinematic = true;
  JumpscareCam1->SetActive(false);
  JumpscareCam2->SetActive(false);
  JumpscareCam3->SetActive(false);
  JumpscareCam4->SetActive(false);
  JumpscareCam5->SetActive(false);
  Joystick->setEnabled(true);
  MobileInputScript->setEnabled(true);
  TouchScreen->setEnabled(true);
  Player->Stand();
  // The stick was disabled during the blackout, so a handle caught off centre could stay there;
  // this puts it back on its anchor.
  Player->Handler->rectTransform().anchoredPosition = Vec2(0.f);
  StartCamera->SetActive(true);
  BlackScreenGameObject->SetActive(true);
  StartCameraManager->StartRoutine("CameraNew");
  // The start camera has the view at this point. No method of this class switches MainCam back on.
  MainCam->SetActive(false);
  Joystick->Idle = true;
  PlayerT->transform.setRotation(PlayerStartPosition->transform.rotation());
  // A chase still running when the day ended (another chaser made the capture) ends here,
  // before the chasers are back on, and so does the way it was running: the frozen player at
  // his day-start point must not be caught again in the opening camera. Their patrol picks
  // its way again when the house reset restarts them.
  for (Chaser* c : {static_cast<Chaser*>(VorlaAI.get()), static_cast<Chaser*>(TobrekAI.get()),
                    static_cast<Chaser*>(NOSAI.get())}) {
    // The casts to the shared base give the braced list one element type, which the loop needs to
    // deduce it.
    Need(c).chasing = false;
    c->ai->ResetPath();
  }
  // This enables the components only. Whether an enemy takes part is settled by its object's
  // activation in SelectEnemies.
  VorlaAI->setEnabled(true);
  TobrekAI->setEnabled(true);
  NOSAI->setEnabled(true);
  RayQuilleth->setEnabled(true);
  QuillethAIScript->setEnabled(true);
  // The tag comes back after the enemies have been moved and their chases cleared, so he counts as
  // the player again only at his start point.
  PlayerT->tag = "Player";
  CamRig->isKinematic = true;
  CamCol->setEnabled(false);
  QuillethCam->setEnabled(false);
  // Must be above zero before the ghost's next Update, or its kill step would run again. Enabling
  // the script a few steps earlier does no harm, as nothing here waits in between.
  QuillethAIScript->playerHealth = 100.f;
  QuillethSound->setVolume(0.f);
  // Both calls are needed: Play leaves the shake at once, and clearing the parameter keeps one
  // left true by a gaze from starting it again.
  Shake->Play("Idle");
  Shake->SetBool("Shake", false);
  QuillethBlood->object().SetActive(false);
  if (day <= 3) Day4Blood->SetActive(false);
  // Comes last because the steps above hide every enemy; called earlier, its choice would be
  // overwritten.
  SelectEnemies();
}

// Only the activation: the respawners' delayed "Respawn...2" routines are left alone, so a
// knock-down countdown running at the capture keeps its time and its own respawn.
void DaysManager::SelectEnemies() {
  const lh::Settings& s = engine().settings();
  // For example, a stored 1 shows Vorla and hides Tobrek. A value outside 0 to 2 changes neither,
  // so after DayStart both stay hidden.
  ApplyChaserChoice(s.GetInt(SettingsKeys::VorlaSelector), Vorla, Tobrek);
  const int nos = s.GetInt(SettingsKeys::Nos);
  // The two tests are separate, so a value other than 0 or 1 keeps the current state, which is
  // hidden when DayStart calls.
  if (nos == 1) NOS->SetActive(true);
  if (nos == 0) NOS->SetActive(false);
  const int ghost = s.GetInt(SettingsKeys::Quilleth);
  if (ghost == 1) Quilleth->SetActive(true);
  if (ghost == 0) {
    Quilleth->SetActive(true);
    QuillethAIn->setEnabled(false);
    QuillethAIn->speed = 0.f;
  }
  // Checked after the single choices so that practice overrides them: with both chasers selected,
  // the three are still hidden. The ghost is not touched here.
  if (s.GetInt(SettingsKeys::Difficulty) == int(Difficulty::Practice)) {
    Tobrek->SetActive(false);
    Vorla->SetActive(false);
    NOS->SetActive(false);
  }
}

// The immediate half of game over. It resembles the blackout in newDay, but the player object
// itself goes inactive and no later step here brings it back.
void DaysManager::GameOverNow() {
  Cam->SetActive(false);
  StartButton->SetActive(false);
  for (Ref<Object>* b :
       {&HideButton, &UnhideButton, &HideButton1, &UnhideButton1, &HideButton2, &UnhideButton2})
    (*b)->SetActive(false);
  Canvas->SetActive(false);
  PlayerT->tag = "Untagged";
  // Keeps physics from moving the enemies in the 10 s before GameOverScene hides and places them.
  for (Ref<lh::Rigidbody>* rig : {&VorlaRig, &TobrekRig, &NOSRig, &QuillethRig})
    (*rig)->isKinematic = true;
  PlayerT->SetActive(false);
  // The hand-item holder follows the camera from outside the player object; it leaves with
  // the player, or the torch would hang in the air where the player last stood.
  HandItems->object().SetActive(false);
  Joystick->setEnabled(false);
  MobileInputScript->setEnabled(false);
  VorlaAI->setEnabled(false);
  TobrekAI->setEnabled(false);
  NOSAI->setEnabled(false);
  QuillethAIScript->setEnabled(false);
  // With all five day flags down, GameOver is the one state flag left true.
  Day1 = Day2 = Day3 = Day4 = Day5 = false;
  GameOver = true;
  PlayerAnim1->setEnabled(false);
  PlayerAnim2->setEnabled(false);
  JoystickOB->SetActive(false);
  Touch->SetActive(false);
  Settings->SetActive(false);
  CrouchStandController->SetActive(false);
  // Cleared after the enemy scripts are off, so their own updates do not set a chase again.
  TobrekAI->chasing = false;
  VorlaAI->chasing = false;
  NOSAI->chasing = false;
}

// The delayed half of game over, run 10 s after GameOverNow. It hides and places the enemies,
// brings up the game-over camera, then swaps the live enemy group for the game-over one.
void DaysManager::GameOverScene() {
  Tobrek->SetActive(false);
  Vorla->SetActive(false);
  NOS->SetActive(false);
  Quilleth->SetActive(false);
  JoystickOB->SetActive(false);
  Touch->SetActive(false);
  Settings->SetActive(false);
  CrouchStandController->SetActive(false);
  // Rotation matters here, so PlaceAt is used where the day start sets a position alone.
  PlaceAt(*Vorla, *VorlaGameoverPos);
  PlaceAt(*Tobrek, *TobrekGameoverPos);
  PlaceAt(*NOS, *NOSGameoverPos);
  PlaceAt(*Quilleth, *QuillethGameoverPos);
  GameOverCam->SetActive(true);
  GAMEOVERSCRIPT->GameoverVoid();
  // Canvas2 has been up since newDay began. It goes once the game-over camera is active, so the
  // view changes behind it.
  Canvas2->SetActive(false);
  Day4Blood->SetActive(false);
  Player->setEnabled(false);
  Enemies->SetActive(false);
  GameOverEnemies->SetActive(true);
  Canvas->SetActive(false);
}

LH_REGISTER_CLASS(DaysManager) {
  using C = DaysManager;
  // The routine is started by this name, so code that starts it by string must use the same
  // spelling.
  r.routine("newDay", &C::newDay);
  r.field("DaysCounter", &C::DaysCounter);
  r.field("Day1", &C::Day1);
  r.field("Day2", &C::Day2);
  r.field("Day3", &C::Day3);
  r.field("Day4", &C::Day4);
  r.field("Day5", &C::Day5);
  r.field("GameOver", &C::GameOver);
  r.field("Player", &C::Player);
  r.field("PlayerT", &C::PlayerT);
  r.field("PlayerRig", &C::PlayerRig);
  r.field("Char", &C::Char);
  r.field("PlayerStartPosition", &C::PlayerStartPosition);
  r.field("PlayerCam", &C::PlayerCam);
  r.field("PlayerAnim1", &C::PlayerAnim1);
  r.field("PlayerAnim2", &C::PlayerAnim2);
  r.field("CamRig", &C::CamRig);
  r.field("CamCol", &C::CamCol);
  r.field("Canvas", &C::Canvas);
  r.field("Canvas2", &C::Canvas2);
  // The four titles are picked by position in DayStart, so each must hold the text of its own day.
  r.field("Day2Text", &C::Day2Text);
  r.field("Day3Text", &C::Day3Text);
  r.field("Day4Text", &C::Day4Text);
  r.field("Day5Text", &C::Day5Text);
  r.field("Joystick", &C::Joystick);
  r.field("MobileInputScript", &C::MobileInputScript);
  r.field("TouchScreen", &C::TouchScreen);
  r.field("JoystickOB", &C::JoystickOB);
  r.field("Touch", &C::Touch);
  r.field("Settings", &C::Settings);
  r.field("CrouchStandController", &C::CrouchStandController);
  // The six hide and unhide buttons are switched off together in newDay and again in GameOverNow;
  // another hiding place needs its pair added to both lists.
  r.field("HideButton", &C::HideButton);
  r.field("UnhideButton", &C::UnhideButton);
  r.field("HideButton1", &C::HideButton1);
  r.field("UnhideButton1", &C::UnhideButton1);
  r.field("HideButton2", &C::HideButton2);
  r.field("UnhideButton2", &C::UnhideButton2);
  r.field("HideCam1", &C::HideCam1);
  r.field("HideCam2", &C::HideCam2);
  r.field("FootSteps", &C::FootSteps);
  r.field("HandItems", &C::HandItems);
  r.field("Posss", &C::Posss);
  r.field("Cam", &C::Cam);
  r.field("StartButton", &C::StartButton);
  r.field("MainCam", &C::MainCam);
  r.field("StartCamera", &C::StartCamera);
  r.field("BlackScreenGameObject", &C::BlackScreenGameObject);
  r.field("StartCameraManager", &C::StartCameraManager);
  r.field("Dayschecker", &C::Dayschecker);
  r.field("Vorla", &C::Vorla);
  r.field("Tobrek", &C::Tobrek);
  r.field("NOS", &C::NOS);
  r.field("Quilleth", &C::Quilleth);
  r.field("VorlaAI", &C::VorlaAI);
  r.field("TobrekAI", &C::TobrekAI);
  r.field("QuillethAIScript", &C::QuillethAIScript);
  r.field("NOSAI", &C::NOSAI);
  r.field("RayQuilleth", &C::RayQuilleth);
  r.field("QuillethAIn", &C::QuillethAIn);
  r.field("RespawnPointVorla", &C::RespawnPointVorla);
  r.field("RespawnPointTobrek", &C::RespawnPointTobrek);
  r.field("RespawnPointNOS", &C::RespawnPointNOS);
  r.field("QuillethRespawn", &C::QuillethRespawn);
  r.field("VorlaRig", &C::VorlaRig);
  r.field("TobrekRig", &C::TobrekRig);
  r.field("NOSRig", &C::NOSRig);
  r.field("QuillethRig", &C::QuillethRig);
  r.field("VorlaSpawner", &C::VorlaSpawner);
  r.field("TobrekRespawner", &C::TobrekRespawner);
  r.field("NosferatuSpawner", &C::NosferatuSpawner);
  r.field("Enemies", &C::Enemies);
  r.field("GameOverEnemies", &C::GameOverEnemies);
  // Cameras, rigs and rest poses belong together by number: DayStart puts JumpscareCam3 at
  // JsTrans3, so a crossed assignment would restore a camera to another one's pose.
  r.field("JumpscareCam1", &C::JumpscareCam1);
  r.field("JumpscareCam2", &C::JumpscareCam2);
  r.field("JumpscareCam3", &C::JumpscareCam3);
  r.field("JumpscareCam4", &C::JumpscareCam4);
  r.field("JumpscareCam5", &C::JumpscareCam5);
  r.field("Jumpscare1Rig", &C::Jumpscare1Rig);
  r.field("Jumpscare2Rig", &C::Jumpscare2Rig);
  r.field("Jumpscare3Rig", &C::Jumpscare3Rig);
  r.field("Jumpscare4Rig", &C::Jumpscare4Rig);
  r.field("Jumpscare5Rig", &C::Jumpscare5Rig);
  r.field("JsTrans1", &C::JsTrans1);
  r.field("JsTrans2", &C::JsTrans2);
  r.field("JsTrans3", &C::JsTrans3);
  r.field("JsTrans4", &C::JsTrans4);
  r.field("JsTrans5", &C::JsTrans5);
  r.field("FloorBlood", &C::FloorBlood);
  r.field("Day4Blood", &C::Day4Blood);
  r.field("QuillethBlood", &C::QuillethBlood);
  r.field("Shake", &C::Shake);
  r.field("QuillethSound", &C::QuillethSound);
  r.field("QuillethCam", &C::QuillethCam);
  // These poses apply at game over only; a new day uses the respawn points registered above.
  r.field("VorlaGameoverPos", &C::VorlaGameoverPos);
  r.field("TobrekGameoverPos", &C::TobrekGameoverPos);
  r.field("NOSGameoverPos", &C::NOSGameoverPos);
  r.field("QuillethGameoverPos", &C::QuillethGameoverPos);
  r.field("GameOverCam", &C::GameOverCam);
  r.field("GAMEOVERSCRIPT", &C::GAMEOVERSCRIPT);
  r.field("Box", &C::Box);
  r.field("Reset", &C::Reset);
  r.field("newDayStarts", &C::newDayStarts);
}

}  // namespace lh::game
