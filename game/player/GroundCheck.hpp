#pragma once
// Plays a landing sound when a short ray down from this object starts hitting ground again
// after being airborne. Starts grounded, so nothing plays when the scene begins.
// distanceThreshold: metres; the ray reaches 2 x distanceThreshold below the origin.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class GroundCheck : public Component {
 public:
  using GroundedHandler = std::function<void()>;

  float distanceThreshold = 0.f;
  bool isGrounded = true;
  static constexpr float OriginOffset = 0.001f;  // metres above the own position
  Ref<lh::AudioSource> Groundchecksound;

  GroundCheck() = default;
  // A copy starts without listeners: they belong to whoever subscribed to the original.
  GroundCheck(const GroundCheck& o)
      : Component(o),
        distanceThreshold(o.distanceThreshold),
        isGrounded(o.isGrounded),
        Groundchecksound(o.Groundchecksound) {}

  // Landing notification: returns an id for remove_Grounded.
  int add_Grounded(GroundedHandler handler);
  void remove_Grounded(int id);

  Vec3 RaycastOrigin() const;
  float RaycastDistance() const { return distanceThreshold + OriginOffset; }

  void LateUpdate() override;

 private:
  std::vector<std::pair<int, GroundedHandler>> grounded_;
  int lastId_ = 0;
};

}  // namespace lh::game
