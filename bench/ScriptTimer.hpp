#pragma once
// The benchmarks' stand-in for a game script: a timer that flips a flag every 5 s.
#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"

namespace lh::bench {

class ScriptTimer : public Component {
 public:
  float timer = 0.f;
  bool flag = false;
  void Update() override {
    timer += time().deltaTime;
    if (timer > 5.f) {
      flag = !flag;
      timer = 0.f;
    }
  }
};

}  // namespace lh::bench
