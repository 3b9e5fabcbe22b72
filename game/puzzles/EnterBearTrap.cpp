#include "game/puzzles/EnterBearTrap.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: flag only.
LH_REGISTER_CLASS(EnterBearTrap) { r.field("PlayerStucked", &EnterBearTrap::PlayerStucked); }

}  // namespace lh::game
