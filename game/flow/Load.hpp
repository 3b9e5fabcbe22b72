#pragma once
// A button back to the main menu.
#include "engine/core/Component.hpp"

namespace lh::game {

class Load : public Component {
 public:
  void LoadScene();
};

}  // namespace lh::game
