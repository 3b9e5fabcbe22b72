#include "game/scenes/SceneList.hpp"

#include "engine/core/Engine.hpp"
#include "game/scenes/Intro.hpp"
#include "game/scenes/Menu.hpp"
#include "game/scenes/TestRoom.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

void RegisterScenes(Engine& engine) {
  engine.AddScene(0, "Menu", BuildMenu);
  engine.AddScene(1, "Intro", BuildIntro);
  engine.AddScene(2, "House", BuildHouse);
  // Not part of a run: the player's small test room, kept for the player's scenarios. (The
  // engine's window tests build their own demo room; it is no scene of the game.)
  engine.AddScene(3, "TestRoom", BuildTestRoom);
}

}  // namespace lh::game
