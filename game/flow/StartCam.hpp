#pragma once
// The opening camera of every day: a black screen, a scripted camera move while the player
// can neither move nor look, then control handed back. "Camera" runs on day 1 (started
// before the first frame), "CameraNew" on days 2 to 5 (started by the day routine).
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class NavMeshAgent;
}  // namespace lh

namespace lh::game {

class AddforceItems;
class CameraFollow;
class CharacterControl;
class DaysManager;
class FixedTouchField;
class handObjectMoves;

class StartCam : public Component {
 public:
  Ref<Object> StartCamera;
  Ref<Object> Day1Text;
  Ref<Object> Day2Text;
  Ref<Object> Day3Text;
  Ref<Object> Day4Text;
  Ref<Object> Day5Text;
  Ref<lh::Animator> CameraAnim;  // state "StartAnimation"
  Ref<Object> Joystick;
  Ref<Object> SettingsButton;
  Ref<Object> CrouchStandController;
  Ref<Object> Crosshair;
  Ref<Object> Panel;
  Ref<Object> MainCam;
  Ref<DaysManager> Days;
  Ref<Object> BlackScreen;
  Ref<lh::Animator> BlackScreenAnim;  // state "black"
  Ref<handObjectMoves> HandItems;
  Ref<Object> Player;
  Ref<CharacterControl> PlayerScript;
  Ref<Object> BlackScreenUnderbed;
  Ref<Object> Drops;
  Ref<FixedTouchField> TouchSceeen;
  Ref<AddforceItems> Addforce1;
  Ref<AddforceItems> Addforce2;
  Ref<AddforceItems> Addforce3;
  Ref<AddforceItems> Addforce4;
  Ref<AddforceItems> Addforce5;
  Ref<AddforceItems> Addforce6;
  Ref<AddforceItems> Addforce7;
  Ref<AddforceItems> Addforce8;
  Ref<AddforceItems> Addforce9;
  Ref<AddforceItems> Addforce10;
  Ref<CameraFollow> FollowPlayerPos;
  Ref<lh::NavMeshAgent> GAI;     // Vorla's path agent
  Ref<lh::NavMeshAgent> GRAI;    // Tobrek's path agent
  Ref<lh::NavMeshAgent> NOSAaI;  // NOS's path agent
  // Declared for the scene, read by nobody.
  Ref<Object> MainCameraHolder;
  Ref<lh::Animator> Shake;
  Ref<Object> BloodBearTrap;

  Routine Camera();     // day 1
  Routine CameraNew();  // days 2 to 5

  void Start() override;

 private:
  Routine Sequence(bool firstDay);
};

}  // namespace lh::game
