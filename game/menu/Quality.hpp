#pragma once
// Applies the graphics quality stored by the menu's quality toggles when the scene starts.
#include "engine/core/Component.hpp"

namespace lh::game {

class Quality : public Component {
 public:
  void Start() override;
};

}  // namespace lh::game
