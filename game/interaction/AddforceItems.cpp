#include "game/interaction/AddforceItems.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: no fields or operations yet.
LH_REGISTER_CLASS(AddforceItems) {}

}  // namespace lh::game
