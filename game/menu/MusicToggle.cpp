/*
 * Keeps the stored music flag, the toggle's tick and the audio source in step. A menu start forces
 * the flag and the tick on and plays the music; after that the change handler stores 1 or 0 and
 * starts or stops the source to match.
 */
#include "game/menu/MusicToggle.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void MusicToggle::Start() {
  // Music is on again at every menu start.
  engine().settings().SetInt(SettingsKeys::Music, 1);
  Music->Play();
  m_Toggle->setIsOn(true);
  Music->Play();
}

void MusicToggle::ToggleValueChanged() {
  const bool on = m_Toggle->isOn();
  engine().settings().SetInt(SettingsKeys::Music, on ? 1 : 0);
  m_Toggle->setIsOn(on);
  if (on)
    Music->Play();
  else
    Music->Stop();
}

LH_REGISTER_CLASS(MusicToggle) {
  r.field("m_Toggle", &MusicToggle::m_Toggle);
  r.field("Music", &MusicToggle::Music);
  r.op("ToggleValueChanged", &MusicToggle::ToggleValueChanged);
}

}  // namespace lh::game
