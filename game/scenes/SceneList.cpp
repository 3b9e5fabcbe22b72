#include "game/scenes/SceneList.hpp"

#include "engine/core/Engine.hpp"
#include "game/scenes/DemoRoom.hpp"
#include "game/scenes/Intro.hpp"
#include "game/scenes/Menu.hpp"
#include "game/scenes/TestRoom.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void RegisterScenes(Engine& engine) {
  engine.AddScene(0, "Menu", BuildMenu);
  engine.AddScene(1, "Intro", BuildIntro);
  engine.AddScene(2, "House", BuildHouse);
  // The player's small test room, kept as a fixture for the player's scenarios.
  engine.AddScene(3, "TestRoom", BuildTestRoom);
}

}  // namespace lh::game
