#pragma once
// The menu scene's page switcher: its operations are bound to the menu buttons and only show
// and hide groups of objects; the start button leaves for the intro two seconds later.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh::game {

class MainMenu : public Component {
 public:
  Ref<Object> Playbtn;
  Ref<Object> Quitbtn;
  Ref<Animator> Logo;  // states "testanim" (into the options) and "testanim2" (back)
  Ref<Object> BackBtn;
  Ref<Object> LogoBtn;
  Ref<Object> Toggles;
  Ref<Object> GOBUTTON;
  Ref<Object> Tamberlo;
  Ref<Object> LoadingText;
  Ref<Object> QualityToggles;
  Ref<Object> EnemiesToggles;
  Ref<Object> Credits;
  Ref<Object> CreditMenu;

  // The menu start: the main page, and graphics quality back to medium before the quality
  // dropdown applies the stored choice.
  void Start() override;
  void PLAY();
  void Back();
  void GOOO();
  void Creditss();
  void UnCredits();
  void Quit();
  Routine WaitForLoad();
};

}  // namespace lh::game
