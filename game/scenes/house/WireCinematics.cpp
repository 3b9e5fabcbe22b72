// Wiring of the cinematics subsystem into the house (owned by the cinematics engineer).
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void WireCinematics(HouseBuild& h) { (void)h; }

void LinkCinematics(HouseBuild& h) { (void)h; }

}  // namespace lh::game
