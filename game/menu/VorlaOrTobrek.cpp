/*
 * Ties a three-way dropdown to a stored number and to the visibility of two objects. Start goes
 * from the store to the dropdown, and diffOptions goes from the dropdown back to the store; both
 * ignore an index outside 0 to 2.
 */
#include "game/menu/VorlaOrTobrek.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void VorlaOrTobrek::Show(bool vorla, bool tobrek) {
  Vorla->SetActive(vorla);
  Tobrek->SetActive(tobrek);
}

void VorlaOrTobrek::Start() {
  engine().setTimeScale(1.f);
  const int stored = engine().settings().GetInt(SettingsKeys::VorlaSelector);
  if (stored < 0 || stored > 2) return;  // unknown choice: leave the page as built
  dropdownOptions->setValue(stored);
  // Each object is hidden by one value only: 0 gives (true, true), 1 gives (true, false) and 2
  // gives (false, true).
  Show(stored != 2, stored != 1);
}

void VorlaOrTobrek::diffOptions() {
  const int index = dropdownOptions->value();
  if (index < 0 || index > 2) return;
  engine().settings().SetInt(SettingsKeys::VorlaSelector, index);
  Show(index != 2, index != 1);
}

LH_REGISTER_CLASS(VorlaOrTobrek) {
  r.field("Vorla", &VorlaOrTobrek::Vorla);
  r.field("Tobrek", &VorlaOrTobrek::Tobrek);
  r.field("dropdownOptions", &VorlaOrTobrek::dropdownOptions);
  r.op("diffOptions", &VorlaOrTobrek::diffOptions);
}

}  // namespace lh::game
