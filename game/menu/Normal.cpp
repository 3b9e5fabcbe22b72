/*
 * Supplies the shared toggle code with its key, the value 2 and the reset-at-start rule; the -1
 * means switching it on applies no graphics level.
 */
#include "game/menu/Normal.hpp"

#include "engine/core/Registry.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

SingleValueToggle::Choice Normal::choice() const { return {SettingsKeys::Difficulty, 2, -1, true}; }

LH_REGISTER_CLASS(Normal) {
  r.field("m_Toggle", &Normal::m_Toggle);
  r.field("IsOn", &Normal::IsOn);
  r.op("ToggleValueChanged", &Normal::ToggleValueChanged);
}

}  // namespace lh::game
