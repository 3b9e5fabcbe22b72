/*
 * Holds an on/off state that clicks and code both change through setIsOn, which updates the check
 * mark before running the handlers and does nothing for an unchanged value.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/Registry.hpp"
#include "engine/ui/UiProperty.hpp"

namespace lh {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  SetWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::Click() {
  if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::Awake() { ShowState(); }

void Toggle::OnPointerUp(const PointerEvent& e) {
  // The base goes first, because releasedAsClick reads the result it records.
  Selectable::OnPointerUp(e);
  if (releasedAsClick()) setIsOn(!isOn_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

LH_REGISTER_CLASS(Toggle) {
  r.field("interactable", static_cast<bool Toggle::*>(&Toggle::interactable));
  r.op("Click", &Toggle::Click);
  AddProperty("isOn", &Toggle::isOn, &Toggle::setIsOn);
}

}  // namespace lh
