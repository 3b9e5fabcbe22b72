#pragma once
// Fades the alpha of the graphics on its own object each time the object becomes live: the
// alpha is set to `from` at once, held for `delay` seconds, then eased linearly to `to` over
// `seconds` and left there. Times are seconds of scaled game time (a paused game holds the
// fade); delay and seconds below 0 count as 0, so seconds 0 jumps to `to` after the delay.
// Alphas are clamped to 0..1. The colour's red, green and blue are left as they are.
//
// Only looks: it takes no pointer events, and a press on its graphic goes on as if it were
// not there (EventSystem.hpp treats it as a passive UI part).
#include "engine/core/Component.hpp"

namespace lh {

class GraphicFade : public Component {
 public:
  float from = 0.f;     // alpha when the object becomes live
  float to = 1.f;       // alpha at the end
  float delay = 0.f;    // seconds at `from` before the fade starts
  float seconds = 1.f;  // length of the fade

  // Seconds since the object last became live.
  float elapsed() const { return elapsed_; }

  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
  float elapsed_ = 0.f;
};

}  // namespace lh
