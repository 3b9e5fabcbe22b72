// Wiring of the interaction subsystem into the house (owned by the interaction engineer).
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void WireInteraction(HouseBuild& h) { (void)h; }

void LinkInteraction(HouseBuild& h) { (void)h; }

}  // namespace lh::game
