// Frame time of a drawn frame at 1280x720: the demo room with extra props, vsync off,
// per quality level. Each sample is one whole loop iteration: events, Engine::Frame (logic
// and drawing) and the buffer swap, which waits for the software rasteriser to finish.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/render/HouseDrawn.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/BakedLighting.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Renderer.hpp"
#include "game/scenes/DemoRoom.hpp"
#ifdef LH_BENCH_GAME_SCENES
#include "game/scenes/SceneList.hpp"
#endif
#include "tests/engine/platform/Xvfb.hpp"

int main(int argc, char** argv) {
  bool houseDrawn = false, shadows = true;
  // The flags may stand anywhere. --no-shadows has an effect only together with --house-drawn, as
  // the other mode never reads it.
  for (int i = 1; i < argc; ++i) {
    houseDrawn |= std::strcmp(argv[i], "--house-drawn") == 0;
    shadows &= std::strcmp(argv[i], "--no-shadows") != 0;
  }
  if (houseDrawn) {
    if (!std::getenv("DISPLAY")) {
      std::string why;
      if (!lh::test::Xvfb::Ensure(why)) {
        std::fprintf(stderr, "no display: %s\n", why.c_str());
        return 1;
      }
    }
    return lh::bench::RunHouseDrawn(shadows);
  }
  // Positional arguments: frames, props, scene, level. atoi turns text that isn't a number into 0,
  // which the lower bounds raise to 60 frames or leave at 0 props.
  const int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 400;
  const int props = argc > 2 ? std::max(0, std::atoi(argv[2])) : 300;
  const int sceneIndex = argc > 3 ? std::atoi(argv[3]) : -1;  // -1: the cluttered demo room
  const int onlyLevel = argc > 4 ? std::atoi(argv[4]) : -1;   // -1: every quality level
  if (!std::getenv("DISPLAY")) {
    std::string why;
    if (!lh::test::Xvfb::Ensure(why)) {
      std::fprintf(stderr, "no display: %s\n", why.c_str());
      return 1;
    }
  }
  lh::QualitySettings::vSyncCount = 0;
  if (sceneIndex >= 0)
    std::printf("game scene %d, 1280x720, %d frames per level (first 30 not counted)\n", sceneIndex,
                frames);
  else
    std::printf("demo room + %d props, 1280x720, %d frames per level (first 30 not counted)\n",
                props, frames);
  std::printf("%-7s %9s %9s %9s %9s %8s %7s %7s %6s %6s\n", "quality", "median ms", "p90 ms",
              "mean ms", "fps(med)", "cpu ms", "drawn", "tris", "calls", "lights");
  // Each level gets a new Engine and loads the scene again, with the level set first, so no scene
  // state carries over from the level before.
  for (int q = 0; q < lh::QualitySettings::count(); ++q) {
    if (onlyLevel >= 0 && q != onlyLevel) continue;
    lh::QualitySettings::SetQualityLevel(q);
    lh::Engine engine;
    engine.headless = false;
    // The demo room's index; a game scene picked on the command line takes its place as the one to
    // load.
    int load = 100;
    engine.AddScene(load, "Clutter",
                    [props](lh::Scene& s) { lh::game::BuildClutteredDemoRoom(s, props); });
#ifdef LH_BENCH_GAME_SCENES
    lh::game::RegisterScenes(engine);
    if (sceneIndex >= 0) load = sceneIndex;
#endif
    if (!engine.LoadScene(load)) {
      std::fprintf(stderr, "no scene %d\n", load);
      return 1;
    }
    std::vector<float> times;
    rusage before{}, after{};
    // Read after the scene has loaded, so loading stays out of the CPU figure.
    getrusage(RUSAGE_SELF, &before);
    lh::WindowOptions opt;
    opt.fixedDt = 1.f / 60.f;
    // Adds the 30 frames that are dropped later: 400 asked for means 430 run, about 7.2 s of game
    // time.
    opt.seconds = float(frames + 30) / 60.f;
    opt.frameTimes = &times;
    opt.pauseWhenInactive = false;
    if (lh::RunWindowed(engine, opt) != 0) return 1;
    getrusage(RUSAGE_SELF, &after);
    auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    const double cpu = (secs(after.ru_utime) - secs(before.ru_utime)) +
                       (secs(after.ru_stime) - secs(before.ru_stime));
    // Must come before the erase below: the CPU time spans the whole run, first 30 frames
    // included, so it is divided by all the frames.
    const double cpuPerFrame = cpu / double(times.size()) * 1e3;
    // Copied once the run is over, so the drawn, triangle, call and light counts are the
    // renderer's last ones, not averages over the run.
    const lh::Renderer::Stats st = engine.service<lh::Renderer>().stats();
    // A run of 30 frames or fewer keeps them all rather than being emptied.
    if (times.size() > 30) times.erase(times.begin(), times.begin() + 30);
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (float t : times) sum += t;
    // Plain indices into the sorted times, with no averaging: for 400 frames, entries 200 and 360.
    // A median of 8 ms prints as 125 fps.
    const double med = times[times.size() / 2] * 1e3, p90 = times[times.size() * 9 / 10] * 1e3;
    std::printf("%-7s %9.2f %9.2f %9.2f %9.1f %8.2f %7d %7d %6d %6d\n",
                lh::QualitySettings::level(q).name.c_str(), med, p90,
                sum / double(times.size()) * 1e3, 1e3 / med, cpuPerFrame, st.renderersDrawn,
                st.triangles, st.drawCalls, st.lights);
    // Prints an extra line only for scenes that hold a BakedLighting component; others get just
    // the table row.
    if (const auto* baked = engine.scene()->FindComponent<lh::BakedLighting>())
      std::printf("        baked light %.1f ms (%d x %d x %d cells)\n", baked->volume().bakeMs(),
                  baked->volume().dim(0), baked->volume().dim(1), baked->volume().dim(2));
  }
  return 0;
}
