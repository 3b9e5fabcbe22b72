/*
 * Carries input to the player: in each Update it overwrites RunAxis with the stick's x and y, and
 * LookAxis with the touch field's latest delta, so values written there by others do not last.
 */
#include "game/player/MobileInput.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/JoyStick.hpp"

namespace lh::game {

void MobileInput::Update() {
  CharacterControl& player = Need(object().GetComponent<CharacterControl>());
  player.RunAxis = Vec2(joyStick->InputDirection.x, joyStick->InputDirection.y);
  player.LookAxis = TouchField->TouchDist;
}

LH_REGISTER_CLASS(MobileInput) {
  r.field("joyStick", &MobileInput::joyStick);
  r.field("TouchField", &MobileInput::TouchField);
}

}  // namespace lh::game
