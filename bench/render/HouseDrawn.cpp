/*
 * Draws a fixed, scripted scene in a window and reports its load time, frame times and CPU use.
 * RunHouseDrawn hands RunWindowed two callbacks: one builds the scene through Build, the other
 * runs before each frame, moves the scene's parts through Pose and samples the CPU clock at both
 * ends of the counted span. Build fills the World that Pose reads, so the scene must load before
 * the first frame. Motion depends on the frame number alone, so each run shows the same pictures
 * however fast the machine is.
 */
#include "bench/render/HouseDrawn.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/house/HouseFrameWorld.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"

namespace lh::bench {

namespace {

constexpr int kWarmUp = 60;
constexpr int kCounted = 600;
constexpr float kTau = 6.2831853f;

// Borrowed pointers to objects created in the scene; they are good only while that scene is
// loaded.
struct World {
  std::vector<Object*> figures;
  Object* eye = nullptr;
};

void Box(Scene& s, Vec3 centre, Vec3 size, SurfaceMaterial material, Vec3 color) {
  Object& o = s.Create("Box");
  o.transform.localPosition = centre;
  o.transform.localScale = size;
  o.AddComponent<MeshRenderer>(PrimitiveType::Box, color).material = material;
}

void Build(Scene& s, World& w, bool shadows) {
  // These settings are static and outlive a scene, so the reset comes first; placed any later it
  // would wipe the values set below.
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.03f, 0.03f, 0.04f};
  // Our fog is exponential squared: nearly all fog by 25 m, as the workload's linear ramp.
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.02f, 0.02f, 0.03f};
  // With the usual formula, 25 m gives 1 - exp(-(0.065 * 25)^2), about 93% fog.
  RenderSettings::fogDensity = 0.065f;
  // No post effect in the workload.
  RenderSettings::vignette = 0.f;
  RenderSettings::filmGrain = 0.f;
  const Vec3 plaster(0.55f, 0.52f, 0.48f), wood(0.45f, 0.3f, 0.18f), boards(0.4f, 0.3f, 0.2f);
  for (const BoxSpec& b : StaticBoxes()) {
    // The material is chosen by shape. The floor test wins over the crate test below, since a slab
    // less than 1 m thick would pass both.
    const bool floor = b.center.y < 0.f;
    const bool crate = b.size.y < 1.f;
    Box(s, b.center, b.size,
        floor   ? SurfaceMaterial::FloorPlanks
        : crate ? SurfaceMaterial::Wood
                : SurfaceMaterial::Plaster,
        floor   ? boards
        : crate ? wood
                : plaster);
  }
  // Ten cubes from x = -16 to 15.5. Their centre height is half their size, so they rest on y = 0.
  for (int k = 0; k < 10; ++k)
    Box(s, {-16.f + 3.5f * float(k), 0.2f, 0.6f}, Vec3(0.4f), SurfaceMaterial::Wood, wood);
  // The ceiling: centred at 3.1 and 0.2 thick, its underside is at 3 m.
  Box(s, {0.f, 3.1f, 0.f}, {40.f, 0.2f, 30.f}, SurfaceMaterial::Plaster, plaster);
  // The figures get no position here because Pose places them before each frame.
  for (int k = 0; k < 4; ++k) {
    Object& f = s.Create("Figure");
    f.transform.localScale = {0.6f, 1.8f, 0.6f};
    f.AddComponent<MeshRenderer>(PrimitiveType::Box, wood).material = SurfaceMaterial::Wood;
    w.figures.push_back(&f);
  }
  for (Vec3 p : {Vec3(-10.f, 2.5f, -7.5f), Vec3(10.f, 2.5f, -7.5f), Vec3(-10.f, 2.5f, 7.5f),
                 Vec3(10.f, 2.5f, 7.5f)}) {
    Object& lamp = s.Create("Lamp");
    lamp.transform.localPosition = p;
    Light& l = lamp.AddComponent<Light>(LightType::Point);
    l.range = 6.f;
    l.color = {1.f, 0.8f, 0.6f};
  }
  w.eye = &s.Create("Eye");
  Camera& cam = w.eye->AddComponent<Camera>();
  cam.fieldOfView = 70.f;
  cam.nearClipPlane = 0.05f;
  cam.farClipPlane = 50.f;
  // A child of the eye, so the beam swings with the view when Pose turns the eye.
  Object& torch = s.Create("Flashlight", w.eye);
  Light& spot = torch.AddComponent<Light>(LightType::Spot);
  spot.spotAngle = 60.f;  // full cone: a half-angle of 30 degrees
  spot.range = 15.f;
  spot.shadows = shadows;
}

