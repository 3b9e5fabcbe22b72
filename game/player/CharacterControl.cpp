/*
 * Drives the player from two input axes and switches between play, pause and the states that hold
 * him. Each frame Update turns RunAxis into movement and LookAxis into camera pitch and body yaw,
 * both gated by canMove. Stop and Visible are the two sides of the pause and share isPaused,
 * lookSpeed, canMove and the screen controls. The posture methods set normalSpeed, which Update
 * copies into walkingSpeed while the joystick is in use.
 */
#include "game/player/CharacterControl.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Image.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/Interact.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MobileInput.hpp"
#include "game/puzzles/EnterBearTrap.hpp"

namespace lh::game {

void CharacterControl::Start() {
  lookXLimit = 75.f;
  characterController =
      Ref<lh::CharacterController>(object().GetComponent<lh::CharacterController>());
  FallDis = PlayerPhysics->velocity().y;
}

void CharacterControl::Update() {
  const float dt = time().deltaTime;
  const Vec3 forward = transform().forward();
  const Vec3 right = transform().right();
  const bool running = engine().service<Input>().leftShift();

  // Both stay 0 while canMove is off, so walking ends at once, yet the Move below still runs and
  // gravity keeps acting.
  float vForward = 0.f, vRight = 0.f;
  if (canMove) {
    const float speed = running ? runningSpeed : walkingSpeed;
    vForward = speed * RunAxis.y;
    vRight = speed * RunAxis.x;
  }
  // Only x and z are rebuilt each frame; y carries the fall speed over. Facing (0, 0, 1) with
  // RunAxis (0, 1) and speed 3.5, x becomes 0 and z 3.5.
  moveDirection.x = forward.x * vForward + right.x * vRight;
  moveDirection.z = forward.z * vForward + right.z * vRight;

  // Gravity builds up only while airborne and is never reset on landing (there is no jump).
  if (!characterController->isGrounded()) {
    // Gravity is an acceleration, so dt is applied here and again in Move: from rest, with gravity
    // 10 and dt 0.1, the fall speed becomes 1 and this frame's drop 0.1.
    moveDirection.y -= gravity * dt;
    Grounded = true;
    if (FallDis < -1.f) Log::Write("Working");
  }
  characterController->Move(moveDirection * dt);

  if (canMove) {
    // There is no dt factor: the axis counts as this frame's turn. With rotationX -70, LookAxis.y
    // 5 and lookSpeed 2 the result would be -80, which the limit of 75 holds at -75.
    rotationX = Clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
    // Pitch goes to the camera alone and yaw to the body, so looking up or down does not tilt the
    // forward and right vectors that steer the next frame's movement.
    playerCamera->transform().localRotation = Euler(rotationX, 0.f, 0.f);
    transform().setRotation(transform().rotation() * AngleAxis(LookAxis.x * lookSpeed, kUp));
  }

  // Re-applied every frame so nothing un-pauses behind the pause screen's back.
  if (isPaused) Stop();

  // Takes effect in the next frame's movement, so the first frame of a press does not move.
  if (JoystickScript->Idle) {
    walkingSpeed = 0.f;
    PlayerAnim->Play("Idleee");
  } else {
    // Restores the posture's speed, 1 crouched or 3.5 standing, which walkingSpeed lost when the
    // idle branch set it to 0.
    walkingSpeed = normalSpeed;
  }
}

void CharacterControl::Run() {
  walk_Btn->SetActive(true);
  // Both speeds are set because Update overwrites walkingSpeed every frame; a change to that one
  // alone would be lost at once.
  normalSpeed = walkingSpeed = 3.5f;
}

void CharacterControl::Walk() {
  normalSpeed = walkingSpeed = 3.5f;
  walk_Btn->SetActive(true);
}

// Counterpart of Stand. The two swap the speeds, the buttons, the animation and the flags, so
// after either call exactly one of Crouching and Standing is true.
void CharacterControl::Crouch() {
  walkingSpeed = normalSpeed = crouchSpeed = 1.f;
  stand_Button->SetActive(true);
  crouch_Button->SetActive(false);
  PlayerC->Play("Crouch");
  Crouching = true;
  Standing = false;
}

void CharacterControl::Stand() {
  normalSpeed = crouchSpeed = walkingSpeed = 3.5f;
  stand_Button->SetActive(false);
  crouch_Button->SetActive(true);
  PlayerC->Play("Stand");
  Crouching = false;
  Standing = true;
}

void CharacterControl::Sensitivity(float newSpeed) {
  // While paused the new speed is held at 0, so the view stays still, and Visible reads the stored
  // one later. With StartingGame set, the value passes through even if isPaused is on.
  lookSpeed = (!StartingGame && isPaused) ? 0.f : newSpeed;
}

// Assigns fixed values and flips nothing, which lets Update call it again on every paused frame
// with the same outcome.
void CharacterControl::Stop() {
  engine().setTimeScale(0.f);
  pauseMenuScreen->SetActive(true);
  lookSpeed = 0.f;
  isPaused = true;
  Joystick->SetActive(false);
  MobileScript->setEnabled(false);
  TouchScript->setEnabled(false);
  SettingsButton->SetActive(false);
  TouchScreen->SetActive(false);
  CrouchStandController->SetActive(false);
  Footsteps->SetActive(false);
  canMove = false;
  InputDirection = Vec3(0.f);
  Rings->SetActive(false);
  NeedTexts->SetActive(false);
  HandButtons->SetActive(false);
  DropButtons->SetActive(false);
  DoorsButtons->SetActive(false);
  // Forces the idle branch in Update, so walkingSpeed falls to 0 even if the stick was held when
  // the pause began.
  JoystickScript->Idle = true;
  PlayerAnim->Play("Idleee");
  Resume = false;
}

// Ends the pause in two steps: first everything is switched on, then the tests at the end take
// back what the player's situation forbids. Run earlier, those tests would be undone by the
// general switch-on.
void CharacterControl::Visible() {
  Joystick->SetActive(true);
  engine().setTimeScale(1.f);
  pauseMenuScreen->SetActive(false);
  // Must be cleared, or the next Update would call Stop and pause the game again.
  isPaused = false;
  MobileScript->setEnabled(true);
  TouchScript->setEnabled(true);
  SettingsButton->SetActive(true);
  TouchScreen->SetActive(true);
  // Centres the handle, so the stick does not reappear where it was left at the pause.
  Handler->rectTransform().anchoredPosition = Vec2(0.f);

  // Read from the store because Stop set lookSpeed to 0; this also picks up a value stored during
  // the pause.
  lookSpeed = engine().settings().GetFloat(SettingsKeys::Sens);
  canMove = true;

  Rings->SetActive(true);
  NeedTexts->SetActive(true);
  HandButtons->SetActive(true);
  DropButtons->SetActive(true);
  DoorsButtons->SetActive(true);
  JoystickScript->Idle = true;
  PlayerAnim->Play("Idleee");
  CrouchStandController->SetActive(true);
  Resume = true;

  // Whatever held the player before the pause holds him again.
  for (HidePlayer* h : {Hide.get(), Hide2.get(), Hide3.get()}) {
    // One occupied hiding place is enough. canMove stays on here, so Update still turns the view.
    if (Need(h).hiding) {
      Joystick->SetActive(false);
      CrouchStandController->SetActive(false);
    }
  }
  // A trap also clears canMove, which blocks looking as well as walking. It is tested after the
  // hiding places, so its crouch controls win when both apply.
  if (Traps->PlayerStucked) {
    Joystick->SetActive(false);
    canMove = false;
    CrouchStandController->SetActive(true);
  }
  for (CrouchBlock* b : {CrouchBlocker.get(), CrouchBlocker2.get(), CrouchBlocker3.get(),
                         CrouchBlocker4.get(), CrouchBlocker5.get()}) {
    // Tested last, so a hole hides the crouch controls even when the trap branch has just shown
    // them.
    if (Need(b).Inhole) CrouchStandController->SetActive(false);
  }
}

void CharacterControl::DeadPlayer() {
  DropAll();
  // The routine is chosen by a string, so renaming it would not cause a compile error here.
  DaysScript->StartRoutine("newDay");
}

// Disables the ten Addforce components before the first drop. The tests that follow are separate
// ifs and not an else chain, so several held items can all go in one call; a new kind of item
// needs its own test, or DeadPlayer would leave it held.
void CharacterControl::DropAll() {
  for (Ref<AddforceItems>* a : {&Addforce1, &Addforce2, &Addforce3, &Addforce4, &Addforce5,
                                &Addforce6, &Addforce7, &Addforce8, &Addforce9, &Addforce10})
    (*a)->setEnabled(false);
  // Each flag is read again right before its test: a drop may change what is held.
  if (Pickup->HasShootgun) Pickup->DropshooootGun();
  if (Pickup->HasSecretKey) Pickup->DropSecretKey();
  if (Pickup->HasBattery) Pickup->DropBattery();
  if (Pickup->HasChainCutter) Pickup->DropChainCutter();
  if (Pickup->HasOldKey) Pickup->DropOldKey();
  if (Pickup->HasTeddy) Pickup->Dropteddy();
  if (Pickup->HasHammer) Pickup->DroppHammmmmerrr();
  if (Pickup->HasLever) Pickup->DropppLever();
  if (Pickup->HasScrew) Pickup->DropScrewdriver();
  if (Pickup->HasPadlock) Pickup->DropPadlock();
}

Routine CharacterControl::FallDamage() {
  canMove = false;
  // Only this routine is suspended; Update goes on running, with canMove off. The lines below
  // switch the screen controls on, but nothing in this routine hides them first.
  co_await Wait(4.f);
  Joystick->SetActive(true);
  SettingsButton->SetActive(true);
  CrouchStandController->SetActive(true);
  TouchScreen->SetActive(true);
  canMove = true;
  Handler->rectTransform().anchoredPosition = Vec2(0.f);
  JoystickScript->Idle = true;
}

LH_REGISTER_CLASS(CharacterControl) {
  using C = CharacterControl;
  r.field("walkingSpeed", &C::walkingSpeed);
  r.field("runningSpeed", &C::runningSpeed);
  r.field("gravity", &C::gravity);
  r.field("playerCamera", &C::playerCamera);
  r.field("lookSpeed", &C::lookSpeed);
  r.field("lookXLimit", &C::lookXLimit);
  r.field("normalSpeed", &C::normalSpeed);
  r.field("crouchSpeed", &C::crouchSpeed);
  r.field("CCPlayer", &C::CCPlayer);
  r.field("Canvas", &C::Canvas);
  r.field("PlayerPhysics", &C::PlayerPhysics);
  r.field("PlayerGone", &C::PlayerGone);
  r.field("PlayerAnim", &C::PlayerAnim);
  r.field("RunAxis", &C::RunAxis);
  r.field("LookAxis", &C::LookAxis);
  r.field("characterController", &C::characterController);
  r.field("moveDirection", &C::moveDirection);
  r.field("rotationX", &C::rotationX);
  r.field("canMove", &C::canMove);
  r.field("walk_Btn", &C::walk_Btn);
  r.field("crouch_Button", &C::crouch_Button);
  r.field("stand_Button", &C::stand_Button);
  r.field("Pickup", &C::Pickup);
  r.field("BlackScreen", &C::BlackScreen);
  r.field("pauseMenuScreen", &C::pauseMenuScreen);
  r.field("isPaused", &C::isPaused);
  r.field("Footsteps", &C::Footsteps);
  r.field("Joystick", &C::Joystick);
  r.field("TouchScreen", &C::TouchScreen);
  r.field("MobileScript", &C::MobileScript);
  r.field("TouchScript", &C::TouchScript);
  r.field("SettingsButton", &C::SettingsButton);
  r.field("CrouchStandController", &C::CrouchStandController);
  r.field("Handler", &C::Handler);
  r.field("InputDirection", &C::InputDirection);
  r.field("DaysScript", &C::DaysScript);
  r.field("JoystickScript", &C::JoystickScript);
  r.field("PlayerC", &C::PlayerC);
  r.field("GC", &C::GC);
  r.field("FallDis", &C::FallDis);
  r.field("Grounded", &C::Grounded);
  r.field("HandButtons", &C::HandButtons);
  r.field("Rings", &C::Rings);
  r.field("NeedTexts", &C::NeedTexts);
  r.field("DropButtons", &C::DropButtons);
  r.field("DoorsButtons", &C::DoorsButtons);
  r.field("Hide", &C::Hide);
  r.field("Hide2", &C::Hide2);
  r.field("Hide3", &C::Hide3);
  r.field("Traps", &C::Traps);
  r.field("Resume", &C::Resume);
  r.field("CrouchBlocker", &C::CrouchBlocker);
  r.field("CrouchBlocker2", &C::CrouchBlocker2);
  r.field("CrouchBlocker3", &C::CrouchBlocker3);
  r.field("CrouchBlocker4", &C::CrouchBlocker4);
  r.field("CrouchBlocker5", &C::CrouchBlocker5);
  r.field("Crouching", &C::Crouching);
  r.field("Standing", &C::Standing);
  r.field("MainCamHolderAnim", &C::MainCamHolderAnim);
  r.field("StartingGame", &C::StartingGame);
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
  r.op("Run", &C::Run);
  r.op("Walk", &C::Walk);
  r.op("Crouch", &C::Crouch);
  r.op("Stand", &C::Stand);
  r.op("Stop", &C::Stop);
  r.op("Visible", &C::Visible);
  r.op("DeadPlayer", &C::DeadPlayer);
  r.op("DropAll", &C::DropAll);
  // Registered as a routine and not as an op, because it suspends part-way, while the ops above
  // run to their end in one call.
  r.routine("FallDamage", &C::FallDamage);
}

}  // namespace lh::game
