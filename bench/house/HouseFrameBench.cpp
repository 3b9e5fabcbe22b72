// house-frame on our engine headless, then the same world on bare Bullet + a bare Detour
// crowd. Prints one report line each.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ScriptTimer.hpp"
#include "bench/house/HouseFrameWorld.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::bench {

// Defined in BareRun.cpp and declared only here, so a change to its parameters must be made in
// both places.
void RunBare(double* loadMs, FrameStats* stats, int* hits);

namespace {

using Clock = std::chrono::steady_clock;

// Casts the 12 rays of the frame.
class RayFan : public Component {
 public:
  // Counts updates from 0, so the ray directions follow the same sequence as the frame number in
  // RunBare.
  int frame = 0;
  int hits = 0;
  void Update() override {
    for (int r = 0; r < kRays; ++r) {
      RaycastHit hit;
      if (Physics::Raycast(scene(), RayOrigin(), RayDirection(frame, r), RayLength(r), kRayMask,
                           hit))
        ++hits;
    }
    ++frame;
  }
};

// Walks its agent from point to point, taking the next one within 0.4 m.
class Walker : public Component {
 public:
  // Index into points, which must not be empty: Start reads an entry and Update takes the
  // remainder by its size.
  int target = 0;
  std::vector<Vec3> points;
  // The object must already carry a NavMeshAgent, since the result is used unchecked. Build adds
  // it before the Walker.
  void Start() override { object().GetComponent<NavMeshAgent>()->SetDestination(points[target]); }
  void Update() override {
    Vec3 d = transform().position() - points[target];
    d.y = 0.f;
    if (glm::length(d) < 0.4f) {
      target = (target + 1) % static_cast<int>(points.size());
      object().GetComponent<NavMeshAgent>()->SetDestination(points[target]);
    }
  }
};

// Fills the scene from the same tables RunBare reads. Sizes, masses and agent limits have to match
// the values there, or the two times no longer compare the same work.
void Build(Scene& s) {
  int n = 0;
  for (const BoxSpec& b : StaticBoxes()) {
    Object& o = s.Create("static" + std::to_string(n++));
    o.transform.localPosition = b.center;
    o.AddComponent<BoxCollider>(b.size);
  }
  n = 0;
  for (Vec3 p : DynamicBoxStarts()) {
    Object& o = s.Create("crate" + std::to_string(n++));
    o.transform.localPosition = p;
    // A full size, where Bullet's box shape in RunBare takes the half size 0.2.
    o.AddComponent<BoxCollider>(Vec3(0.4f));
    o.AddComponent<Rigidbody>().mass = 1.f;
  }
  const auto points = AgentPoints();
  for (int k = 0; k < kAgents; ++k) {
    Object& o = s.Create("agent" + std::to_string(k));
    o.transform.localPosition = points[k];
    auto& a = o.AddComponent<NavMeshAgent>();
    a.speed = 3.5f;
    a.acceleration = 20.f;
    a.radius = 0.3f;
    a.height = 1.8f;
    auto& w = o.AddComponent<Walker>();
    w.points = points;
    // Each agent starts on point k and heads for the next one, as in RunBare.
    w.target = (k + 1) % 9;
  }
  s.Create("rays").AddComponent<RayFan>();
  for (int i = 0; i < kScripts; ++i)
    s.Create("script" + std::to_string(i)).AddComponent<lh::bench::ScriptTimer>();
}

}  // namespace

// Times the scene load and then each whole engine frame. The engine itself is constructed before
// the load clock starts.
void RunEngine(double* loadMs, FrameStats* stats, int* hits, int* arrivals) {
  Engine engine(1);
  engine.AddScene(0, "house-frame", Build);
  const auto t0 = Clock::now();
  engine.LoadScene(0);
  *loadMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  std::vector<double> us;
  for (int f = 0; f < kFrames; ++f) {
    const auto a = Clock::now();
    engine.Frame(kDt);
    const auto b = Clock::now();
    // Skips the same early frames as RunBare, so both medians rest on the same span of the run.
    if (f >= kFirstCounted) us.push_back(std::chrono::duration<double, std::micro>(b - a).count());
  }
  *stats = Stats(us);
  *hits = engine.scene()->FindComponent<RayFan>()->hits;
  *arrivals = 0;
  // Adds up the current target indices, not the number of arrivals. The sum starts at 1 + 2 + 3 +
  // 4 = 10 and drops by 8 when an agent wraps from point 8 to 0, so it serves as a fingerprint of
  // the walk.
  for (auto* w : engine.scene()->FindComponents<Walker>()) *arrivals += w->target;
}

}  // namespace lh::bench

// With "ours" or "bare" as the argument only that side runs (for profiling one of them).
int main(int argc, char** argv) {
  using namespace lh::bench;
  // Any other argument acts like none, and both sides run.
  const std::string only = argc > 1 ? argv[1] : "";
  double load = 0;
  FrameStats ours;
  int hits = 0, targets = 0;
  // Returns before the engine side is ever built, so a profile holds bare work only.
  if (only == "bare") {
    double bareLoad = 0;
    FrameStats bare;
    int bareHits = 0;
    RunBare(&bareLoad, &bare, &bareHits);
    std::printf(
        "house-frame-bare (Bullet + Detour crowd): load_ms=%.1f frame_us_median=%.1f "
        "frame_us_p99=%.1f frames=%d\n",
        bareLoad, bare.median, bare.p99, kFrames);
    return 0;
  }
  RunEngine(&load, &ours, &hits, &targets);
  std::printf("house-frame: load_ms=%.1f frame_us_median=%.1f frame_us_p99=%.1f frames=%d\n", load,
              ours.median, ours.p99, kFrames);
  std::printf("  (ray hits %d, agent target sum %d)\n", hits, targets);
  if (only == "ours") return 0;
  double bareLoad = 0;
  FrameStats bare;
  int bareHits = 0;
  RunBare(&bareLoad, &bare, &bareHits);
  std::printf(
      "house-frame-bare (Bullet + Detour crowd): load_ms=%.1f frame_us_median=%.1f "
      "frame_us_p99=%.1f frames=%d\n",
      bareLoad, bare.median, bare.p99, kFrames);
  // A ratio above 1 means the engine's median frame takes longer than the bare one.
  std::printf("  (ray hits %d) engine/bare median ratio %.2f\n", bareHits,
              ours.median / bare.median);
  return 0;
}
