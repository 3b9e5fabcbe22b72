#pragma once
// Single-level toggle: stores "Difficulty" 2 when on (its own numbering), 0 when off.
#include "game/menu/SingleValueToggle.hpp"

namespace lh::game {

class Normal : public SingleValueToggle {
 protected:
  Choice choice() const override;
};

}  // namespace lh::game
