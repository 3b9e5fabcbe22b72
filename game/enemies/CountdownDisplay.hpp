#pragma once
// The on-screen side of a respawner's countdown display: while the display's animator is in
// one of the countdown states ("1" ... "15", played by the respawner every frame of the
// countdown), its label reads the chaser and the seconds left; in any other state the label
// is blank. Each state runs a little longer than its countdown and then falls back to the
// resting state, so the label clears by itself once the chaser is back.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
class Text;
}  // namespace lh

namespace lh::game {

class CountdownDisplay : public Component {
 public:
  Ref<lh::Animator> display;        // the display the respawner plays
  Ref<lh::Text> label;              // what the player reads
  std::string message;              // e.g. "Vorla is down"
  float seconds = 0.f;              // the countdown this display stands for
  std::string restState = "blank";  // the state that shows nothing

  // After the animator has advanced, so the label matches this frame's state.
  void LateUpdate() override;
};

}  // namespace lh::game
