#include "game/puzzles/BulletController.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"

namespace lh::game {

namespace {
// Any delay shorter than a frame: the bullet goes at the end of this frame, not at once.
constexpr float kEndOfFrame = 1e-7f;
}  // namespace

void BulletController::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("other")) return;
  // Trigger entries are handed out before collisions of the same step: gone at once, the
  // bullet would miss its own collision with this very wall and never burst on it.
  scene().Destroy(*Bullet, kEndOfFrame);
  BulletGone = true;
}

LH_REGISTER_CLASS(BulletController) {
  using C = BulletController;
  r.field("Bullet", &C::Bullet);
  r.field("BulletGone", &C::BulletGone);
}

}  // namespace lh::game
