#pragma once
// The difficulty dropdown: restores the stored level at the menu start, stores the picked one,
// shows its tip panel and steers the enemy controls (all forced on and locked on Extreme and
// Nightmare, the chaser controls hidden on Practice).
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::game {

class Easy : public Component {
 public:
  Ref<Object> Vorla;
  Ref<Object> Tobrek;
  Ref<Object> Parent;  // holds the chaser controls
  Ref<Object> Nos;
  Ref<Dropdown> dropdownOptions;
  Ref<Toggle> NosTog;
  Ref<Toggle> QuillethTogg;
  Ref<Object> Quilleth;
  Ref<Dropdown> Both;
  Ref<Object> TipboxEasy;
  Ref<Object> TipboxNormal;
  Ref<Object> TipboxHard;
  Ref<Object> TipboxExtreme;
  Ref<Object> TipboxPractice;
  Ref<Object> TipboxNightmare;

  void Start() override;
  // Change handler of dropdownOptions.
  void diffOptions();

 private:
  void ShowOnlyTip(Ref<Object>& tip);
  void UnlockChaserControls();
  void ForceAllChasers();
};

}  // namespace lh::game
