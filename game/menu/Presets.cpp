/*
 * Reads a stored number at start, shows the matching one of five object groups and hides the other
 * four. A stored 0 means no group was chosen yet, so one is drawn; a number outside 0 to 5 changes
 * nothing.
 */
#include "game/menu/Presets.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void Presets::Start() {
  Settings& store = engine().settings();
  const int stored = store.GetInt(SettingsKeys::RandomNR);
  if (stored == 0) {
    // First run: pick one and store it, so the next start shows the same group again.
    const int n = engine().random().Int(1, 5);
    RandomNR = static_cast<float>(n);
    store.SetInt(SettingsKeys::RandomNR, n);
    Show(n);
  } else if (stored >= 1 && stored <= 5) {
    Show(stored);
    // Stores the successor only after showing the current group: a first draw of 4 is shown on two
    // starts, then comes 5, which wraps to 1.
    store.SetInt(SettingsKeys::RandomNR, stored == 5 ? 1 : stored + 1);
  }
}

void Presets::Show(int group) {
  // Both tables are indexed by group - 1, so they must keep the same order and group must be 1 to
  // 5.
  bool* flags[] = {&Preset1, &Preset2, &Preset3, &Preset4, &Preset5};
  Ref<Object>* groups[] = {&Preset11, &Preset22, &Preset33, &Preset44, &Preset55};
  *flags[group - 1] = true;
  (*groups[group - 1])->SetActive(true);
  for (int i = 0; i < 5; ++i)
    if (i != group - 1) (*groups[i])->SetActive(false);
}

LH_REGISTER_CLASS(Presets) {
  r.field("RandomNR", &Presets::RandomNR);
  r.field("Preset1", &Presets::Preset1);
  r.field("Preset2", &Presets::Preset2);
  r.field("Preset3", &Presets::Preset3);
  r.field("Preset4", &Presets::Preset4);
  r.field("Preset5", &Presets::Preset5);
  r.field("Preset11", &Presets::Preset11);
  r.field("Preset22", &Presets::Preset22);
  r.field("Preset33", &Presets::Preset33);
  r.field("Preset44", &Presets::Preset44);
  r.field("Preset55", &Presets::Preset55);
}

}  // namespace lh::game
