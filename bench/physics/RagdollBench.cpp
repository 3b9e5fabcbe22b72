// Cost of ragdolls per physics step (one 1/120 s substep a frame): a floor with 0, 1 or 3
// eleven-bone bodies pushed over and falling (the first 1.5 s after a knock-down), and the
// same bodies once they lie still (asleep).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "tests/engine/physics/RagdollFigure.hpp"

namespace {

constexpr float kStep = 1.f / 120.f;

// A floor and `count` ragdolls a metre and a half apart, each just pushed over.
void Lay(lh::Engine& engine, int count) {
  engine.AddScene(0, "bench", [count](lh::Scene& s) {
    lh::Object& floor = s.Create("Floor");
    floor.transform.localPosition = {0.f, -0.5f, 0.f};
    floor.AddComponent<lh::BoxCollider>(lh::Vec3(40.f, 1.f, 40.f));
    for (int i = 0; i < count; ++i) {
      lh::Object& o = s.Create("Body" + std::to_string(i));
      o.transform.localPosition = {1.5f * static_cast<float>(i), 0.01f, 0.f};
      auto& rd = o.AddComponent<lh::Ragdoll>();
      rd.bones = lh::test::RagdollFigure();
      for (auto& bone : rd.bones) s.Create(bone.pivot, &o).transform.localPosition = bone.head;
      rd.AddForce({0.f, 0.f, 100.f}, lh::ForceMode::Impulse);
    }
  });
  engine.LoadScene(0);
}

void BM_RagdollFalling(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  constexpr int kSteps = 180;  // 1.5 s
  lh::Engine engine;
  for (auto _ : state) {
    state.PauseTiming();
    Lay(engine, count);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) engine.Frame(kStep);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);  // items: physics steps
  state.counters["ragdolls"] = count;
}
BENCHMARK(BM_RagdollFalling)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_RagdollLying(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  lh::Engine engine;
  Lay(engine, count);
  for (int i = 0; i < 8 * 120; ++i) engine.Frame(kStep);  // down and asleep
  for (auto _ : state) engine.Frame(kStep);
  state.SetItemsProcessed(state.iterations());
  state.counters["ragdolls"] = count;
}
BENCHMARK(BM_RagdollLying)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
