/*
 * Supplies the shared toggle code with its key, the value 5 and the reset-at-start rule; the -1
 * means switching it on applies no graphics level.
 */
#include "game/menu/Practice.hpp"

#include "engine/core/Registry.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

SingleValueToggle::Choice Practice::choice() const {
  return {SettingsKeys::Difficulty, 5, -1, true};
}

LH_REGISTER_CLASS(Practice) {
  r.field("m_Toggle", &Practice::m_Toggle);
  r.field("IsOn", &Practice::IsOn);
  r.op("ToggleValueChanged", &Practice::ToggleValueChanged);
}

}  // namespace lh::game
