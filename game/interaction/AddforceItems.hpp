#pragma once
// Shell of the push-on-drop prop component: the player controller only enables and disables
// it. Its behaviour comes with the loose-objects work.
#include "engine/core/Component.hpp"

namespace lh::game {

class AddforceItems : public Component {};

}  // namespace lh::game
