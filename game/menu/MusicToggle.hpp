#pragma once
// Toggle for the music: on (and playing) at every menu start.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::game {

class MusicToggle : public Component {
 public:
  Ref<Toggle> m_Toggle;
  Ref<AudioSource> Music;

  void Start() override;
  void ToggleValueChanged();
};

}  // namespace lh::game
