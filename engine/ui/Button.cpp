/*
 * Runs onClick for a pointer release that Selectable counts as a click, after its handler ran, and
 * for Press() while interactable.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/Registry.hpp"

namespace lh {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
  Selectable::OnPointerUp(e);
  if (releasedAsClick()) onClick.Invoke();
}

LH_REGISTER_CLASS(Button) {
  r.field("interactable", static_cast<bool Button::*>(&Button::interactable));
  r.op("Press", &Button::Press);
}

}  // namespace lh
