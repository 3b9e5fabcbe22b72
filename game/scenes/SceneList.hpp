#pragma once
namespace lh {
class Engine;
}

namespace lh::game {

// Registers the game's scenes: 0 the main menu, 1 the intro, 2 the house; and 3 "TestRoom",
// the player's test room, which no run reaches (scenarios load it by name).
void RegisterScenes(Engine& engine);

}  // namespace lh::game
