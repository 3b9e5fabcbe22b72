#include "game/puzzles/BearTrap.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/puzzles/EnterBearTrap.hpp"

namespace lh::game {

void BearTrap::Start() { removeBar->setFillAmount(0.f); }

void BearTrap::Update() {
  EnterBearTrap::ApplyFill(*removeBar, PressButton, time().deltaTime);
  if (removeBar->fillAmount() == 1.f) BearTrapp->Unlock();
}

// The control is hidden under the finger the moment it frees the player, so its release
// never arrives; a hidden control is not being held, or the next catch would free itself.
void BearTrap::OnDisable() { PressButton = false; }

void BearTrap::OnPointerDown(const PointerEvent&) {
  removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime);
  PressButton = true;
}

void BearTrap::OnPointerUp(const PointerEvent&) {
  removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime);
  PressButton = false;
}

LH_REGISTER_CLASS(BearTrap) {
  using C = BearTrap;
  r.field("removeBar", &C::removeBar);
  r.field("PressButton", &C::PressButton);
  r.field("seeTrap", &C::seeTrap);
  r.field("BearTrapp", &C::BearTrapp);
}

}  // namespace lh::game
