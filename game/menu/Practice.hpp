#pragma once
// Single-level toggle: stores "Difficulty" 5 when on (its own numbering), 0 when off.
#include "game/menu/SingleValueToggle.hpp"

namespace lh::game {

class Practice : public SingleValueToggle {
 protected:
  Choice choice() const override;
};

}  // namespace lh::game
