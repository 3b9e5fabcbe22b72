// Wiring of the puzzles subsystem into the house (owned by the puzzles engineer).
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void WirePuzzles(HouseBuild& h) { (void)h; }

void LinkPuzzles(HouseBuild& h) { (void)h; }

}  // namespace lh::game
