// The house (scene 2) headless: the wall time of its load, the nav bake included, and of one
// whole frame once the opening is over, with every enemy on at the difficulty given.
//   bench_house_scene [difficulty 0..5, default 1] [loads, default 5] [frames, default 3600]
// Prints one line: house-scene: load_ms_median=L bake_ms=B frame_us_median=M frame_us_p99=P
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

std::unique_ptr<lh::Engine> Fresh(int difficulty) {
  auto e = std::make_unique<lh::Engine>(7);
  auto settings = std::make_unique<lh::Settings>("");
  settings->SetInt("Difficulty", difficulty);
  settings->SetInt("Quilleth", 1);
  settings->SetInt("Nos", 1);
  e->setSettings(std::move(settings));
  e->headless = true;
  lh::game::RegisterScenes(*e);
  return e;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int difficulty = argc > 1 ? std::atoi(argv[1]) : 1;
  const int loads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const int frames = argc > 3 ? std::max(60, std::atoi(argv[3])) : 3600;
  std::vector<double> loadUs;
  double bakeMs = 0.0;
  for (int i = 0; i < loads; ++i) {
    auto e = Fresh(difficulty);
    const auto t0 = Clock::now();
    if (!e->LoadScene(2)) {
      std::fprintf(stderr, "house-scene: the house did not load\n");
      return 1;
    }
    loadUs.push_back(Since(t0));
    bakeMs = e->scene()->system<lh::NavMesh>().lastBakeMs();
  }
  auto e = Fresh(difficulty);
  e->LoadScene(2);
  // Past the opening camera (8.6 s) and the first day's start.
  for (int i = 0; i < 720; ++i) e->Frame(1.f / 60.f);
  std::vector<double> us;
  us.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const auto t0 = Clock::now();
    e->Frame(1.f / 60.f);
    us.push_back(Since(t0));
  }
  std::vector<double> sorted = us;
  std::sort(sorted.begin(), sorted.end());
  std::printf(
      "house-scene: difficulty=%d load_ms_median=%.1f bake_ms=%.1f frame_us_median=%.1f "
      "frame_us_p99=%.1f frames=%d\n",
      difficulty, Median(loadUs) / 1000.0, bakeMs, Median(us),
      sorted[static_cast<size_t>(0.99 * double(sorted.size() - 1))], frames);
  return 0;
}
