// Wiring of the days subsystem into the house (owned by the days engineer).
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void WireDays(HouseBuild& h) { (void)h; }

void LinkDays(HouseBuild& h) { (void)h; }

}  // namespace lh::game
