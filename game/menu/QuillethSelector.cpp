/*
 * Keeps a stored flag, a toggle and a scene object in agreement by passing each value through
 * Apply. Start writes 1 before reading the flag back, so an off choice lasts only until the next
 * start.
 */
#include "game/menu/QuillethSelector.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void QuillethSelector::Apply(int value) {
  engine().settings().SetInt(SettingsKeys::Quilleth, value);
  // Only 1 counts as on, for the toggle and the object alike, so the two cannot disagree after
  // this call.
  m_Toggle->setIsOn(value == 1);
  Quilleth->SetActive(value == 1);
}

void QuillethSelector::Start() {
  Settings& store = engine().settings();
  // The ghost is on again at every menu start.
  store.SetInt(SettingsKeys::Quilleth, 1);
  Quilleth->SetActive(true);
  Apply(store.GetInt(SettingsKeys::Quilleth));
}

void QuillethSelector::ToggleValueChanged() { Apply(m_Toggle->isOn() ? 1 : 0); }

LH_REGISTER_CLASS(QuillethSelector) {
  r.field("m_Toggle", &QuillethSelector::m_Toggle);
  r.field("Quilleth", &QuillethSelector::Quilleth);
  r.op("ToggleValueChanged", &QuillethSelector::ToggleValueChanged);
}

}  // namespace lh::game
