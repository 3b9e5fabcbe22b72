#pragma once
// The body a shot chaser leaves behind: the chaser's own figure hung on the bones of a
// ragdoll, standing where the chaser stood until the knock-down's push (AddForce) sends it
// over; it falls on the floor, smokes and is hidden by its RagdollManager.
#include <string>

#include "engine/core/Object.hpp"
#include "game/scenes/house/ChaserFigure.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

// The ragdoll template `name` under holder, for the figure l (l.height metres tall, feet at
// the template's origin, facing +z): the chaser's skinned figure, its skeleton's bones named
// "<name><Bone>", carried by eleven ragdoll bodies (Pelvis, Chest, Head, UpperArmL/R,
// ForearmL/R, ThighL/R, ShinL/R); the smoke rises from the chest.
Object& BuildRagdoll(HouseBuild& h, Object& holder, const std::string& name, const Look& l);

}  // namespace lh::game
