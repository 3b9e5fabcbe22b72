/*
 * Keeps a stored flag, a toggle and a scene object in agreement by passing the final value through
 * Apply, both at start and on a change. Start settles the stored value first, with the difficulty
 * read from the same store.
 */
#include "game/menu/NosSelector.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/Difficulty.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void NosSelector::Apply(int value) {
  engine().settings().SetInt(SettingsKeys::Nos, value);
  // Exactly 1 counts as on; another value would be stored as given but show both the toggle and
  // the object off.
  m_Toggle->setIsOn(value == 1);
  Nos->SetActive(value == 1);
}

void NosSelector::Start() {
  Settings& store = engine().settings();
  // On again at every menu start; Practice has no chasers, so NOS starts off there.
  store.SetInt(SettingsKeys::Nos, 1);
  Nos->SetActive(true);
  if (store.GetInt(SettingsKeys::Difficulty) == static_cast<int>(Difficulty::Practice)) {
    Nos->SetActive(false);
    store.SetInt(SettingsKeys::Nos, 0);
  }
  Apply(store.GetInt(SettingsKeys::Nos));
}

void NosSelector::ToggleValueChanged() { Apply(m_Toggle->isOn() ? 1 : 0); }

LH_REGISTER_CLASS(NosSelector) {
  r.field("m_Toggle", &NosSelector::m_Toggle);
  r.field("Nos", &NosSelector::Nos);
  r.op("ToggleValueChanged", &NosSelector::ToggleValueChanged);
}

}  // namespace lh::game
