/*
 * Registers the class with an empty body, as it has nothing to expose.
 */
#include "game/enemies/Cosmic.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

LH_REGISTER_CLASS(Cosmic) {}

}  // namespace lh::game
