#include "game/menu/Quality.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void Quality::Start() {
  // Stored 1 low, 2 medium, 3 high; 0 (nothing chosen) or anything else keeps the level.
  const int stored = engine().settings().GetInt(SettingsKeys::QualitySettings);
  if (stored == 1) QualitySettings::SetQualityLevel(0);
  if (stored == 2) QualitySettings::SetQualityLevel(1);
  if (stored == 3) QualitySettings::SetQualityLevel(2);
}

LH_REGISTER_CLASS(Quality) {}

}  // namespace lh::game
