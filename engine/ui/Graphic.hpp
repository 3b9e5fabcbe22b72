#pragma once
// Base of everything the UI draws (Image, Text). The renderer draws enabled graphics on
// active objects under an enabled canvas, in EventSystem::DrawList() order, filled with
// drawColor(). Pointer presses land on the topmost graphic with raycastTarget under the
// pointer (EventSystem.hpp).
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace lh {

class Graphic : public Component {
 public:
  Vec4 color{1.f};  // RGBA, each 0..1
  bool raycastTarget = true;
  // Multiplied into color; written by the control that uses this graphic (pressed and
  // disabled look), 1 otherwise.
  Vec4 tint{1.f};

  Vec4 drawColor() const { return color * tint; }
  // The RectTransform on this object; throws MissingReference when it has none.
  RectTransform& rectTransform() const;
  Rect screenRect() const;
};

}  // namespace lh
