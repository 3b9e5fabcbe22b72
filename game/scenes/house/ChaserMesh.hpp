#pragma once
// The chasers' skin, made at load: a gaunt body in dark rags, bare bony forearms and feet,
// long-fingered hands, and the sculpted head; skinned to the chaser skeleton.
#include <memory>

#include "engine/render/SkinnedMesh.hpp"
#include "game/scenes/house/ChaserFigure.hpp"
#include "game/scenes/house/ChaserRig.hpp"

namespace lh::game {

std::shared_ptr<SkinnedMesh> BuildChaserMesh(const ChaserRig& rig, const Look& look);

}  // namespace lh::game
