/*
 * Finds a graphic's rectangle in screen pixels, from its own RectTransform or else from
 * CanvasRectOf(); without a root canvas, that rectangle is returned unscaled.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {

RectTransform& Graphic::rectTransform() const {
  return Need(object().GetComponent<RectTransform>());
}

Rect Graphic::screenRect() const {
  if (const RectTransform* rt = object().GetComponent<RectTransform>()) return rt->screenRect();
  Canvas* root = nullptr;
  const Rect r = CanvasRectOf(object(), &root);
  return root ? Rect{CanvasToScreen(*root, r.min), CanvasToScreen(*root, r.max)} : r;
}

}  // namespace lh
