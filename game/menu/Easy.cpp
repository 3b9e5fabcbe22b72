/*
 * Keeps the difficulty page in step with the stored level. Start reads the setting and applies it
 * to the dropdown, tips and enemy controls; diffOptions reads the dropdown, stores the converted
 * value and updates the page through the same helpers. The two switch on different numbers, stored
 * levels in Start and dropdown indices in diffOptions, so 4 means Practice in the first and
 * Nightmare in the second.
 */
#include "game/menu/Easy.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/Difficulty.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

// The tip is recognised by the address of its Ref member, not by the object it refers to. The
// argument must therefore be one of the six members itself; a copy of one would match nothing and
// hide them all.
void Easy::ShowOnlyTip(Ref<Object>& tip) {
  Ref<Object>* all[] = {&TipboxEasy,    &TipboxNormal,   &TipboxHard,
                        &TipboxExtreme, &TipboxPractice, &TipboxNightmare};
  for (Ref<Object>* t : all) (*t)->SetActive(t == &tip);
}

// Undoes the locking and hiding that other levels apply to the chaser controls. It leaves the
// toggle and dropdown values and the chaser objects as they are.
void Easy::UnlockChaserControls() {
  NosTog->interactable = true;
  Both->interactable = true;
  NosTog->object().SetActive(true);
  Both->object().SetActive(true);
  Parent->SetActive(true);
}

// Extreme and Nightmare: every chaser takes part and the player cannot switch one off.
void Easy::ForceAllChasers() {
  Vorla->SetActive(true);
  Tobrek->SetActive(true);
  Nos->SetActive(true);
  NosTog->interactable = false;
  Both->interactable = false;
  Both->setValue(0);
  NosTog->setIsOn(true);
  NosTog->object().SetActive(true);
  Both->object().SetActive(true);
  Parent->SetActive(true);
}

void Easy::Start() {
  engine().setTimeScale(1.f);
  const int stored = engine().settings().GetInt(SettingsKeys::Difficulty);
  switch (static_cast<Difficulty>(stored)) {
    case Difficulty::Easy:
    case Difficulty::Normal:
    case Difficulty::Hard:
      ShowOnlyTip(stored == 0 ? TipboxEasy : stored == 1 ? TipboxNormal : TipboxHard);
      // Levels 0 to 2 have the same number in the dropdown, so no conversion is needed here.
      dropdownOptions->setValue(stored);
      UnlockChaserControls();
      // On these levels the toggle decides, so Nos follows the state it holds now.
      Nos->SetActive(NosTog->isOn());
      QuillethTogg->interactable = true;
      break;
    case Difficulty::Extreme:
      ShowOnlyTip(TipboxExtreme);
      dropdownOptions->setValue(DropdownIndexForDifficulty(stored));
      ForceAllChasers();
      QuillethTogg->interactable = true;
      break;
    case Difficulty::Practice:
      ShowOnlyTip(TipboxPractice);
      dropdownOptions->setValue(DropdownIndexForDifficulty(stored));
      Vorla->SetActive(false);
      Tobrek->SetActive(false);
      Nos->SetActive(false);
      Both->object().SetActive(false);
      NosTog->object().SetActive(false);
      Parent->SetActive(false);
      NosTog->setIsOn(false);
      // Quilleth alone is switched on for Practice, and its toggle stays usable.
      Quilleth->SetActive(true);
      QuillethTogg->setIsOn(true);
      QuillethTogg->interactable = true;
      break;
    case Difficulty::Nightmare:
      ShowOnlyTip(TipboxNightmare);
      dropdownOptions->setValue(DropdownIndexForDifficulty(stored));
      ForceAllChasers();
      // Nightmare also forces and locks the Quilleth toggle, which Extreme leaves to the player.
      QuillethTogg->setIsOn(true);
      QuillethTogg->interactable = false;
      break;
    default:
      break;  // a value no level has: the page stays as the scene built it
  }
}

void Easy::diffOptions() {
  const int index = dropdownOptions->value();
  // The conversion passes unknown indices through unchanged, so this check is what keeps a value
  // without a level out of the settings.
  if (index < 0 || index > 5) return;
  // Picking index 4 stores 5 and picking index 5 stores 4, while the switch below goes on using
  // the index.
  engine().settings().SetInt(SettingsKeys::Difficulty, DifficultyForDropdownIndex(index));
  switch (index) {
    case 0:
    case 1:
    case 2:
      ShowOnlyTip(index == 0 ? TipboxEasy : index == 1 ? TipboxNormal : TipboxHard);
      UnlockChaserControls();
      QuillethTogg->interactable = true;
      break;
    case 3:
      ShowOnlyTip(TipboxExtreme);
      ForceAllChasers();
      QuillethTogg->interactable = true;
      break;
    case 4:
      ShowOnlyTip(TipboxNightmare);
      ForceAllChasers();
      QuillethTogg->setIsOn(true);
      QuillethTogg->interactable = false;
      break;
    case 5:
      ShowOnlyTip(TipboxPractice);
      Nos->SetActive(false);
      Parent->SetActive(false);
      NosTog->object().SetActive(false);
      Both->object().SetActive(false);
      NosTog->setIsOn(false);
      QuillethTogg->interactable = true;
      break;
  }
}

LH_REGISTER_CLASS(Easy) {
  r.field("Vorla", &Easy::Vorla);
  r.field("Tobrek", &Easy::Tobrek);
  r.field("Parent", &Easy::Parent);
  r.field("Nos", &Easy::Nos);
  r.field("dropdownOptions", &Easy::dropdownOptions);
  r.field("NosTog", &Easy::NosTog);
  r.field("QuillethTogg", &Easy::QuillethTogg);
  r.field("Quilleth", &Easy::Quilleth);
  r.field("Both", &Easy::Both);
  r.field("TipboxEasy", &Easy::TipboxEasy);
  r.field("TipboxNormal", &Easy::TipboxNormal);
  r.field("TipboxHard", &Easy::TipboxHard);
  r.field("TipboxExtreme", &Easy::TipboxExtreme);
  r.field("TipboxPractice", &Easy::TipboxPractice);
  r.field("TipboxNightmare", &Easy::TipboxNightmare);
  r.op("diffOptions", &Easy::diffOptions);
}

}  // namespace lh::game
