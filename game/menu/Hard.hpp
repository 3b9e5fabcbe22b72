#pragma once
// Single-level toggle: stores "Difficulty" 3 when on (its own numbering), 0 when off.
#include "game/menu/SingleValueToggle.hpp"

namespace lh::game {

class Hard : public SingleValueToggle {
 protected:
  Choice choice() const override;
};

}  // namespace lh::game
