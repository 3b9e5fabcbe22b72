#pragma once
// The lit window of the menu's house: mostly steady, now and then a stutter of the light, as a
// failing bulb would.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace lh::game {

class MenuFlicker : public Component {
 public:
  Ref<Light> Lamp;
  Ref<MeshRenderer> Glass;
  float Intensity = 1.2f;  // of the lamp when steady
  float Emission = 0.9f;   // of the glass when steady

  void Update() override;

 private:
  float calm_ = 2.f;     // seconds until the next stutter
  float stutter_ = 0.f;  // seconds left of the current stutter
};

}  // namespace lh::game
