#pragma once
// The builder's own passes (areas, canvas, presets, player); BuildHouse runs them in order.
#include <string>

#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void BuildGroundFloor(HouseBuild& h);
void BuildUpstairs(HouseBuild& h);
void BuildBasement(HouseBuild& h);
void BuildGarage(HouseBuild& h);
void BuildYard(HouseBuild& h);
void BuildHouseFixtures(HouseBuild& h);
void BuildHouseCanvas(HouseBuild& h);
void BuildHousePresets(HouseBuild& h);
void BuildHousePlayer(HouseBuild& h);
// The night light: baked occlusion, lamps and moon over the still house; outdoor air.
void LightTheHouse(HouseBuild& h);

}  // namespace lh::game
