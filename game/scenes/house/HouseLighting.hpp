#pragma once
// What of the house never moves: the shapes that block the baked light and the lamps baked
// into it (nothing under an animated, pushed or walking object: doors, drawers, props,
// items, the chasers, the player and what he holds).
#include "engine/core/Object.hpp"

namespace lh::game {

bool StillInTheHouse(const Object& o);

}  // namespace lh::game
