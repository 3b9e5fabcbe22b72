#pragma once
// The cosmic explosion reaching the player is a capture: the player's view tumbles away on
// the jump-scare camera. The day start puts back only the enemies' four jump-scare cameras, so
// this one goes back to the pose it was built in at each blast: a second blast tumbles from
// the player's eyes again, not from wherever the first left the camera lying.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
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

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool hasRest_ = false;
  Vec3 restPosition_{0.f};  // the camera's local pose as built
  Quat restRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace lh::game
