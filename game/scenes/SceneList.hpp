#pragma once
namespace lh {
class Engine;
}

namespace lh::game {

// Registers the game's scenes: 0 the main menu, 1 the intro, 2 the house.
void RegisterScenes(Engine& engine);

}  // namespace lh::game
