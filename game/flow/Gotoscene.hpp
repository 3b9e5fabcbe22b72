#pragma once
// A button back to the main menu.
#include "engine/core/Component.hpp"

namespace lh::game {

class Gotoscene : public Component {
 public:
  void GoToScene();
};

}  // namespace lh::game
