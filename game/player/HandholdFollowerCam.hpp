#pragma once
// Keeps the hand-item holder at the main camera's position every frame.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class HandholdFollowerCam : public Component {
 public:
  Ref<Object> MainCamera;  // copied
  Ref<Object> HandHold;    // moved

  void Update() override;
};

}  // namespace lh::game
