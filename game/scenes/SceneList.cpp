#include "game/scenes/SceneList.hpp"

#include "engine/core/Engine.hpp"

namespace lh::game {

void RegisterScenes(Engine& engine) {
  // Until the real menu, intro and house exist these are empty placeholder scenes.
  engine.AddScene(0, "Menu", [](Scene&) {});
  engine.AddScene(1, "Intro", [](Scene&) {});
  engine.AddScene(2, "House", [](Scene&) {});
}

}  // namespace lh::game
