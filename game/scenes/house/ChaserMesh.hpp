#pragma once
// The chasers' skin, made at load: a gaunt body in dark rags, bare bony forearms and feet,
// long-fingered hands, and the sculpted head; skinned to the chaser skeleton.
#include <memory>

#include "engine/render/SkinnedMesh.hpp"
#include "game/scenes/house/ChaserFigure.hpp"
#include "game/scenes/house/ChaserRig.hpp"
#include "game/scenes/house/SkinBuilder.hpp"

namespace lh::game {

std::shared_ptr<SkinnedMesh> BuildChaserMesh(const ChaserRig& rig, const Look& look);
// One arm (side -1 left, 1 right) from the shoulder to the long fingers: sleeved to the
// elbow in cloth, bare below.
void ChaserArm(SkinBuilder& b, const ChaserRig& rig, int side, Vec4 cloth, Vec4 skin);

}  // namespace lh::game
