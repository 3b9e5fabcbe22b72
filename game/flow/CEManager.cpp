/*
 * Start records the jump-scare camera's local pose, and a trigger contact tagged "CosmicExplosion"
 * then ends the player's control and throws that camera as a physics body. The recorded pose is
 * what lets the throw be repeated.
 */
#include "game/flow/CEManager.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"

namespace lh::game {

void CEManager::Start() {
  if (!JumpscareCamera) return;
  restPosition_ = JumpscareCamera->transform.localPosition;
  restRotation_ = JumpscareCamera->transform.localRotation;
  hasRest_ = true;
}

void CEManager::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("CosmicExplosion")) return;
  PlayerScript->DeadPlayer();
  // Without a recorded pose the camera starts from where it is. Stopping the body along with the
  // reset keeps motion from an earlier throw out of the new one.
  if (hasRest_) {
    JumpscareCamera->transform.localPosition = restPosition_;
    JumpscareCamera->transform.localRotation = restRotation_;
    JSRig->Stop();
  }
  // A kinematic body ignores forces, so this has to come before the impulse at the end.
  JSRig->isKinematic = false;
  JumpscareCamera->SetActive(true);
  JSCam->setEnabled(true);
  // Only an active object of exactly that name; spawned blasts carry "(Clone)" and keep
  // their own lifetime.
  if (Object* blast = scene().Find("CosmicExplosion")) scene().Destroy(*blast);
  Player->SetActive(false);
  CamCol->setEnabled(true);
  Posssss->setEnabled(false);
  Poss->setEnabled(false);
  // The change in speed is ForcePower divided by the body's mass: 10 N s on 2 kg gives 5 m/s.
  JSRig->AddForce(transform().forward() * ForcePower, ForceMode::Impulse);
}

LH_REGISTER_CLASS(CEManager) {
  using C = CEManager;
  r.field("PlayerScript", &C::PlayerScript);
  r.field("JumpscareCamera", &C::JumpscareCamera);
  r.field("JSRig", &C::JSRig);
  r.field("JSCam", &C::JSCam);
  r.field("Player", &C::Player);
  r.field("CamCol", &C::CamCol);
  r.field("Posssss", &C::Posssss);
  r.field("Poss", &C::Poss);
  r.field("ForcePower", &C::ForcePower);
}

}  // namespace lh::game
