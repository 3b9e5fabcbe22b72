#pragma once
// Copies the stick direction and the look delta into the CharacterControl on the same
// object every frame. Disabling it freezes the last values there.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class JoyStick;
class FixedTouchField;

class MobileInput : public Component {
 public:
  Ref<JoyStick> joyStick;
  Ref<FixedTouchField> TouchField;

  void Update() override;
};

}  // namespace lh::game
