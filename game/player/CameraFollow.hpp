#pragma once
// Follows a target with a critically damped lag, after the frame's movement.
// move_speed: 1/s; the smoothing time is 1 / move_speed seconds (0.5 s by default).
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class CameraFollow : public Component {
 public:
  float move_speed = 2.f;
  Ref<Object> follow_target;
  Vec3 follow_offset{0.f};  // world-space offset from the target, metres
  Vec3 current_vel{0.f};    // smoothing state, m/s

  // The most recently created follower (nullptr once it is gone).
  static CameraFollow* Get();

  void Awake() override;
  void LateUpdate() override;

 private:
  static Ref<CameraFollow> _instance;
};

}  // namespace lh::game
