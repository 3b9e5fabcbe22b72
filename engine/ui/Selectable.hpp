#pragma once
// Base of the controls a player presses (Button, Toggle, Dropdown, Slider).
//
// A control reacts to the player only while interactable and active and enabled; values set
// from code are not gated. The press that counts is one that went down on this control
// while it could react; its release is delivered here even if the pointer left.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEvent.hpp"
#include "engine/ui/Transient.hpp"

namespace lh {

class Selectable : public Component {
 public:
  bool interactable = true;
  // Graphic tinted by state; unset means the Graphic on this object.
  Ref<Graphic> targetGraphic;
  Vec4 normalColor{1.f};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // True while at least one pointer holds a press on this control.
  bool pressed() const { return !presses_.value.empty(); }
  // The RectTransform on this object; throws MissingReference when it has none.
  RectTransform& rectTransform() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  // For subclasses in OnPointerUp (after the base): true when this release ends a press
  // that went down here and ends over this control: a click.
  bool releasedAsClick() const { return lastUpWasClick_.value; }
  // True when pointerId holds a press that went down here.
  bool holds(int pointerId) const;

 private:
  Transient<std::vector<int>> presses_;
  Transient<bool> lastUpWasClick_;
};

}  // namespace lh
