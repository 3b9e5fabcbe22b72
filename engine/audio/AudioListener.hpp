#pragma once
// Where the player hears from: the listener follows its object's pose (usually the active
// camera's). With several live listeners the most recently enabled one hears; with none,
// 3D sources are heard from the world origin.
#include "engine/core/Component.hpp"

namespace lh {

class AudioListener : public Component {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& o) : Component(o) {}

  void OnEnable() override;
};

}  // namespace lh
