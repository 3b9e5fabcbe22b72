/*
 * Pairs the stored value 1 with graphics level 0; being one higher, the stored value stays
 * distinct from the 0 written when off.
 */
#include "game/menu/LowQuality.hpp"

#include "engine/core/Registry.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

SingleValueToggle::Choice LowQuality::choice() const {
  return {SettingsKeys::QualitySettings, 1, 0, false};
}

LH_REGISTER_CLASS(LowQuality) {
  r.field("m_Toggle", &LowQuality::m_Toggle);
  r.field("IsOn", &LowQuality::IsOn);
  r.op("ToggleValueChanged", &LowQuality::ToggleValueChanged);
}

}  // namespace lh::game
