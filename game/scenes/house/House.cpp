#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

void BuildHouse(Scene& scene) {
  HouseBuild h(scene);
  // The building and its fixtures first, so every wiring pass finds them by name.
  BuildGroundFloor(h);
  BuildUpstairs(h);
  BuildBasement(h);
  BuildGarage(h);
  BuildYard(h);
  BuildHouseCanvas(h);
  BuildHousePresets(h);
  BuildHousePlayer(h);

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
}

}  // namespace lh::game
