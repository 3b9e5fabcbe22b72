/*
 * Schedules the object's own destruction in Awake, with the registered life field as the delay.
 */
#include "game/enemies/CosmicExplosionDuration.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"

namespace lh::game {

void CosmicExplosionDuration::Awake() { scene().Destroy(object(), life); }

LH_REGISTER_CLASS(CosmicExplosionDuration) { r.field("life", &CosmicExplosionDuration::life); }

}  // namespace lh::game
