#pragma once
// The creaking-plank builder: the trigger volume over a loose board, the board drawn at its
// foot, the creak it plays and its CreakFloor script (which sends the chasers to the noise
// marker; LinkPuzzles gives it the chasers).
#include <string>

#include "game/scenes/house/BuiltParts.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

// Creaking plank n (1-6) named name, its volume centred at centre (parent's frame, m) with
// full extents size (m); the board lies at the volume's floor. Keeps its parts in h.creaks;
// fails the load naming it for a number out of 1-6 or built twice.
CreakParts& BuildCreakingPlank(HouseBuild& h, Object& parent, int n, const std::string& name,
                               Vec3 centre, Vec3 size);

}  // namespace lh::game
