#pragma once
// On-screen captions for the sounds that carry meaning: the latest captioned sound
// (AudioSource::caption) that started within hearing range shows on Line for duration
// seconds of real time (the pause screen does not hold it), then hides with Band.
//
// Switched by the settings key "Captions": 1 on, 0 off, and never written means on (the
// store reads a key never written as 0, so that case is told apart with HasKey). Toggled
// from CaptionsToggle (Toggle.onValueChanged -> ToggleValueChanged) or the ops TurnOn /
// TurnOff; while off nothing shows and cues heard meanwhile are dropped, not shown later.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Settings;
class Text;
class Toggle;
}  // namespace lh

namespace lh::game {

class Captions : public Component {
 public:
  static constexpr const char* kKey = "Captions";
  static bool Enabled(const Settings& settings);

  Ref<Object> Band;                // the strip behind the words: active exactly while one shows
  Ref<lh::Text> Line;              // the caption's words
  Ref<lh::Toggle> CaptionsToggle;  // optional: shows and sets the key
  float duration = 2.f;            // seconds a caption stays up
  // Loudness (0..1, as AudioSystem::CaptionCue::gain) from which a sound counts as heard.
  float audibleGain = 0.1f;
  std::string shown;  // the caption up now, "" when none

  void Start() override;
  void Update() override;
  void ToggleValueChanged();
  void TurnOn();
  void TurnOff();

 private:
  void Set(bool on);
  void Hide();
  uint64_t seen_ = 0;  // serial of the newest cue already taken
  double shownAt_ = 0.0;
};

}  // namespace lh::game
