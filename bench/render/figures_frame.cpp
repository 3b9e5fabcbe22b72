// Cost of the chasers' and the ghost's skinned figures: making their meshes (load) and
// drawing them. A lit room with the flashlight's shadows on, at 1280x720 medium, drawn with
// the three chasers walking round in front of the camera and the ghost floating among them,
// and drawn again without them; each prints one line:
//   figures: shown=yes|no make_ms=M tris=T frame_ms_median=F frame_ms_p90=P calls=C
// Run: bench_figures_frame [--none]   (starts Xvfb when there is no display)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/scenes/house/ChaserFigure.hpp"
#include "game/scenes/house/GhostFigure.hpp"
#include "tests/engine/platform/Xvfb.hpp"

namespace {

using namespace lh;

constexpr int kWarmUp = 60, kCounted = 400;

struct World {
  std::vector<Object*> walkers;
  double makeMs = 0;
  int tris = 0;
};

void Box(Scene& s, Vec3 centre, Vec3 size, SurfaceMaterial m) {
  Object& o = s.Create("Box");
  o.transform.localPosition = centre;
  o.transform.localScale = size;
  o.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.5f)).material = m;
}

void Build(Scene& s, World& w, bool shown) {
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.03f, 0.03f, 0.04f};
  Box(s, {0.f, -0.1f, 0.f}, {12.f, 0.2f, 12.f}, SurfaceMaterial::FloorPlanks);
  Box(s, {0.f, 1.4f, 6.f}, {12.f, 2.8f, 0.2f}, SurfaceMaterial::Wallpaper);
  Object& eye = s.Create("Eye");
  eye.transform.localPosition = {0.f, 1.6f, -3.f};
  eye.AddComponent<Camera>().fieldOfView = 60.f;
  Light& torch = s.Create("Flashlight", &eye).AddComponent<Light>(LightType::Spot);
  torch.spotAngle = 70.f;
  torch.range = 15.f;
  torch.shadows = true;
  if (!shown) return;
  const auto t0 = std::chrono::steady_clock::now();
  for (const game::Look* l : {&game::kVorla, &game::kTobrek, &game::kNos}) {
    Object& root = s.Create(l->name);
    game::BuildBody(s, root, *l);
    root.AddComponent<Animator>(game::ChaserPoses(*l)).Play("walk");
    w.walkers.push_back(&root);
  }
  Object& ghost = s.Create("Quilleth");
  ghost.transform.localPosition = {0.f, 0.f, 2.f};
  game::BuildGhostBody(s, ghost);
  w.makeMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  for (SkinnedMeshRenderer* r : s.FindComponents<SkinnedMeshRenderer>())
    w.tris += int(r->mesh->triangleCount());
}

// The chasers walk a circle of 2.5 m round the ghost at their walking pace.
void Walk(World& w, int f) {
  for (size_t k = 0; k < w.walkers.size(); ++k) {
    const float a = 1.6f / 2.5f * float(f) / 60.f + 2.1f * float(k);
    w.walkers[k]->transform.localPosition = {2.5f * std::cos(a), 0.f, 2.f + 2.5f * std::sin(a)};
    w.walkers[k]->transform.localRotation = LookRotation({-std::sin(a), 0.f, std::cos(a)});
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool shown = !(argc > 1 && std::strcmp(argv[1], "--none") == 0);
  if (!std::getenv("DISPLAY")) {
    std::string why;
    if (!lh::test::Xvfb::Ensure(why)) {
      std::fprintf(stderr, "no display: %s\n", why.c_str());
      return 1;
    }
  }
  QualitySettings::vSyncCount = 0;
  QualitySettings::SetQualityLevel(1);
  QualitySettings::resolutionScaleOverride = 1.f;
  Engine engine;
  engine.headless = false;
  World world;
  int frame = -1, calls = 0;
  std::vector<float> times;
  WindowOptions opt;
  opt.fixedDt = 1.f / 60.f;
  opt.seconds = float(kWarmUp + kCounted + 1) / 60.f;
  opt.frameTimes = &times;
  opt.pauseWhenInactive = false;
  opt.onOpen = [&] {
    engine.AddScene(0, "Figures", [&](Scene& s) { Build(s, world, shown); });
    engine.LoadScene(0);
  };
  opt.beforeFrame = [&](float) {
    Walk(world, ++frame);
    calls = engine.service<Renderer>().stats().drawCalls;
  };
  if (RunWindowed(engine, opt) != 0 || int(times.size()) < kWarmUp + kCounted) return 1;
  std::vector<float> counted(times.begin() + kWarmUp, times.begin() + kWarmUp + kCounted);
  std::sort(counted.begin(), counted.end());
  std::printf(
      "figures: shown=%s make_ms=%.1f tris=%d frame_ms_median=%.2f frame_ms_p90=%.2f calls=%d\n",
      shown ? "yes" : "no", world.makeMs, world.tris,
      0.5 * double(counted[kCounted / 2 - 1] + counted[kCounted / 2]) * 1e3,
      double(counted[kCounted * 9 / 10 - 1]) * 1e3, calls);
  return 0;
}
