/*
 * Eases its object towards the target's position plus an offset, and publishes the latest follower
 * through a static reference that each Awake overwrites. Without a target the object stays where
 * it is.
 */
#include "game/player/CameraFollow.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace lh::game {

Ref<CameraFollow> CameraFollow::_instance;

CameraFollow* CameraFollow::Get() { return _instance.get(); }

void CameraFollow::Awake() { _instance = Ref<CameraFollow>(this); }

void CameraFollow::LateUpdate() {
  if (!follow_target) return;
  const Vec3 goal = follow_target->transform.position() + follow_offset;
  // The division yields a time, so move_speed must not be 0; raising it from 2 to 4 cuts the
  // smoothing time from 0.5 s to 0.25 s.
  transform().setPosition(
      SmoothDamp(transform().position(), goal, current_vel, 1.f / move_speed, time().deltaTime));
}

LH_REGISTER_CLASS(CameraFollow) {
  r.field("move_speed", &CameraFollow::move_speed);
  r.field("follow_target", &CameraFollow::follow_target);
  r.field("follow_offset", &CameraFollow::follow_offset);
  r.field("current_vel", &CameraFollow::current_vel);
}

}  // namespace lh::game
