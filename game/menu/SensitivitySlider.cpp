#include "game/menu/SensitivitySlider.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void SensitivitySlider::Start() {
  Settings& store = engine().settings();
  // "Newbie" cannot tell a returning player (the intro clears it on every run); a look speed
  // that was ever stored can. NaN is a default no stored value can have.
  const float stored = store.GetFloat(SettingsKeys::Sens, std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(stored)) {
    Sensitivity->SetWithoutNotify(kDefaultSens);
    Slidervalue = Sensitivity->value();
    store.SetFloat(SettingsKeys::Sens, Slidervalue);
  } else {
    // Shown without running the change handler, so the stored choice is not written over.
    Slidervalue = stored;
    Sensitivity->SetWithoutNotify(stored);
  }
}

void SensitivitySlider::ChangeSlider(float value) {
  Slidervalue = value;
  Settings& store = engine().settings();
  store.SetFloat(SettingsKeys::Sens, value);
  store.SetInt(SettingsKeys::Newbie, 1);
}

LH_REGISTER_CLASS(SensitivitySlider) {
  r.field("Sensitivity", &SensitivitySlider::Sensitivity);
  r.field("Slidervalue", &SensitivitySlider::Slidervalue);
}

}  // namespace lh::game
