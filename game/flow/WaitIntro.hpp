#pragma once
// Leaves the intro for the named scene once the cinematic has had its time.
#include <string>

#include "engine/core/Component.hpp"

namespace lh::game {

class WaitIntro : public Component {
 public:
  float delayBeforeLoading = 10.f;  // seconds of game time
  std::string sceneNameToLoad;
  float timeElapsed = 0.f;

  void Update() override;
};

}  // namespace lh::game
