#pragma once
// Single-level toggle: stores "Difficulty" 4 when on (its own numbering), 0 when off.
#include "game/menu/SingleValueToggle.hpp"

namespace lh::game {

class Extreme : public SingleValueToggle {
 protected:
  Choice choice() const override;
};

}  // namespace lh::game
