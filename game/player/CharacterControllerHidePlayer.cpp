/*
 * Moves its object and turns it once per frame from RunAxis and LookAxis. Start fetches the
 * character controller that Update dereferences, so the object must carry one. Update takes the
 * facing first, moves, and turns last, so a look delta steers the movement from the next frame on.
 * Pitch goes to the camera alone and yaw to the whole body, which keeps walking level.
 */
#include "game/player/CharacterControllerHidePlayer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"

namespace lh::game {

void CharacterControllerHidePlayer::Start() {
  characterController =
      Ref<lh::CharacterController>(object().GetComponent<lh::CharacterController>());
}

void CharacterControllerHidePlayer::Update() {
  const float dt = time().deltaTime;
  const Vec3 forward = transform().forward();
  const Vec3 right = transform().right();
  const bool running = engine().service<Input>().leftShift();

  // With canMove off these stay zero, which stops x and z while gravity still acts.
  float vForward = 0.f, vRight = 0.f;
  if (canMove) {
    const float speed = running ? runningSpeed : walkingSpeed;
    vForward = speed * RunAxis.y;
    vRight = speed * RunAxis.x;
  }
  moveDirection.x = forward.x * vForward + right.x * vRight;
  moveDirection.z = forward.z * vForward + right.z * vRight;
  // Fall speed builds up over frames: at gravity 20 and a 0.02 s frame, y loses 0.4 m/s per
  // airborne frame.
  if (!characterController->isGrounded()) moveDirection.y -= gravity * dt;
  characterController->Move(moveDirection * dt);

  if (canMove) {
    // Not scaled by frame time. With lookSpeed 2, pitch 40 and LookAxis.y of -5 give 50, held at
    // 45.
    rotationX = Clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
    playerCamera->transform().localRotation = Euler(rotationX, 0.f, 0.f);
    transform().setRotation(transform().rotation() * AngleAxis(LookAxis.x * lookSpeed, kUp));
  }
}

LH_REGISTER_CLASS(CharacterControllerHidePlayer) {
  using C = CharacterControllerHidePlayer;
  r.field("walkingSpeed", &C::walkingSpeed);
  r.field("runningSpeed", &C::runningSpeed);
  r.field("gravity", &C::gravity);
  r.field("playerCamera", &C::playerCamera);
  r.field("lookSpeed", &C::lookSpeed);
  r.field("lookXLimit", &C::lookXLimit);
  r.field("jumpheight", &C::jumpheight);
  r.field("RunAxis", &C::RunAxis);
  r.field("LookAxis", &C::LookAxis);
  r.field("characterController", &C::characterController);
  r.field("moveDirection", &C::moveDirection);
  r.field("rotationX", &C::rotationX);
  r.field("canMove", &C::canMove);
}

}  // namespace lh::game
