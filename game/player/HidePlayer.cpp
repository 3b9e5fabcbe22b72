#include "game/player/HidePlayer.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: flag only.
LH_REGISTER_CLASS(HidePlayer) { r.field("hiding", &HidePlayer::hiding); }

}  // namespace lh::game
