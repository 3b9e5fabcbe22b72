#pragma once
// Quality toggle: stores "QualitySettings" 1 and sets low graphics quality when on, 0 when off.
#include "game/menu/SingleValueToggle.hpp"

namespace lh::game {

class LowQuality : public SingleValueToggle {
 protected:
  Choice choice() const override;
};

}  // namespace lh::game
