/*
 * Tracks which pointers hold a press on a control and tints its graphic to match. Down events add
 * ids to presses_; up events remove them and record whether the release was a click. Disabling
 * drops the presses, so a later release is no click.
 */
#include "engine/ui/Selectable.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"

namespace lh {

RectTransform& Selectable::rectTransform() const {
  return Need(object().GetComponent<RectTransform>());
}

bool Selectable::holds(int pointerId) const {
  const auto& p = presses_.value;
  return std::find(p.begin(), p.end(), pointerId) != p.end();
}

void Selectable::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable() || holds(e.pointerId)) return;
  presses_.value.push_back(e.pointerId);
}

void Selectable::OnPointerUp(const PointerEvent& e) {
  const bool was = holds(e.pointerId);
  // Removed even if the control is no longer interactable, so no press stays stuck.
  std::erase(presses_.value, e.pointerId);
  lastUpWasClick_.value = was && IsInteractable() && e.underPointer == &object();
}

void Selectable::OnDisable() {
  presses_.value.clear();
  lastUpWasClick_.value = false;
}

void Selectable::LateUpdate() {
  Graphic* g = targetGraphic ? targetGraphic.get() : object().GetComponent<Graphic>();
  if (!g) return;
  g->tint = !IsInteractable() ? disabledColor : pressed() ? pressedColor : normalColor;
}

}  // namespace lh
