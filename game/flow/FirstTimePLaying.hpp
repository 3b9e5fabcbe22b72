#pragma once
// Marks the run as a first run ("Newbie" 0) each time its scene starts.
#include "engine/core/Component.hpp"

namespace lh::game {

class FirstTimePLaying : public Component {
 public:
  void Start() override;
};

}  // namespace lh::game
