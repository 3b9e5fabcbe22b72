#pragma once
// The drawer and locker builders: a chest of drawers with its numbered drawers, and a locker
// with its door, each moving part carrying its collider, its pose animator ("Idle", "Open",
// "Close") and its Drawers script. The names and tags are the ones the look ray and the reset
// know: drawer n is "Drawer<n>", tagged "lodaoldinne" (n = 1) or "lodaoldinne<n>"; locker n
// is "Locker<n>", tagged "slock" (n = 1) or "slock<n-1>".
#include <initializer_list>
#include <string>

#include "game/scenes/house/BuiltParts.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

// A chest facing +z of its own frame at at (room frame, m; yaw in degrees), its drawers
// (numbers 1-8, each built once in the house) stacked from the bottom 0.3 m apart. Keeps
// their parts in h.drawers; fails the load naming the drawer and the room for a number out of
// range or built twice.
void BuildChest(HouseBuild& h, Object& room, const std::string& name, Vec3 at, float yaw,
                std::initializer_list<int> drawers, Vec3 color);

// Locker n (1-3) standing at at (room frame, m), its door facing +z of its frame turned by
// yaw degrees; the door swings 105 degrees on its left edge. Keeps its parts in h.drawers.
DrawerParts& BuildLocker(HouseBuild& h, Object& room, int n, Vec3 at, float yaw, Vec3 color);

}  // namespace lh::game
