/*
 * Computes UI layout on demand and caches nothing, so a query reflects the current fields of the
 * whole parent chain. CanvasRectOf finds the outermost canvas and applies PlaceRect from there
 * down to the object. The canvas, screen and local rectangles are derived from that result.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Canvas.hpp"

namespace lh {

// Example: a parent from (0,0) to (200,100) with anchors (0,0) and (1,1), sizeDelta (-20,-20), a
// centred pivot and no offset gives size (180,80), the pivot at (100,50) and a rectangle from
// (10,10) to (190,90).
Rect PlaceRect(const Rect& parent, const RectTransform& rt) {
  const Vec2 psize = parent.size();
  const Vec2 aMin = parent.min + rt.anchorMin * psize;
  const Vec2 aMax = parent.min + rt.anchorMax * psize;
  const Vec2 size = (aMax - aMin) + rt.sizeDelta;
  const Vec2 pivotAt = aMin + (aMax - aMin) * rt.pivot + rt.anchoredPosition;
  Rect r;
  r.min = pivotAt - rt.pivot * size;
  r.max = r.min + size;
  return r;
}

Rect CanvasRectOf(const Object& obj, Canvas** rootOut) {
  // Chain from obj up to the scene root; the outermost canvas on it lays everything out.
  const Object* chain[64];
  int n = 0;
  int rootAt = -1;
  // The limit of 64 objects keeps the walk inside chain. rootAt is overwritten at each canvas met,
  // so the outermost one remains.
  for (const Object* o = &obj; o && n < 64; o = o->parent()) {
    if (o->GetComponent<Canvas>()) rootAt = n;
    chain[n++] = o;
  }
  Canvas* root = rootAt >= 0 ? chain[rootAt]->GetComponent<Canvas>() : nullptr;
  if (rootOut) *rootOut = root;
  Rect r;  // not under a canvas: laid out in a zero rectangle at the origin
  int start = n - 1;
  if (root) {
    const Vec2 half = root->size() * 0.5f;
    r = {-half, half};
    // Start below the root: the canvas fills its own area, and a RectTransform on it is not
    // applied. For the canvas object itself start is -1 and the loop does nothing.
    start = rootAt - 1;
  }
  for (int i = start; i >= 0; --i)
    if (const RectTransform* rt = chain[i]->GetComponent<RectTransform>()) r = PlaceRect(r, *rt);
  return r;
}

Vec2 CanvasToScreen(const Canvas& root, Vec2 p) {
  return p * root.ScaleFactor() + root.screenSize() * 0.5f;
}

Vec2 ScreenToCanvas(const Canvas& root, Vec2 p) {
  const float s = root.ScaleFactor();
  // A scale of zero or less is replaced by 1 to avoid dividing by zero.
  return (p - root.screenSize() * 0.5f) / (s > 0.f ? s : 1.f);
}

Rect RectTransform::rect() const {
  const Vec2 size = canvasRect().size();
  Rect r;
  r.min = -pivot * size;
  r.max = r.min + size;
  return r;
}

Rect RectTransform::rectInParent() const {
  const Object* parent = object().parent();
  if (!parent || object().GetComponent<Canvas>()) return rect();
  const Rect p = CanvasRectOf(*parent);
  // Parent units have their origin at the parent's pivot; a parent without a RectTransform counts
  // as pivoted at its centre.
  Vec2 parentPivot = p.min;
  if (const RectTransform* prt = parent->GetComponent<RectTransform>())
    parentPivot = p.min + prt->pivot * p.size();
  else
    parentPivot = p.center();
  const Rect own = PlaceRect(p, *this);
  return {own.min - parentPivot, own.max - parentPivot};
}

Rect RectTransform::canvasRect() const { return CanvasRectOf(object()); }

Rect RectTransform::screenRect() const {
  Canvas* root = nullptr;
  const Rect r = CanvasRectOf(object(), &root);
  if (!root) return r;
  return {CanvasToScreen(*root, r.min), CanvasToScreen(*root, r.max)};
}

Vec2 RectTransform::pivotScreenPosition() const {
  const Rect r = screenRect();
  return r.min + pivot * r.size();
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* root = nullptr;
  for (const Object* o = &object(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

void RectTransform::Stretch(float margin) {
  anchorMin = Vec2(0.f);
  anchorMax = Vec2(1.f);
  // With a centred pivot the reduction splits evenly: margin 10 gives -20, which is 10 off each
  // side.
  sizeDelta = Vec2(-2.f * margin);
  anchoredPosition = Vec2(0.f);
}

LH_REGISTER_CLASS(RectTransform) {
  r.field("anchorMin", &RectTransform::anchorMin);
  r.field("anchorMax", &RectTransform::anchorMax);
  r.field("pivot", &RectTransform::pivot);
  r.field("sizeDelta", &RectTransform::sizeDelta);
  r.field("anchoredPosition", &RectTransform::anchoredPosition);
}

}  // namespace lh
