/*
 * Keeps a value inside a range and shows it through anchors. A pointer position becomes a fraction
 * of the rectangle's width and then a value, and the setters meet in Set, which fits, compares,
 * stores, redraws and optionally notifies. Reads go through Fit too, because the limits are public
 * fields that may change at any time.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.hpp"
#include "engine/ui/RectUtil.hpp"
#include "engine/ui/UiProperty.hpp"

namespace lh {

float Slider::Fit(float v) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  // Rounding can leave a fractional range, hence the second clamp: with a maximum of 2.6, the
  // value 2.6 rounds to 3 and comes back to 2.6.
  if (wholeNumbers) v = Clamp(std::round(v), lo, hi);
  return v;
}

float Slider::value() const { return Fit(value_); }

bool Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return false;
  v = Fit(v);
  if (v == value()) {
    value_ = v;  // the range shrank under it: store what it already reads
    return false;
  }
  value_ = v;
  // Redraw after storing, since ShowState reads the value, and before the handlers, so they find
  // the visuals up to date.
  ShowState();
  if (notify) onValueChanged.Invoke(v);
  return true;
}

void Slider::setValue(float v) { Set(v, true); }
void Slider::SetWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.f;
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) {
  if (std::isnan(t)) return;
  // Works for a reversed range too: from 10 to 0, t = 0.25 gives 10 + 0.25 * -10 = 7.5.
  setValue(minValue + Clamp01(t) * (maxValue - minValue));
}

void Slider::Awake() {
  Set(value_, false);  // bring a value set before the range into it
  // Set compares the stored value with its own fitted reading, finds them equal and skips the
  // redraw, so it is done here.
  ShowState();
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (holds(e.pointerId)) FromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (holds(e.pointerId) && IsInteractable()) FromPointer(e);
}

void Slider::FromPointer(const PointerEvent& e) {
  const RectTransform& rt = rectTransform();
  Vec2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(rt, e.position, e.pressEventCamera, local))
    return;
  const Rect r = rt.rect();
  if (r.width() <= 0.f) return;
  setNormalizedValue((local.x - r.min.x) / r.width());
}

void Slider::ShowState() {
  const float t = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0.f;
    f->anchorMax.x = t;
  }
  if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = t;
}

LH_REGISTER_CLASS(Slider) {
  r.field("interactable", static_cast<bool Slider::*>(&Slider::interactable));
  r.field("minValue", &Slider::minValue);
  r.field("maxValue", &Slider::maxValue);
  r.field("wholeNumbers", &Slider::wholeNumbers);
  AddProperty("value", &Slider::value, &Slider::setValue);
}

}  // namespace lh
