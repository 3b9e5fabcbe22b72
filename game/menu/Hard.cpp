/*
 * Differs from the Extreme toggle only in its value, 3; both use the same Difficulty key and so
 * share one setting.
 */
#include "game/menu/Hard.hpp"

#include "engine/core/Registry.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

SingleValueToggle::Choice Hard::choice() const { return {SettingsKeys::Difficulty, 3, -1, true}; }

LH_REGISTER_CLASS(Hard) {
  r.field("m_Toggle", &Hard::m_Toggle);
  r.field("IsOn", &Hard::IsOn);
  r.op("ToggleValueChanged", &Hard::ToggleValueChanged);
}

}  // namespace lh::game
