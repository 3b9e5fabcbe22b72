// The house's light at night: its still parts (walls, floors, furniture that never moves) bake
// ambient occlusion, the lamps' warm pools and the moonlight through the windows; the yard
// lies in night air, and fog (the harder levels) only outdoors.
#include "game/scenes/house/HouseLighting.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/BakedLighting.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

bool StillInTheHouse(const Object& o) {
  for (const Object* a = &o; a; a = a->parent())
    if (a->GetComponent<Animator>() || a->GetComponent<Rigidbody>() ||
        a->GetComponent<NavMeshAgent>() || a->GetComponent<CharacterController>())
      return false;
  return true;
}

void LightTheHouse(HouseBuild& h) {
  RenderSettings::outdoorHaze = 0.03f;
  Object& o = h.scene.Create("HouseLight");
  auto& baked = o.AddComponent<BakedLighting>();
  // The whole plot inside the fence, from the basement floor to over the roof.
  baked.bounds = Bounds::FromMinMax({-21.f, -3.5f, -16.f}, {21.f, 8.f, 16.f});
  baked.cellSize = 0.25f;
  baked.isStill = StillInTheHouse;
}

}  // namespace lh::game
