/*
 * Gives SingleValueToggle the stored value 3 and graphics level 2; the stored number is one above
 * the level it stands for.
 */
#include "game/menu/HighQuality.hpp"

#include "engine/core/Registry.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

SingleValueToggle::Choice HighQuality::choice() const {
  return {SettingsKeys::QualitySettings, 3, 2, false};
}

LH_REGISTER_CLASS(HighQuality) {
  r.field("m_Toggle", &HighQuality::m_Toggle);
  r.field("IsOn", &HighQuality::IsOn);
  r.op("ToggleValueChanged", &HighQuality::ToggleValueChanged);
}

}  // namespace lh::game
