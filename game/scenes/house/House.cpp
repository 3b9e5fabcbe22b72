#include "engine/render/RenderSettings.hpp"
#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseParts.hpp"
#include "game/scenes/house/WireCaptions.hpp"

namespace lh::game {

void BuildHouse(Scene& scene) { BuildEditedHouse(scene, {}); }

void BuildEditedHouse(Scene& scene, const PlanEdit& edit) {
  HouseBuild h(scene);
  h.editPlan = edit;
  // Night: a dim blue ambient, fog outside, stars; the flashlight does the rest.
  RenderSettings::Reset();
  RenderSettings::ambientLight = Vec3(0.07f, 0.07f, 0.1f);
  RenderSettings::fog = true;
  RenderSettings::fogColor = Vec3(0.04f, 0.05f, 0.08f);
  RenderSettings::fogDensity = 0.05f;
  RenderSettings::skybox.SetFloat("_Exposure", 0.4f);
  RenderSettings::skybox.SetFloat("_Stars", 0.9f);

  // The building and its fixtures first, so every wiring pass finds them by name.
  BuildGroundFloor(h);
  BuildUpstairs(h);
  BuildBasement(h);
  BuildGarage(h);
  BuildYard(h);
  BuildHouseFixtures(h);
  BuildHouseCanvas(h);
  BuildHousePresets(h);
  BuildHousePlayer(h);
  LightTheHouse(h);

  WireInteraction(h);
  WirePuzzles(h);
  WireEnemies(h);
  WireCinematics(h);
  WireDays(h);

  LinkInteraction(h);
  LinkPuzzles(h);
  LinkEnemies(h);
  LinkCinematics(h);
  LinkDays(h);
  // Captions go last: they name the sound sources every pass has set by now.
  WireCaptions(h);
}

}  // namespace lh::game
