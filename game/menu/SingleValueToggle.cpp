/*
 * Runs the start and the change handling for toggles that own one value under a key, asking
 * choice() for the key, value, graphics level and reset rule.
 */
#include "game/menu/SingleValueToggle.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/settings/Settings.hpp"

namespace lh::game {

void SingleValueToggle::Start() {
  m_Toggle = Ref<Toggle>(object().GetComponent<Toggle>());
  // Registered before the setIsOn(false) at the end of Start, so that call can already reach the
  // handler.
  m_Toggle->onValueChanged.AddListener(*this, &SingleValueToggle::ToggleValueChanged);
  const Choice s = choice();
  Settings& store = engine().settings();
  if (store.GetInt(s.key) == s.own) {
    IsOn = true;
    if (s.quality >= 0) QualitySettings::SetQualityLevel(s.quality);
  } else if (s.resetOtherwise) {
    // With Normal's choice, a stored 5 becomes 0 here, while a stored 2 takes the branch above and
    // is kept.
    store.SetInt(s.key, 0);
    IsOn = false;
  }
  // Shown off whatever is stored; a toggle built on stores its off value here.
  m_Toggle->setIsOn(false);
}

void SingleValueToggle::ToggleValueChanged() {
  const Choice s = choice();
  Settings& store = engine().settings();
  if (m_Toggle->isOn()) {
    store.SetInt(s.key, s.own);
    m_Toggle->setIsOn(true);
    IsOn = true;
    if (s.quality >= 0) QualitySettings::SetQualityLevel(s.quality);
  } else {
    store.SetInt(s.key, 0);
    m_Toggle->setIsOn(false);
    IsOn = false;
  }
}

}  // namespace lh::game
