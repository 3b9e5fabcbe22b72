#pragma once
// The player's heart while he is chased: while any of the chasers is chasing, the screen's
// vignette beats (RenderSettings::heartbeat rises to 1 over about half a second, and falls
// back over two once every chase is over) and `heart`, a looping beat, is heard at that
// strength; it stops once the beat has died away.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class Chaser;

class ChaseHeartbeat : public Component {
 public:
  std::vector<Ref<Chaser>> chasers;
  Ref<lh::AudioSource> heart;  // optional: the heard beat, looping, played by this component
  float loudness = 0.8f;       // heart's volume at full beat, 0..1
  float beat = 0.f;            // 0..1, what it last set

  void Update() override;
  void OnDisable() override;
};

}  // namespace lh::game
