#pragma once
// Screen points against UI rectangles.
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace lh::RectUtil {

// Converts a screen point (pixels, bottom-left origin) into rect's local units: origin at
// rect's pivot, canvas units, y up, so rect.rect() is the rectangle in the same space.
// camera is the event's press camera; overlay canvases (the only kind) ignore it.
// Returns false, with local = (0,0), when rect is not under a canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const void* camera,
                                        Vec2& local);

// True when the screen point lies inside rect (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                  const void* camera = nullptr);

}  // namespace lh::RectUtil
