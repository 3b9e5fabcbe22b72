// Bake time of the house-frame world and the per-frame cost of its four walking agents.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/nav/NavMeshObstacle.hpp"
#include "tests/engine/nav/HouseFrameWorld.hpp"
#if LH_BENCH_WITH_PHYSICS
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#endif

namespace {

using namespace lh;

// The engine and an empty scene are set up once. Each timed iteration bakes the same soup into the
// same NavMesh, so the time is that of Bake alone.
void BM_HouseFrameBake(benchmark::State& state) {
  const test::Soup soup = test::HouseFrameSoup();
  NavBuildSettings s;
  // Benchmark arguments are integers, so the cell size comes in hundredths: 15 gives 0.15.
  s.cellSize = static_cast<float>(state.range(0)) / 100.f;
  s.bakeThreads = static_cast<int>(state.range(1));
  Engine engine;
  engine.AddScene(0, "bench", [](Scene&) {});
  engine.LoadScene(0);
  NavMesh& nav = engine.scene()->system<NavMesh>();
  for (auto _ : state) {
    if (!nav.Bake(soup.verts, soup.indices, s)) state.SkipWithError("bake failed");
  }
  // Counters are read after the loop and describe the last bake. Each box adds six quads of two
  // triangles, so 217 boxes give 2604 tris.
  state.counters["tiles"] = nav.tileCount();
  state.counters["polys"] = nav.polyCount();
  state.counters["tris"] = static_cast<double>(soup.indices.size() / 3);
}
// Args: cell size in cm, worker threads (0: hardware).
BENCHMARK(BM_HouseFrameBake)
    ->Args({10, 1})
    ->Args({10, 0})
    ->Args({15, 1})
    ->Args({15, 0})
    ->Unit(benchmark::kMillisecond);

void BM_HouseFrameAgents(benchmark::State& state) {
  const test::Soup soup = test::HouseFrameSoup();
  const auto points = test::HouseFramePoints();
  Engine engine;
  engine.AddScene(0, "bench", [](Scene&) {});
  engine.LoadScene(0);
  Scene& scene = *engine.scene();
  scene.system<NavMesh>().Bake(soup.verts, soup.indices);
  std::vector<NavMeshAgent*> agents;
  std::vector<int> target;
  // Agent k starts on point k and heads for point k + 1, so the four begin on different legs of
  // the same loop. The 9 in the wrap must match the size of the points list, here and in the frame
  // step.
  for (int k = 0; k < 4; ++k) {
    Object& o = scene.Create("agent");
    o.transform.localPosition = points[static_cast<size_t>(k)];
    auto& a = o.AddComponent<NavMeshAgent>();
    a.speed = 3.5f;
    a.acceleration = 20.f;
    a.radius = 0.3f;
    a.height = 1.8f;
    agents.push_back(&a);
    target.push_back((k + 1) % 9);
    a.SetDestination(points[static_cast<size_t>(target.back())]);
  }
  int reached = 0;
  auto frame = [&] {
    engine.Frame(1.f / 60.f);
    for (size_t k = 0; k < agents.size(); ++k) {
      const Vec3 p = agents[k]->transform().position();
      const Vec3 t = points[static_cast<size_t>(target[k])];
      // The points lie at y = 0, so the agent's height is dropped before measuring. Within 0.4 of
      // its point an agent is sent on to the next, and after point 8 comes point 0.
      if (glm::distance(Vec3(p.x, 0, p.z), t) <= 0.4f) {
        target[k] = (target[k] + 1) % 9;
        agents[k]->SetDestination(points[static_cast<size_t>(target[k])]);
        ++reached;
      }
    }
  };
  // Ten simulated seconds run untimed, so the timed frames don't include the first start from
  // rest. Points reached here still count in points_reached.
  for (int i = 0; i < 600; ++i) frame();
  for (auto _ : state) frame();
  state.counters["points_reached"] = reached;
}
// The fixed count makes each run cover the same 50 simulated seconds, which keeps points_reached
// comparable between runs.
BENCHMARK(BM_HouseFrameAgents)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A door-sized obstacle switched on or off (the tiles it touches are rebuilt).
void BM_HouseFrameObstacleToggle(benchmark::State& state) {
  const test::Soup soup = test::HouseFrameSoup();
  Engine engine;
  engine.AddScene(0, "bench", [](Scene&) {});
  engine.LoadScene(0);
  Scene& scene = *engine.scene();
  NavMesh& nav = scene.system<NavMesh>();
  nav.Bake(soup.verts, soup.indices);
  Object& door = scene.Create("door");
  // Halfway between the pillars at x = -17.5 and x = -15, in the pillar row at z = 0.
  door.transform.localPosition = {-16.25f, 1, 0};
  auto& ob = door.AddComponent<NavMeshObstacle>();
  ob.size = {1.0f, 2, 0.1f};
  bool on = true;
  for (auto _ : state) {
    // The flag flips first, so the first iteration switches the obstacle off and the next one on.
    // The reported time averages both directions. UpdateObstacles is called directly, which keeps
    // the rest of an engine frame out of it.
    on = !on;
    ob.setEnabled(on);
    nav.UpdateObstacles();
  }
}
BENCHMARK(BM_HouseFrameObstacleToggle)->Unit(benchmark::kMicrosecond);

// One agent chasing a target that circles the hall at 3 m/s: a new destination every frame.
void BM_HouseFrameChase(benchmark::State& state) {
  const test::Soup soup = test::HouseFrameSoup();
  Engine engine;
  engine.AddScene(0, "bench", [](Scene&) {});
  engine.LoadScene(0);
  Scene& scene = *engine.scene();
  scene.system<NavMesh>().Bake(soup.verts, soup.indices);
  Object& o = scene.Create("chaser");
  o.transform.localPosition = {-16.25f, 0, -11.25f};
  auto& a = o.AddComponent<NavMeshAgent>();
  a.speed = 4.f;
  a.acceleration = 20.f;
  a.stoppingDistance = 0.4f;
  float t = 0.f;
  for (auto _ : state) {
    t += 1.f / 60.f;
    // Speed over radius gives the angle rate: 3 / 12 = 0.25 rad/s, a lap in about 25 s, so 3000
    // frames make about two laps. The z radius is 10, so the target slows to 2.5 m/s where it
    // moves along z.
    const float ang = t * 3.f / 12.f;
    a.SetDestination({12.f * std::cos(ang) + 1.25f, 0, 10.f * std::sin(ang) + 1.25f});
    engine.Frame(1.f / 60.f);
  }
  state.counters["left"] = a.remainingDistance();
}
BENCHMARK(BM_HouseFrameChase)->Iterations(3000)->Unit(benchmark::kMicrosecond);

#if LH_BENCH_WITH_PHYSICS
// Loading the house-frame scene from colliders: objects, physics bodies, gathering and bake.
void BM_HouseFrameSceneLoad(benchmark::State& state) {
  Engine engine;
  engine.AddScene(0, "house-frame", [](Scene& s) {
    s.system<NavMesh>();
    auto box = [&s](Vec3 at, Vec3 size) {
      Object& o = s.Create("box");
      o.transform.localPosition = at;
      o.AddComponent<BoxCollider>(size);
      return &o;
    };
    // These boxes repeat the sizes and positions in HouseFrameSoup. Change both together, or the
    // polys counters of the two bakes stop being comparable.
    box({0, -0.1f, 0}, {40, 0.2f, 30});
    box({0, 1.5f, 15.1f}, {40.4f, 3, 0.2f});
    box({0, 1.5f, -15.1f}, {40.4f, 3, 0.2f});
    box({20.1f, 1.5f, 0}, {0.2f, 3, 30});
    box({-20.1f, 1.5f, 0}, {0.2f, 3, 30});
    for (int i = 0; i <= 14; ++i)
      for (int j = 0; j <= 10; ++j) box({test::GridX(i), 1.5f, test::GridZ(j)}, {0.5f, 3, 0.5f});
    for (int i = 0; i <= 13; ++i)
      for (int j = 0; j <= 9; ++j)
        if ((i + 2 * j) % 3 == 0)
          box({test::GridX(i) + 1.25f, 0.3f, test::GridZ(j) + 1.25f}, {0.6f, 0.6f, 0.6f});
    // At z = 0.6 the 0.4 cubes span 0.4 to 0.8, clear of the pillars, which end at 0.25, and the
    // crates, which begin at 0.95.
    for (int k = 0; k < 10; ++k)
      box({-16.f + 3.5f * static_cast<float>(k), 2, 0.6f}, Vec3(0.4f))->AddComponent<Rigidbody>();
  });
  for (auto _ : state) engine.LoadScene(0);
  // Fetched after the loop because the scene exists only once loaded. bake_ms covers the last
  // load's bake, a part of the timed total.
  NavMesh& nav = engine.scene()->system<NavMesh>();
  state.counters["bake_ms"] = nav.lastBakeMs();
  state.counters["polys"] = nav.polyCount();
}
BENCHMARK(BM_HouseFrameSceneLoad)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
