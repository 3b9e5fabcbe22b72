/*
 * Runs a ghost that walks to the player while unwatched and drains health while the player looks
 * at it. Update combines the camera view test with the line-of-sight flag held in raycastScript,
 * then runs the gaze step, which raises static and sound and lowers playerHealth, or the release
 * step, which reverses them and resumes the walk. DontGoAway, token3 and token4 carry a gaze from
 * one frame to the next. Slider, sound and overlay are written after both steps, and the kill
 * check comes last. resetQuilleth moves the ghost to its return point when a gaze ends, on a hit
 * and on a kill.
 */
#include "game/enemies/QuillethAI.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/ViewVolume.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/enemies/Lookat.hpp"
#include "game/enemies/QuillethRaycast.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"

namespace lh::game {

bool QuillethAI::InView() const {
  // Tests the mesh's box against the camera's planes and knows nothing of walls, so true does not
  // yet mean seen; Update needs the ray's flag as well.
  const FrustumPlanes planes = ViewVolume::CalculateFrustumPlanes(*playerCam);
  return ViewVolume::TestPlanesAABB(planes, quillethMesh->bounds());
}

void QuillethAI::Start() {
  // The ghost's static must be heard even if a pause left the sound held.
  engine().service<AudioSystem>().setPaused(false);
}

Routine QuillethAI::resetQuilleth() {
  // The agent goes off before the position is written, so the move is a jump on the transform and
  // not a walk along a path.
  ai->setEnabled(false);
  quillethMainTransform->transform.setPosition(teleportDestinations2->transform.position());
  co_await Wait(2.f);
  ai->setEnabled(true);
}

void QuillethAI::Update() {
  const float dt = time().deltaTime;
  const bool inView = InView();
  const Vec3 self = transform().position();
  const Vec3 playerPos = player->transform.position();
  EnmyDIs = glm::length(playerPos - self);
  TransDis = glm::length(teleportDestinations->transform.position() - self);
  TransDis2 = glm::length(teleportDestinations2->transform.position() - self);

  // Needs health left: after a kill neither this step nor the release step runs, so the meters
  // stay where the kill found them.
  if (inView && playerHealth > 0.f) {
    ai->setEnabled(false);
    ai->speed = 0.f;
    ai->SetDestination(self);
    if (raycastScript->detected) {
      // Arms the single trip to the return point that the release step makes when this gaze ends.
      token3 = 0;
      // token4 marks the first frame of a gaze, so the sound plays once and not on each frame the
      // gaze lasts. The release step sets it back to 0.
      if (token4 == 0) {
        jumpscareSound->Play();
        token4 = 1;
        PlayerLook->setEnabled(true);
        PlayerScript->lookXLimit = 0.f;
        Shake->SetBool("Shake", true);
        DontGoAway = true;
      }
      // Rates are per second, scaled by the frame time: with a healthDecreaseRate of 20 and a
      // frame of 0.02 s, a frame costs 0.4 health and a full 100 lasts 5 s.
      staticVolume += soundIncreaseRate * dt;
      staticAmount += staticIncreaseRate * dt;
      playerHealth -= healthDecreaseRate * dt;
      staticscreen->object().SetActive(true);
      if (staticVolume > 1.f) staticVolume = 1.f;
      // Stops short of 1 so the overlay never turns fully opaque and the scene stays faintly
      // visible through it.
      if (staticAmount > 0.9f) staticAmount = 0.9f;
    }
  }

  if (CrouchBlocker1->Inhole || CrouchBlocker2->Inhole || CrouchBlocker3->Inhole ||
      CrouchBlocker4->Inhole || CrouchBlocker5->Inhole) {
    StartRoutine("resetQuilleth");
    ai->setEnabled(false);
  } else {
    // This also switches the agent back on in a gaze frame. What holds a watched ghost still is
    // the zero speed and the destination at its own position, both set above.
    ai->setEnabled(true);
  }

  // The latch keeps a begun gaze alive while the ghost stays in view, even behind a wall.
  raycastScript->detected = DontGoAway;

  // Release: the ghost is out of view, or in view with no gaze latched. In view behind a wall
  // before a gaze has begun, the latch is false, so this step undoes the stop made above and the
  // ghost keeps walking. The health test keeps a frame that has just drained the last health from
  // giving some back before the kill check.
  if (playerHealth > 0.f && (!inView || !raycastScript->detected)) {
    DontGoAway = false;
    PlayerLook->setEnabled(false);
    PlayerScript->lookXLimit = 80.f;
    Shake->SetBool("Shake", false);
    ai->speed = m_speed;
    ai->setEnabled(true);
    // Runs once per gaze, since token3 stays 1 until the next gaze clears it. With the default 0
    // it also runs on the first unwatched frame, before there has been a gaze.
    if (token3 == 0) {
      StartRoutine("resetQuilleth");
      token3 = 1;
    }
    // Kept beside the agent's own destination because OnTriggerEnter sends the agent to this last
    // recorded position.
    dest = playerPos;
    ai->SetDestination(playerPos);
    token4 = 0;
    staticAmount -= staticDecreaseRate * dt;
    staticVolume -= soundDecreaseRate * dt;
    playerHealth += healthIncreaseRate * dt;
    // Clamped after subtracting, as one step can overshoot: 0.005 less 0.01 gives -0.005, which
    // becomes 0.
    if (staticVolume < 0.f) staticVolume = 0.f;
    if (staticAmount < 0.f) staticAmount = 0.f;
    if (playerHealth > 100.f) playerHealth = 100.f;
  }

  if (usingHealthSlider) healthSlider->setValue(playerHealth);
  staticSound->setVolume(staticVolume);
  staticscreen->color = Vec4(staticOpacity.x, staticOpacity.y, staticOpacity.z, staticAmount);

  Vec3 look = playerPos - transform().position();
  // Dropping the height keeps the ghost upright when the player stands higher or lower. The length
  // test below skips the turn when the player is straight above or below, where no direction is
  // left.
  look.y = 0.f;
  if (glm::length(look) > 0.00001f) transform().setRotation(LookRotation(look));

  aiDistance = glm::length(playerPos - transform().position());
  Log::Write(std::to_string(aiDistance));

  if (playerHealth <= 0.f) {
    jumpscareCam->SetActive(true);
    PlayerScript->DeadPlayer();
    // The body must stop being kinematic before the impulse below, because a kinematic body does
    // not respond to forces. The push follows the ghost's forward axis, which was turned toward
    // the player just above.
    JSRig->isKinematic = false;
    JSCam->setEnabled(true);
    CamCol->setEnabled(true);
    Pos->setEnabled(false);
    PlayerLook->setEnabled(false);
    PlayerScript->lookXLimit = 75.f;
    raycastScript->detected = false;
    JSRig->AddForce(transform().forward() * 3.f, ForceMode::Impulse);
    StartRoutine("resetQuilleth");
  }
}

void QuillethAI::OnTriggerEnter(Collider& other) {
  // Other colliders, the player's included, pass through without effect; the kill depends on
  // health alone and not on touch.
  if (!other.object().CompareTag("bullet") && !other.object().CompareTag("CosmicExplosion")) return;
  const float dt = time().deltaTime;
  StartRoutine("resetQuilleth");
  // Lasts until the next release step in Update, which puts m_speed back.
  ai->speed = 0.f;
  PlayerLook->setEnabled(false);
  raycastScript->detected = false;
  Shake->SetBool("Shake", false);
  PlayerScript->lookXLimit = 75.f;
  ai->SetDestination(dest);
  // One frame of recovery, unclamped.
  staticAmount -= staticDecreaseRate * dt;
  staticVolume -= soundDecreaseRate * dt;
  playerHealth += healthIncreaseRate * dt;
}

LH_REGISTER_CLASS(QuillethAI) {
  // StartRoutine finds the routine by this string, so a rename has to change the calls above too.
  r.routine("resetQuilleth", &QuillethAI::resetQuilleth);
  r.field("ai", &QuillethAI::ai);
  r.field("quillethMesh", &QuillethAI::quillethMesh);
  r.field("m_speed", &QuillethAI::m_speed);
  // The rates are zero in the class, so a gaze moves no meter until values are set.
  r.field("staticIncreaseRate", &QuillethAI::staticIncreaseRate);
  r.field("staticDecreaseRate", &QuillethAI::staticDecreaseRate);
  r.field("soundIncreaseRate", &QuillethAI::soundIncreaseRate);
  r.field("soundDecreaseRate", &QuillethAI::soundDecreaseRate);
  r.field("healthIncreaseRate", &QuillethAI::healthIncreaseRate);
  r.field("healthDecreaseRate", &QuillethAI::healthDecreaseRate);
  r.field("catchDistance", &QuillethAI::catchDistance);
  r.field("playerHealth", &QuillethAI::playerHealth);
  r.field("healthSlider", &QuillethAI::healthSlider);
  r.field("player", &QuillethAI::player);
  r.field("quillethMainTransform", &QuillethAI::quillethMainTransform);
  r.field("jumpscareCam", &QuillethAI::jumpscareCam);
  r.field("blackscreen", &QuillethAI::blackscreen);
  r.field("dest", &QuillethAI::dest);
  r.field("randNum", &QuillethAI::randNum);
  r.field("randNum2", &QuillethAI::randNum2);
  r.field("teleportChance", &QuillethAI::teleportChance);
  r.field("token", &QuillethAI::token);
  r.field("token3", &QuillethAI::token3);
  r.field("token4", &QuillethAI::token4);
  r.field("usingHealthSlider", &QuillethAI::usingHealthSlider);
  r.field("aiDistance", &QuillethAI::aiDistance);
  r.field("staticAmount", &QuillethAI::staticAmount);
  r.field("staticVolume", &QuillethAI::staticVolume);
  r.field("teleportDestinations", &QuillethAI::teleportDestinations);
  r.field("teleportDestinations2", &QuillethAI::teleportDestinations2);
  r.field("raycastScript", &QuillethAI::raycastScript);
  r.field("staticscreen", &QuillethAI::staticscreen);
  // staticOpacity is a colour, which the registry has no type for; set from code.
  r.field("staticSound", &QuillethAI::staticSound);
  r.field("jumpscareSound", &QuillethAI::jumpscareSound);
  r.field("playerCam", &QuillethAI::playerCam);
  r.field("PlayerLook", &QuillethAI::PlayerLook);
  r.field("PlayerScript", &QuillethAI::PlayerScript);
  r.field("JSRig", &QuillethAI::JSRig);
  r.field("JSCam", &QuillethAI::JSCam);
  r.field("Pos", &QuillethAI::Pos);
  r.field("CamCol", &QuillethAI::CamCol);
  r.field("Shake", &QuillethAI::Shake);
  r.field("Days", &QuillethAI::Days);
  r.field("Crosshair", &QuillethAI::Crosshair);
  r.field("CrouchStand", &QuillethAI::CrouchStand);
  r.field("Joystick", &QuillethAI::Joystick);
  r.field("Settings", &QuillethAI::Settings);
  r.field("DontGoAway", &QuillethAI::DontGoAway);
  r.field("HideScript", &QuillethAI::HideScript);
  r.field("HideScript2", &QuillethAI::HideScript2);
  r.field("EnmyDIs", &QuillethAI::EnmyDIs);
  r.field("TransDis", &QuillethAI::TransDis);
  r.field("TransDis2", &QuillethAI::TransDis2);
  r.field("CrouchBlocker1", &QuillethAI::CrouchBlocker1);
  r.field("CrouchBlocker2", &QuillethAI::CrouchBlocker2);
  r.field("CrouchBlocker3", &QuillethAI::CrouchBlocker3);
  r.field("CrouchBlocker4", &QuillethAI::CrouchBlocker4);
  r.field("CrouchBlocker5", &QuillethAI::CrouchBlocker5);
  r.field("HideScript3", &QuillethAI::HideScript3);
}

}  // namespace lh::game
