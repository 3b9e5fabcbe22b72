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
// A bear trap: root body, parts, jaws (clip "Beartrap"), trigger "TrapTrigger", sounds; armed
// traps carry EnterBearTrap on the trigger (the template leaves it to whoever drops a copy).
Object& BuildBearTrap(HouseBuild& h, Object* parent, const std::string& name, Vec3 pos, float yaw,
                      bool armed = true);
void BuildHouseCanvas(HouseBuild& h);
void BuildHousePresets(HouseBuild& h);
void BuildHousePlayer(HouseBuild& h);
// The night light: baked occlusion, lamps and moon over the still house; outdoor air.
void LightTheHouse(HouseBuild& h);

}  // namespace lh::game
