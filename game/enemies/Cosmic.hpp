#pragma once
// Marker on the cosmic explosion; no fields and no behaviour.
#include "engine/core/Component.hpp"

namespace lh::game {

class Cosmic : public Component {};

}  // namespace lh::game
