/*
 * Starts one animation on the animator held in Player, which must be set before Start runs.
 */
#include "game/enemies/CosmicExplosionPlayerAnimation.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void CosmicExplosionPlayerAnimation::Start() { Player->Play("Shoot1", 0, 0.f); }

LH_REGISTER_CLASS(CosmicExplosionPlayerAnimation) {
  r.field("Player", &CosmicExplosionPlayerAnimation::Player);
}

}  // namespace lh::game