// The moving parts at frame f.
void Pose(World& w, int f) {
  // Each figure sweeps x between -17 and 17 once per 300 frames, a quarter cycle apart, in its own
  // lane 5 m from the next. At frame 0, figure 1 has s = 1 and stands at x = 17.
  for (int k = 0; k < 4; ++k) {
    const float s = std::sin(kTau * (float(f) / 300.f + float(k) / 4.f));
    w.figures[size_t(k)]->transform.localPosition = {-17.f + 34.f * (0.5f + 0.5f * s), 0.9f,
                                                     -11.25f + 5.f * float(k)};
  }
  // One full turn takes 600 frames, so the counted span sees every direction once, and two whole
  // sweeps of the figures.
  const float a = kTau * float(f) / 600.f;
  w.eye->transform.localPosition = {12.f * std::sin(kTau * float(f) / 900.f), 1.6f, 1.25f};
  w.eye->transform.localRotation = LookRotation(Vec3(std::cos(a), 0.f, std::sin(a)));
}

// User plus system time of the whole process, all threads together, so the cost per frame can
// exceed the wall time.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return secs(u.ru_utime) + secs(u.ru_stime);
}

}  // namespace

int RunHouseDrawn(bool shadows) {
  // With vsync on, frame times would round up to the display's refresh instead of showing the cost
  // of the work.
  QualitySettings::vSyncCount = 0;
  QualitySettings::SetQualityLevel(1);
  QualitySettings::resolutionScaleOverride = 1.f;  // the same pixels as the peer draws
  Engine engine;
  engine.headless = false;
  World world;
  double loadMs = 0, cpuAtStart = 0, cpuAtEnd = 0;
  // Starts at -1 because the callback increments before use, making the first frame 0.
  int frame = -1;
  std::vector<float> times;
  WindowOptions opt;
  opt.fixedDt = 1.f / 60.f;
  // One frame more than is counted, 661 in all, so that the callback also runs at frame 660 and
  // takes the closing CPU reading.
  opt.seconds = float(kWarmUp + kCounted + 1) / 60.f;
  opt.frameTimes = &times;
  opt.pauseWhenInactive = false;  // another window on the display must not stop the count
  opt.onOpen = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    engine.AddScene(0, "HouseDrawn", [&](Scene& s) { Build(s, world, shadows); });
    engine.LoadScene(0);
    loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() +
        engine.service<Renderer>().materialLoadMs();
  };
  opt.beforeFrame = [&](float) {
    ++frame;
    if (frame == kWarmUp) cpuAtStart = CpuSeconds();
    if (frame == kWarmUp + kCounted) cpuAtEnd = CpuSeconds();
    Pose(world, frame);
  };
  if (RunWindowed(engine, opt) != 0) return 1;
  // Still zero if the run ended before frame 660 began; the reading is then taken here.
  if (cpuAtEnd == 0) cpuAtEnd = CpuSeconds();
  // Frame k's time runs from its start to the next frame's: the counted frames' intervals.
  if (int(times.size()) < kWarmUp + kCounted) {
    std::fprintf(stderr, "house-drawn: only %zu frames ran\n", times.size());
    return 1;
  }
  std::vector<float> counted(times.begin() + kWarmUp, times.begin() + kWarmUp + kCounted);
  std::sort(counted.begin(), counted.end());
  // Of 600 sorted times, the median averages the 300th and 301st (indices 299 and 300), and the
  // 90th percentile is the 540th. Seconds become milliseconds.
  const double median = 0.5 * double(counted[kCounted / 2 - 1] + counted[kCounted / 2]) * 1e3;
  const double p90 = double(counted[kCounted * 9 / 10 - 1]) * 1e3;
  const double cpuPerFrame = (cpuAtEnd - cpuAtStart) / kCounted * 1e3;
  std::printf(
      "house-drawn: load_ms=%.1f frame_ms_median=%.2f frame_ms_p90=%.2f fps_median=%.1f "
      "cpu_ms_per_frame=%.2f shadows=%s frames=%d engine=lockhouse\n",
      loadMs, median, p90, 1e3 / median, cpuPerFrame, shadows ? "on" : "off", kCounted);
  const Renderer::Stats& st = engine.service<Renderer>().stats();
  // Goes to stderr so that stdout holds only the result line.
  std::fprintf(
      stderr, "drawn %d, shadow casters %d, %d x %d, materials %.1f ms (%.1f generating)\n",
      st.renderersDrawn, st.shadowCasters, st.width, st.height,
      engine.service<Renderer>().materialLoadMs(), engine.service<Renderer>().materialGenerateMs());
  return 0;
}

}  // namespace lh::bench
