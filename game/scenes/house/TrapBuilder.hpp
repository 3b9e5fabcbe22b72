#pragma once
// The bear-trap builder: the trap's body (a kinematic body), its three steel parts and jaws
// (what the look ray meets once it has caught the player; the jaws play "Beartrap"), its
// trigger "TrapTrigger" and its two sounds. An armed trap carries EnterBearTrap on its
// trigger; the template Vorla drops copies of is built unarmed (whoever drops a copy arms it).
#include <string>

#include "game/scenes/house/BuiltParts.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

// A trap named name at pos (parent's frame, m) turned by yaw degrees; keeps its parts in
// h.traps. Fails the load naming it for a name already built.
TrapParts& BuildBearTrap(HouseBuild& h, Object& parent, const std::string& name, Vec3 pos,
                         float yaw, bool armed = true);

}  // namespace lh::game
