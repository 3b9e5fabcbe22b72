#pragma once
// The look-speed slider. A returning player sees the look speed he stored and nothing is
// written at the start; a first-time player sees the default, which is stored as his look
// speed. Every move stores the new value.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Slider.hpp"

namespace lh::game {

class SensitivitySlider : public Component {
 public:
  // A first-time player's look speed (the player controller's own default).
  static constexpr float kDefaultSens = 2.f;

  Ref<Slider> Sensitivity;
  float Slidervalue = kDefaultSens;  // the last value

  void Start() override;
  // Change handler of Sensitivity.
  void ChangeSlider(float value);
};

}  // namespace lh::game
