// Cost of the bare frame loop: a few hundred objects with per-frame scripts, parent chains and
// running timed routines, no physics or drawing.
#include <benchmark/benchmark.h>

#include "bench/ScriptTimer.hpp"
#include "engine/core/Engine.hpp"

namespace {

class Blinker : public lh::Component {
 public:
  int blinks = 0;
  lh::Routine Blink() {
    for (;;) {
      ++blinks;
      co_await lh::Wait(0.25f);
    }
  }
};

void BM_FrameLoop(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  lh::Engine engine;
  engine.AddScene(0, "bench", [objects](lh::Scene& s) {
    lh::Object* parent = nullptr;
    for (int i = 0; i < objects; ++i) {
      // Chains of four, so active-in-hierarchy checks walk parents as in a real scene.
      lh::Object& o = s.Create("obj" + std::to_string(i), (i % 4) ? parent : nullptr);
      o.AddComponent<lh::bench::ScriptTimer>();
      if (i % 5 == 0) o.AddComponent<Blinker>();
      parent = &o;
    }
  });
  engine.LoadScene(0);
  for (auto* b : engine.scene()->FindComponents<Blinker>()) b->StartRoutine("blink", b->Blink());
  for (int i = 0; i < 60; ++i) engine.Frame(1.f / 60.f);
  for (auto _ : state) engine.Frame(1.f / 60.f);
  state.counters["components"] = static_cast<double>(objects + objects / 5);
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
