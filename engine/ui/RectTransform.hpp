#pragma once
// Layout rectangle of a UI object, placed inside its parent's rectangle.
//
// Units are canvas units: screen pixels divided by the canvas scale factor (Canvas.hpp).
// Anchors are fractions of the parent's rectangle (0,0 bottom-left .. 1,1 top-right). The
// size is the distance between the anchors plus sizeDelta; anchoredPosition is the offset of
// the own pivot from the point the pivot would have between the anchors. y is up. The
// layout ignores the rotation and scale of UI objects' transforms.
//
// An object under a canvas without a RectTransform covers its parent's rectangle.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace lh {

class Canvas;
class Object;

struct Rect {
  Vec2 min{0.f};
  Vec2 max{0.f};
  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};  // fraction of the own rectangle; (0.5,0.5) is the centre
  Vec2 sizeDelta{100.f};
  Vec2 anchoredPosition{0.f};

  // Own rectangle in own local units: origin at the pivot, so min = -pivot * size.
  Rect rect() const;
  // Own rectangle in the parent's local units (origin at the parent's pivot).
  Rect rectInParent() const;
  // Own rectangle in root canvas units, origin at the screen centre.
  Rect canvasRect() const;
  // Own rectangle in screen pixels, bottom-left origin. Not under a canvas: canvasRect().
  Rect screenRect() const;
  // Screen position of the pivot, pixels.
  Vec2 pivotScreenPosition() const;
  // The outermost canvas above (or on) this object, nullptr when there is none.
  Canvas* rootCanvas() const;

  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Stretches over the whole parent rectangle, inset by margin canvas units on every side.
  void Stretch(float margin = 0.f);
};

// Places a rectangle with the given layout inside a parent rectangle (same units).
Rect PlaceRect(const Rect& parent, const RectTransform& rt);
// Layout of any object in root canvas units (see RectTransform::canvasRect); root is set to
// the root canvas (nullptr when the object is not under one).
Rect CanvasRectOf(const Object& obj, Canvas** root = nullptr);
// Root canvas units to screen pixels and back, for a root canvas.
Vec2 CanvasToScreen(const Canvas& root, Vec2 canvasPoint);
Vec2 ScreenToCanvas(const Canvas& root, Vec2 screenPoint);

}  // namespace lh
