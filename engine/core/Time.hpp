#pragma once
#include <cstdint>

namespace lh {

// Frame timing. All game waits, fades and clocks use the scaled values.
struct Time {
  float deltaTime = 0.f;          // scaled frame time, seconds
  float unscaledDeltaTime = 0.f;  // real frame time, seconds
  double time = 0.0;              // game clock: sum of scaled frame times
  double unscaledTime = 0.0;
  float timeScale = 1.f;  // 0 freezes waits, fades and the game clock
  uint64_t frameCount = 0;
};

}  // namespace lh
