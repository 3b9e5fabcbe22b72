#pragma once
// The on-screen side of a respawner's countdown display: while its respawner counts and the
// display's animator is in one of the countdown states ("1" ... "15", which the respawner
// plays every frame of the countdown), the label names the chaser and the seconds left;
// otherwise it is blank. The seconds come from the respawner's own timer, so the label stays
// right whatever happens to the display's animator meanwhile.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
class Text;
}  // namespace lh

namespace lh::game {

class ChaserRespawner;

class CountdownDisplay : public Component {
 public:
  Ref<lh::Animator> display;        // the display the respawner plays
  Ref<lh::Text> label;              // what the player reads
  Ref<ChaserRespawner> Respawner;   // whose countdown it is
  std::string message;              // e.g. "Vorla is down"
  float seconds = 0.f;              // the countdown this display stands for
  std::string restState = "blank";  // the state that shows nothing

  // After the respawners' Update and the animator's advance, so the label shows this frame.
  void LateUpdate() override;
};

}  // namespace lh::game
