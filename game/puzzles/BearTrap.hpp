#pragma once
// The on-screen hold control shown while the player looks at the trap holding him: holding
// it fills its bar, and a full bar frees him.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Image;
}

namespace lh::game {

class EnterBearTrap;

class BearTrap : public Component {
 public:
  Ref<lh::Image> removeBar;
  bool PressButton = false;
  bool seeTrap = false;  // written by the look ray while a caught trap is in view
  Ref<EnterBearTrap> BearTrapp;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace lh::game
