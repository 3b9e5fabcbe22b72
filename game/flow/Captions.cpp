/*
 * Polls the audio system's caption cues each frame and shows the newest audible one. Serial
 * numbers mark which cues are already taken, so each is considered once. The setting is read again
 * every frame, so a change made elsewhere also takes effect.
 */
#include "game/flow/Captions.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::game {

bool Captions::Enabled(const Settings& settings) {
  return !settings.HasKey(kKey) || settings.GetInt(kKey) != 0;
}

void Captions::Start() {
  // Sounds of an earlier scene are not captioned here. (Start, not Awake: the wiring sets
  // Band and the toggle after adding the component, which may awake at once.)
  const auto& cues = engine().service<AudioSystem>().captionCues();
  seen_ = cues.empty() ? 0 : cues.back().serial;
  if (CaptionsToggle) CaptionsToggle->SetWithoutNotify(Enabled(engine().settings()));
  Hide();
}

void Captions::Update() {
  const auto& cues = engine().service<AudioSystem>().captionCues();
  const double now = time().unscaledTime;
  const bool on = Enabled(engine().settings());
  const AudioSystem::CaptionCue* latest = nullptr;
  // Later matches overwrite earlier ones. With seen_ at 4 and cues 5 (gain 0.3) and 6 (gain 0.05),
  // cue 5 is chosen at the default threshold.
  for (const auto& cue : cues)
    if (cue.serial > seen_ && cue.gain >= audibleGain) latest = &cue;
  // Must follow the loop, or no cue would count as new. It also runs while captions are off, and
  // moves past cues too quiet to show.
  if (!cues.empty()) seen_ = cues.back().serial;
  if (!on) {
    if (!shown.empty()) Hide();
    return;
  }
  // A new cue replaces the current one and restarts the clock: shown at 10 s and replaced at 11 s,
  // the band hides at 13 s with a duration of 2.
  if (latest) {
    shown = latest->text;
    shownAt_ = now;
    if (Line) Line->text = shown;
    if (Band) Band->SetActive(true);
  } else if (!shown.empty() && now - shownAt_ >= double(duration)) {
    Hide();
  }
}

void Captions::Hide() {
  shown.clear();
  if (Line) Line->text.clear();
  if (Band) Band->SetActive(false);
}

void Captions::Set(bool on) {
  engine().settings().SetInt(kKey, on ? 1 : 0);
  // Updates the toggle without raising its change event, which would call back into this method.
  if (CaptionsToggle) CaptionsToggle->SetWithoutNotify(on);
  if (!on) Hide();
}

void Captions::ToggleValueChanged() {
  if (CaptionsToggle) Set(CaptionsToggle->isOn());
}

void Captions::TurnOn() { Set(true); }
void Captions::TurnOff() { Set(false); }

LH_REGISTER_CLASS(Captions) {
  r.field("Band", &Captions::Band);
  r.field("Line", &Captions::Line);
  r.field("CaptionsToggle", &Captions::CaptionsToggle);
  r.field("duration", &Captions::duration);
  r.field("audibleGain", &Captions::audibleGain);
  r.field("shown", &Captions::shown);
  r.op("ToggleValueChanged", &Captions::ToggleValueChanged);
  r.op("TurnOn", &Captions::TurnOn);
  r.op("TurnOff", &Captions::TurnOff);
}

}  // namespace lh::game
