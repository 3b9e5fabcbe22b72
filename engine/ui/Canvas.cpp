/*
 * Turns the screen size and the scaling settings into pixels per canvas unit. ScreenScale() works
 * from the screen alone, ScaleFactor() raises that to the touch floor, and size() divides the
 * screen by the result. Nothing is cached, so a changed window or setting shows at the next call.
 * Between OnEnable and OnDisable the canvas is listed with the EventSystem.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace lh {

Vec2 Canvas::screenSize() const { return engine().service<Input>().screenSize(); }

float Canvas::ScreenScale() const {
  // A zero, negative or NaN factor becomes 1e-4, so size() does not divide by zero.
  if (!scaleWithScreenSize) return scaleFactor > 1e-4f ? scaleFactor : 1e-4f;
  const Vec2 screen = screenSize();
  const Vec2 ref = glm::max(referenceResolution, Vec2(1.f));
  if (screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  if (expand) return std::min(screen.x / ref.x, screen.y / ref.y);
  // Blending logarithms makes doubling and halving cancel out: a 3840x540 screen on a 1920x1080
  // reference gives 1 and -1, so a match of 0.5 yields scale 1.
  const float lw = std::log2(screen.x / ref.x);
  const float lh = std::log2(screen.y / ref.y);
  return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

float Canvas::ScaleFactor() const {
  const float screen = ScreenScale();
  // Settings from a scene file may be anything; a bad one switches the floor off.
  const float dpi = engine().service<EventSystem>().screenDpi();
  if (!(dpi > 0.f) || !(minTouchMillimetres > 0.f) || !(touchTargetUnits > 0.f)) return screen;
  // 7 mm at 320 DPI is about 88 pixels, so 100 units need a scale of 0.88. With a boost of 1.1, a
  // screen scale of 0.85 rises to 0.88, but 0.6 stops at 0.66.
  const float touch = minTouchMillimetres / 25.4f * dpi / touchTargetUnits;
  const float boost = std::isfinite(maxTouchBoost) ? std::max(maxTouchBoost, 1.f) : 1.f;
  return std::clamp(touch, screen, screen * boost);
}

void Canvas::CopyScaling(const Canvas& o) {
  scaleWithScreenSize = o.scaleWithScreenSize;
  referenceResolution = o.referenceResolution;
  matchWidthOrHeight = o.matchWidthOrHeight;
  scaleFactor = o.scaleFactor;
  expand = o.expand;
  minTouchMillimetres = o.minTouchMillimetres;
  touchTargetUnits = o.touchTargetUnits;
  maxTouchBoost = o.maxTouchBoost;
}

Vec2 Canvas::size() const { return screenSize() / ScaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (const Object* o = object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { engine().service<EventSystem>().AddCanvas(*this); }
void Canvas::OnDisable() { engine().service<EventSystem>().RemoveCanvas(*this); }

LH_REGISTER_CLASS(Canvas) {
  r.field("sortOrder", &Canvas::sortOrder);
  r.field("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
  r.field("referenceResolution", &Canvas::referenceResolution);
  r.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  r.field("scaleFactor", &Canvas::scaleFactor);
  r.field("expand", &Canvas::expand);
  r.field("minTouchMillimetres", &Canvas::minTouchMillimetres);
  r.field("touchTargetUnits", &Canvas::touchTargetUnits);
  r.field("maxTouchBoost", &Canvas::maxTouchBoost);
}

}  // namespace lh
