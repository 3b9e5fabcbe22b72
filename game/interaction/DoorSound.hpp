#pragma once
// A door's hinge creak. It watches the door's animator rather than the door's toggle, so the
// door sounds whoever moves it: the player's button, a chaser walking through (which restarts
// "Open" without the toggle), or anything else that plays "Open" or "Close".
//
// A sound starts each time the animator enters "Open" or "Close" or restarts one of them. The
// state found at the first look (the door as it was set up) makes no sound, nor does a door
// moving while QuietWith is active: in the house that is the day's opening camera, which
// comes on in the frame where the new day's reset shuts every door at once behind the black
// screen (eleven creaks together would be a wall of noise for a house that is simply found
// shut in the morning). The source's caption is set to OpenCaption or CloseCaption before
// each start.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
class AudioSource;
}  // namespace lh

namespace lh::game {

class Door;

class DoorSound : public Component {
 public:
  Ref<Door> DoorScript;        // found on the own object when not set
  Ref<lh::AudioSource> Creak;  // the creak, played from the door's leaf
  Ref<Object> QuietWith;       // optional, see above
  std::string OpenCaption = "[a door creaks open]";
  std::string CloseCaption = "[a door closes]";
  float openPitch = 1.f;
  float closePitch = 0.8f;  // a lower, shorter-sounding swing shut
  int plays = 0;            // sounds started so far

  void Start() override;
  void LateUpdate() override;

 private:
  lh::Animator* Anim() const;
  bool looked_ = false;
  std::string state_;
  float time_ = 0.f;
};

}  // namespace lh::game
