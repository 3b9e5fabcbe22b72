#pragma once
// The cosmic explosion reaching the player is a capture: the player's view tumbles away on
// the jump-scare camera.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Camera;
class Collider;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class CameraFollow;
class CharacterControl;

class CEManager : public Component {
 public:
  Ref<CharacterControl> PlayerScript;
  Ref<Object> JumpscareCamera;
  Ref<lh::Rigidbody> JSRig;
  Ref<lh::Camera> JSCam;
  Ref<Object> Player;
  Ref<lh::Collider> CamCol;
  Ref<CameraFollow> Posssss;
  Ref<CameraFollow> Poss;
  float ForcePower = 0.f;  // impulse, N s, along this object's forward axis

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
