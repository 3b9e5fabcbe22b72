// Wiring of the enemies subsystem into the house (owned by the enemies engineer).
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void WireEnemies(HouseBuild& h) { (void)h; }

void LinkEnemies(HouseBuild& h) { (void)h; }

}  // namespace lh::game
