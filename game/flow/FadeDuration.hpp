#pragma once
// Lifts a black cover some seconds after its scene starts.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class FadeDuration : public Component {
 public:
  float delayBeforeLoading = 10.f;  // seconds of frame time before the cover goes
  Ref<Object> Black;
  float timeElapsed = 0.f;

  void Update() override;
};

}  // namespace lh::game
