#pragma once
// Switches to the ghost's jump-scare camera when it appears. The duration is checked only
// once, before the first frame, so the jump-scare camera stays on.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class QuillethCamDuration : public Component {
 public:
  Ref<Object> Cam, MainCam;
  float DeltaT = 2.f;
  float timeElapsed = 0.f;

  void Start() override;
};

}  // namespace lh::game
