/*
 * Converts and tests screen points using the layout from RectTransform; both functions return
 * false for a rectangle outside a canvas.
 */
#include "engine/ui/RectUtil.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"

namespace lh::RectUtil {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const void* camera,
                                        Vec2& local) {
  local = Vec2(0.f);
  Canvas* root = nullptr;
  const Rect r = CanvasRectOf(rect.object(), &root);
  if (!root) return false;
  const Vec2 pivotAt = r.min + rect.pivot * r.size();
  // Both terms are in root canvas units, so a point on the pivot gives (0,0).
  local = ScreenToCanvas(*root, screen) - pivotAt;
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const void* camera) {
  return rect.rootCanvas() && rect.screenRect().Contains(screen);
}

}  // namespace lh::RectUtil
