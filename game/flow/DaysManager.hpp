#pragma once
// The five-day cycle. Every capture starts "newDay": ten seconds of blackout with the player,
// the enemies and the controls switched off, then the house and everyone in it back at the
// start of a day, the opening camera, and three seconds later the day-start set-up. The capture
// that would begin a sixth day plays the game-over sequence instead.
//
// Other components read DaysCounter (1..5 the current day, 6 after game over) and the day flags.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
class Camera;
class CharacterController;
class Collider;
class Image;
class NavMeshAgent;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class CameraFollow;
class CharacterControl;
class DayReset;
class EnemySpawner;
class FixedTouchField;
class GameOver;
class JoyStick;
class MobileInput;
class NOS;
class NosRespawn;
class QuillethAI;
class QuillethRaycast;
class StartCam;
class StartNewDay;
class Tobrek;
class TobrekRespawn;
class Vorla;
class handObjectMoves;

class DaysManager : public Component {
 public:
  // Day state.
  float DaysCounter = 1.f;  // 1..5 the current day, 6 after game over
  bool Day1 = false, Day2 = false, Day3 = false, Day4 = false, Day5 = false;
  bool GameOver = false;

  // Player.
  Ref<CharacterControl> Player;
  Ref<Object> PlayerT;
  Ref<lh::Rigidbody> PlayerRig;
  Ref<lh::CharacterController> Char;
  Ref<Object> PlayerStartPosition;
  Ref<lh::Camera> PlayerCam;
  Ref<lh::Animator> PlayerAnim1, PlayerAnim2;
  Ref<lh::Rigidbody> CamRig;
  Ref<lh::Collider> CamCol;

  // Controls and screens.
  Ref<Object> Canvas;
  Ref<Object> Canvas2;  // the blackout between days
  Ref<Object> Day2Text, Day3Text, Day4Text, Day5Text;
  Ref<JoyStick> Joystick;
  Ref<MobileInput> MobileInputScript;
  Ref<FixedTouchField> TouchScreen;
  Ref<Object> JoystickOB, Touch, Settings, CrouchStandController;
  Ref<Object> HideButton, UnhideButton, HideButton1, UnhideButton1, HideButton2, UnhideButton2;
  Ref<Object> HideCam1, HideCam2;
  Ref<Object> FootSteps;
  Ref<handObjectMoves> HandItems;
  Ref<CameraFollow> Posss;
  Ref<Object> Cam, StartButton;
  Ref<Object> MainCam;
  Ref<Object> StartCamera, BlackScreenGameObject;
  Ref<StartCam> StartCameraManager;
  Ref<StartNewDay> Dayschecker;

  // Enemies.
  Ref<Object> Vorla, Tobrek, NOS, Quilleth;
  Ref<game::Vorla> VorlaAI;
  Ref<game::Tobrek> TobrekAI;
  Ref<QuillethAI> QuillethAIScript;
  Ref<game::NOS> NOSAI;
  Ref<QuillethRaycast> RayQuilleth;
  Ref<lh::NavMeshAgent> QuillethAIn;
  Ref<Object> RespawnPointVorla, RespawnPointTobrek, RespawnPointNOS;
  Ref<Object> QuillethRespawn;
  Ref<lh::Rigidbody> VorlaRig, TobrekRig, NOSRig, QuillethRig;
  Ref<EnemySpawner> VorlaSpawner;
  Ref<TobrekRespawn> TobrekRespawner;
  Ref<NosRespawn> NosferatuSpawner;
  Ref<Object> Enemies, GameOverEnemies;

  // Capture effects and ghost effects.
  Ref<Object> JumpscareCam1, JumpscareCam2, JumpscareCam3, JumpscareCam4;
  Ref<lh::Rigidbody> Jumpscare1Rig, Jumpscare2Rig, Jumpscare3Rig, Jumpscare4Rig;
  Ref<Object> JsTrans1, JsTrans2, JsTrans3, JsTrans4;
  // The blast's camera (it tumbles when a cosmic explosion captures the player): put back
  // like the four above at every day start.
  Ref<Object> JumpscareCam5;
  Ref<lh::Rigidbody> Jumpscare5Rig;
  Ref<Object> JsTrans5;
  Ref<Object> FloorBlood;
  Ref<Object> Day4Blood;
  Ref<lh::Image> QuillethBlood;
  Ref<lh::Animator> Shake;
  Ref<lh::AudioSource> QuillethSound;
  Ref<lh::Camera> QuillethCam;

  // Game over.
  Ref<Object> VorlaGameoverPos, TobrekGameoverPos, NOSGameoverPos, QuillethGameoverPos;
  Ref<Object> GameOverCam;
  Ref<game::GameOver> GAMEOVERSCRIPT;
  Ref<lh::Animator> Box;

  // The house reset, called at every day start.
  Ref<DayReset> Reset;

  // How often "newDay" has been started (a capture counter for tests and the debug view).
  int newDayStarts = 0;

  Routine newDay();

  void Start() override;

 private:
  // The day-start half of "newDay" (after the blackout); ends at the first missing reference.
  void DayStart(int day);
  void SelectEnemies();
  void GameOverNow();
  void GameOverScene();
};

}  // namespace lh::game
