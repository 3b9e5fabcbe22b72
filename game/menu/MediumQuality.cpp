#include "game/menu/MediumQuality.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void MediumQuality::Start() {
  engine().setTimeScale(1.f);
  const int stored = engine().settings().GetInt(SettingsKeys::Quality);
  if (stored < 0 || stored > 3) return;  // not a stored choice: leave everything as it is
  // Stored as index + 1; nothing stored yet means medium.
  const int index = stored == 0 ? 1 : stored - 1;
  dropdownOptions->setValue(index);
  QualitySettings::SetQualityLevel(index);
}

void MediumQuality::diffOptions() {
  const int index = dropdownOptions->value();
  if (index < 0 || index > 2) return;
  engine().settings().SetInt(SettingsKeys::Quality, index + 1);
  QualitySettings::SetQualityLevel(index);
}

LH_REGISTER_CLASS(MediumQuality) {
  r.field("dropdownOptions", &MediumQuality::dropdownOptions);
  r.op("diffOptions", &MediumQuality::diffOptions);
}

}  // namespace lh::game
