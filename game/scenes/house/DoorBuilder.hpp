#pragma once
// The door builder: one swinging door in a doorway of its room, all of it at once: the leaf
// and its knobs on the hinge "Door<n>" (tag "Door<n>"), the leaf's collider, the muffling of
// what is behind it, its path obstacle, the animator ("Idle", "Open", "Close"), the Door
// script, the creak with its DoorSound and, for a door chasers open, the sensor in the
// doorway with its EnemyOpenDoor; a locked door also gets its lock blocker. The room's plan
// cuts the doorway's gap (see kit::Room).
// The door's prompt lives on the canvas with the player's other controls: BuildDoorPrompt
// makes it once the player rig exists.
#include <string>

#include "game/scenes/house/BuiltParts.hpp"
#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh {
class Button;
}

namespace lh::game {

// Builds the door an entry of room's plan describes (room: the room's root, at its south-west
// corner; size: the room's x and z extents in metres) and keeps its parts in h.doors.
// Fails the load, naming the door and the room, for a number outside 1-12, a number already
// built, a doorway under 0.2 m wide or one that does not fit in its wall, or a second locked
// door (the house has one lock blocker, "DoorlockedCol").
DoorParts& BuildDoor(HouseBuild& h, Object& room, Vec2 size, const kit::DoorEntry& entry);

// The door's "Open / close" prompt "DoorButton<n>" under group, bound to the player's
// DoorInteraction (door 4's own button runs the plain toggle "Door4Normal": it shows only
// once the lock blocker in front of the door is gone).
Button& BuildDoorPrompt(HouseBuild& h, const DoorParts& door, Object& group);

}  // namespace lh::game
