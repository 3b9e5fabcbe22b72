/*
 * Gives SingleValueToggle the Difficulty key and the value 4, with -1 where the quality toggles
 * name a graphics level.
 */
#include "game/menu/Extreme.hpp"

#include "engine/core/Registry.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

SingleValueToggle::Choice Extreme::choice() const {
  return {SettingsKeys::Difficulty, 4, -1, true};
}

LH_REGISTER_CLASS(Extreme) {
  r.field("m_Toggle", &Extreme::m_Toggle);
  r.field("IsOn", &Extreme::IsOn);
  r.op("ToggleValueChanged", &Extreme::ToggleValueChanged);
}

}  // namespace lh::game
