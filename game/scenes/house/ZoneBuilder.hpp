#pragma once
// The zone builders: trigger volumes on the unseen layer that act on the player walking in. A
// crouch zone (its CrouchBlock hides the crouch / stand buttons while he is in it) and a map
// limit along the fence (its MapLimits shows "You can't go any further."; the text is made
// with the canvas, in WireInteraction).
#include "game/scenes/house/BuiltParts.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

// Crouch zone n (1-5) named name, centred at centre (parent's frame, m), full extents size
// (m). Keeps its parts in h.crouchZones; fails the load naming it for a number out of 1-5 or
// built twice.
CrouchZoneParts& BuildCrouchZone(HouseBuild& h, Object& parent, int n, const char* name,
                                 Vec3 centre, Vec3 size);

// Map limit n (1-8), "MapLimit<n>", centred at centre (parent's frame, m), full extents size
// (m). Keeps its parts in h.mapLimits; fails the load naming it for a number built twice.
MapLimitParts& BuildMapLimit(HouseBuild& h, Object& parent, int n, Vec3 centre, Vec3 size);

}  // namespace lh::game
