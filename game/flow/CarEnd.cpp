/*
 * Swaps play for the ending within a single trigger call, by deactivating the objects of play and
 * activating those of the ending; nothing here switches back.
 */
#include "game/flow/CarEnd.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"

namespace lh::game {

void CarEnd::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("car")) return;
  // Acts on the assigned reference rather than on other, so the tagged object that enters need not
  // be Car itself.
  Car->SetActive(false);
  Player->SetActive(false);
  Enemies->SetActive(false);
  EndingEnemies->SetActive(true);
  EndingCam->SetActive(true);
  Canvas->SetActive(false);
  EndingCanvas->SetActive(true);
  CarPlayer->SetActive(false);
  Bullet->SetActive(true);
}

LH_REGISTER_CLASS(CarEnd) {
  using C = CarEnd;
  r.field("Car", &C::Car);
  r.field("Player", &C::Player);
  r.field("Enemies", &C::Enemies);
  r.field("EndingEnemies", &C::EndingEnemies);
  r.field("EndingCam", &C::EndingCam);
  r.field("Canvas", &C::Canvas);
  r.field("EndingCanvas", &C::EndingCanvas);
  r.field("CarPlayer", &C::CarPlayer);
  r.field("Bullet", &C::Bullet);
}

}  // namespace lh::game
