#pragma once
// A plain pause: freezes game time and shows the pause screen.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class TimeOut : public Component {
 public:
  Ref<Object> pauseMenuScreen;
  bool isPaused = false;

  void Stop();
  void Visible();
};

}  // namespace lh::game
