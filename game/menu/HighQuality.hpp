#pragma once
// Quality toggle: stores "QualitySettings" 3 and sets high graphics quality when on, 0 when off.
#include "game/menu/SingleValueToggle.hpp"

namespace lh::game {

class HighQuality : public SingleValueToggle {
 protected:
  Choice choice() const override;
};

}  // namespace lh::game
