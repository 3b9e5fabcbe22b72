#pragma once
// A horizontal slider. Pressing or dragging sets the value from the pointer's x across the
// slider's rectangle (left edge minValue, right edge maxValue). Any change of value, from the
// player or from code, runs onValueChanged(new value) once; setting the value it already has
// (after clamping and rounding) runs nothing.
#include "engine/core/Ref.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace lh {

class Slider : public Selectable {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;       // may be below minValue; the value stays between the two
  bool wholeNumbers = false;  // round the value to the nearest integer
  // Visuals kept in step with the value: the fill's right anchor and the handle's x anchors
  // move to the normalized value.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  // Always within the current range: after minValue or maxValue were changed so that the
  // stored value lies outside, it reads clamped (and rounded for wholeNumbers); no change
  // notification runs for that until the value is set again.
  float value() const;
  // Clamps to the range and rounds for wholeNumbers; NaN is ignored.
  void setValue(float v);
  void SetWithoutNotify(float v);
  // 0..1 across the range (0 when the range is empty).
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void Awake() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  bool Set(float v, bool notify);
  float Fit(float v) const;
  void FromPointer(const PointerEvent& e);
  void ShowState();
  float value_ = 0.f;
};

}  // namespace lh
