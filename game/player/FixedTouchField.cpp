/*
 * Turns a held pointer into a per-frame movement: the press stores its id and position, then each
 * Update measures from the stored position and replaces it.
 */
#include "game/player/FixedTouchField.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/PointerEvent.hpp"

namespace lh::game {

void FixedTouchField::OnPointerDown(const PointerEvent& e) {
  Pressed = true;
  PointerId = e.pointerId;
  // Starting from the press position keeps the first delta from spanning the gap since the
  // previous drag.
  PointerOld = e.position;
}

void FixedTouchField::OnPointerUp(const PointerEvent&) { Pressed = false; }

void FixedTouchField::Update() {
  if (!Pressed) {
    TouchDist = Vec2(0.f);
    return;
  }
  const Input& input = engine().service<Input>();
  const auto& touches = input.touches();
  // The id is used as a list index, so a mouse press (id -1) falls through to the mouse.
  const Vec2 position = (PointerId >= 0 && PointerId < static_cast<int>(touches.size()))
                            ? touches[static_cast<size_t>(PointerId)].position
                            : input.mousePosition();
  // From (100, 50) to (112, 47) gives (12, -3); a pointer held still gives zero on the next frame.
  TouchDist = position - PointerOld;
  PointerOld = position;
}

LH_REGISTER_CLASS(FixedTouchField) {
  r.field("TouchDist", &FixedTouchField::TouchDist);
  r.field("PointerOld", &FixedTouchField::PointerOld);
  r.field("PointerId", &FixedTouchField::PointerId);
  r.field("Pressed", &FixedTouchField::Pressed);
}

}  // namespace lh::game
