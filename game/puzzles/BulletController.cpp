#include "game/puzzles/BulletController.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"

namespace lh::game {

void BulletController::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("other")) return;
  scene().Destroy(*Bullet);
  BulletGone = true;
}

LH_REGISTER_CLASS(BulletController) {
  using C = BulletController;
  r.field("Bullet", &C::Bullet);
  r.field("BulletGone", &C::BulletGone);
}

}  // namespace lh::game
