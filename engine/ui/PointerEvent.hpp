#pragma once
// What a control receives in Component::OnPointerDown / OnDrag / OnPointerUp.
#include "engine/core/Math.hpp"

namespace lh {

class Object;

struct PointerEvent {
  // Touch fingers >= 0, the mouse -1, synthetic pointers (KeyStick) 1000 and up.
  int pointerId = 0;
  Vec2 position{0.f};       // screen pixels, bottom-left origin, y up
  Vec2 delta{0.f};          // pixels moved since this pointer's previous event
  Vec2 pressPosition{0.f};  // where the press went down
  // Camera of the pressed control's canvas; nullptr for overlay canvases (the only kind).
  const void* pressEventCamera = nullptr;
  Object* pointerPress = nullptr;  // the object that took the press
  // On down and up: the object that would take a press at position now (nullptr over
  // nothing). Not computed for drags (nullptr).
  Object* underPointer = nullptr;
};

}  // namespace lh
