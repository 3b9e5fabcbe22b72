// Temporary: the areas as they stand while the house is laid out.
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/menu/Presets.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

// Stands in one flat slab for the whole house, plus a canvas and five empty preset groups; the
// remaining passes here add nothing. Results that outlive a pass go into the shared HouseBuild.
void BuildGroundFloor(HouseBuild& h) {
  Object& floor = h.scene.Create("Floor");
  // The centre sits half the 0.2 thickness down, so the walking surface is at y = 0.
  floor.transform.localPosition = {0.f, -0.1f, 0.f};
  floor.transform.localScale = {40.f, 0.2f, 30.f};
  floor.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.36f, 0.26f, 0.17f));
  floor.AddComponent<BoxCollider>();
}
void BuildUpstairs(HouseBuild&) {}
void BuildBasement(HouseBuild&) {}
void BuildGarage(HouseBuild&) {}
void BuildYard(HouseBuild&) {}
void BuildHouseCanvas(HouseBuild& h) { h.canvas = &ui::MakeCanvas(h.scene, "Canvas").object(); }
void BuildHousePresets(HouseBuild& h) {
  Object& holder = h.scene.Create("Presets");
  Presets& p = holder.AddComponent<Presets>();
  // Same order as the names built below: g = 0 gives 11 * 1, "Preset11"; g = 4 gives "Preset55".
  Ref<Object>* slots[] = {&p.Preset11, &p.Preset22, &p.Preset33, &p.Preset44, &p.Preset55};
  for (int g = 0; g < 5; ++g) {
    Object& group = h.scene.Create("Preset" + std::to_string(11 * (g + 1)), &holder);
    *slots[g] = Ref<Object>(&group);
    h.presets[size_t(g)] = &group;
  }
}
void BuildHousePlayer(HouseBuild&) {}

}  // namespace lh::game
