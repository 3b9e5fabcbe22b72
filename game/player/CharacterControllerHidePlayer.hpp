#pragma once
// A cut-down player controller for a hidden view: the same move and look steps with its own
// speeds and a 45-degree pitch limit, no pause or idle handling. Nothing feeds its axes, so in
// the game it only settles its object under gravity.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Camera;
class CharacterController;
}  // namespace lh

namespace lh::game {

class CharacterControllerHidePlayer : public Component {
 public:
  float walkingSpeed = 7.5f;
  float runningSpeed = 11.5f;
  float gravity = 20.f;
  Ref<lh::Camera> playerCamera;
  float lookSpeed = 2.f;
  float lookXLimit = 45.f;
  float jumpheight = 3.f;  // not used
  Vec2 RunAxis{0.f};
  Vec2 LookAxis{0.f};
  Ref<lh::CharacterController> characterController;  // found on the own object
  Vec3 moveDirection{0.f};
  float rotationX = 0.f;
  bool canMove = true;

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
