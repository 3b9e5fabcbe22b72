#pragma once
// The player's heart in the picture: while any of the chasers is chasing, the screen's
// vignette beats (RenderSettings::heartbeat rises to 1 over about half a second, and falls
// back over two once every chase is over).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Chaser;

class ChaseHeartbeat : public Component {
 public:
  std::vector<Ref<Chaser>> chasers;
  float beat = 0.f;  // 0..1, what it last set

  void Update() override;
  void OnDisable() override;
};

}  // namespace lh::game
