#pragma once
// An on/off switch. A click flips it. Any change of isOn, from the player or from code, runs
// onValueChanged(new value) once; setting the value it already has runs nothing.
#include "engine/core/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace lh {

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  // The check mark: enabled exactly while the toggle is on.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Runs onValueChanged when the value changes, whether the toggle is active or not.
  void setIsOn(bool on);
  // Changes the value (and the check mark) without running any handler.
  void SetWithoutNotify(bool on);
  // Flips the value as a player's click does (only when interactable).
  void Click();

  void Awake() override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  void ShowState();
  bool isOn_ = false;
};

}  // namespace lh
