#include "game/scenes/SceneList.hpp"

#include "engine/core/Engine.hpp"
#include "game/scenes/DemoRoom.hpp"
#include "game/scenes/TestRoom.hpp"

namespace lh::game {

void RegisterScenes(Engine& engine) {
  // Until the real menu and intro exist, scene 0 is the lit demo room and scene 1 is empty.
  engine.AddScene(0, "Menu", BuildDemoRoom);
  engine.AddScene(1, "Intro", [](Scene&) {});
  engine.AddScene(2, "House", [](Scene& s) { BuildTestRoom(s); });
}

}  // namespace lh::game
