#include "game/player/CrouchBlock.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: flag only.
LH_REGISTER_CLASS(CrouchBlock) { r.field("Inhole", &CrouchBlock::Inhole); }

}  // namespace lh::game
