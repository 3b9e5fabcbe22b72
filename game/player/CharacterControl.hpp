#pragma once
// The first-person player: turns the stick and look input that MobileInput writes into
// RunAxis / LookAxis into character-mover motion, body yaw and camera pitch, and owns the
// pause screen and the capture hand-over.
//
// Units: speeds in metres per second, gravity in m/s^2, look speed in degrees per unit of
// LookAxis (pixels of finger travel per frame), angles in degrees.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
class Camera;
class CharacterController;
class Image;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class AddforceItems;
class CrouchBlock;
class DaysManager;
class EnterBearTrap;
class FixedTouchField;
class HidePlayer;
class Interact;
class JoyStick;
class MobileInput;

class CharacterControl : public Component {
 public:
  float walkingSpeed = 3.5f;  // speed without the run key; 0 while the joystick is idle
  float runningSpeed = 3.5f;  // speed while left shift is held
  float gravity = 0.f;        // m/s^2, set by the scene
  Ref<lh::Camera> playerCamera;
  float lookSpeed = 2.f;
  float lookXLimit = 75.f;  // pitch limit both ways; 0 keeps the view level
  float normalSpeed = 3.5f;
  float crouchSpeed = 0.5f;  // written by Crouch/Stand, read by nobody
  Ref<lh::CharacterController> CCPlayer;
  Ref<Object> Canvas;
  Ref<lh::Rigidbody> PlayerPhysics;
  bool PlayerGone = false;
  Ref<lh::Animator> PlayerAnim;
  Vec2 RunAxis{0.f};   // x strafe, y forward, from MobileInput
  Vec2 LookAxis{0.f};  // x yaw, y pitch, from MobileInput
  Ref<lh::CharacterController> characterController;
  Vec3 moveDirection{0.f};  // m/s
  float rotationX = 0.f;    // camera pitch; positive looks down
  bool canMove = true;
  Ref<Object> walk_Btn;
  Ref<Object> crouch_Button;
  Ref<Object> stand_Button;
  Ref<Interact> Pickup;
  Ref<Object> BlackScreen;
  Ref<Object> pauseMenuScreen;
  bool isPaused = false;
  Ref<Object> Footsteps;
  Ref<Object> Joystick;
  Ref<Object> TouchScreen;
  Ref<MobileInput> MobileScript;
  Ref<FixedTouchField> TouchScript;
  Ref<Object> SettingsButton;
  Ref<Object> CrouchStandController;
  Ref<lh::Image> Handler;  // the joystick knob
  Vec3 InputDirection{0.f};
  Ref<DaysManager> DaysScript;
  Ref<JoyStick> JoystickScript;
  Ref<lh::Animator> PlayerC;  // crouch/stand animation
  Ref<lh::AudioSource> GC;
  float FallDis = 0.f;  // vertical body speed sampled once before the first frame
  bool Grounded = false;
  Ref<Object> HandButtons;
  Ref<Object> Rings;
  Ref<Object> NeedTexts;
  Ref<Object> DropButtons;
  Ref<Object> DoorsButtons;
  Ref<HidePlayer> Hide;
  Ref<HidePlayer> Hide2;
  Ref<HidePlayer> Hide3;
  Ref<EnterBearTrap> Traps;
  bool Resume = false;
  Ref<CrouchBlock> CrouchBlocker;
  Ref<CrouchBlock> CrouchBlocker2;
  Ref<CrouchBlock> CrouchBlocker3;
  Ref<CrouchBlock> CrouchBlocker4;
  Ref<CrouchBlock> CrouchBlocker5;
  bool Crouching = false;
  bool Standing = false;
  Ref<lh::Animator> MainCamHolderAnim;
  bool StartingGame = true;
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

  // Buttons.
  void Run();
  void Walk();
  void Crouch();
  void Stand();
  // Slider handler; newSpeed in degrees per pixel.
  void Sensitivity(float newSpeed);
  void Stop();     // pause
  void Visible();  // resume
  // Called by whatever catches the player.
  void DeadPlayer();
  void DropAll();
  Routine FallDamage();

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
