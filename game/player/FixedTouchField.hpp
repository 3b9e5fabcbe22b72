#pragma once
// The screen area that turns finger drags into look deltas: TouchDist is how far the finger
// moved since the previous frame, in screen pixels, and (0,0) whenever no finger is down.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace lh::game {

class FixedTouchField : public Component {
 public:
  Vec2 TouchDist{0.f};
  Vec2 PointerOld{0.f};
  int PointerId = 0;  // index into the current touch list; anything else follows the mouse
  bool Pressed = false;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void Update() override;
};

}  // namespace lh::game
