#pragma once
// Box levels baked straight from triangles, in a headless engine stepped at 1/60 s.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"

namespace lh::test {

// A triangle soup of solid boxes (outward faces).
struct Soup {
  std::vector<Vec3> verts;
  std::vector<int> indices;

  void Box(Vec3 center, Vec3 size) {
    const Vec3 lo = center - size * 0.5f, d = size;
    Face({lo.x, lo.y + d.y, lo.z}, {0, 0, d.z}, {d.x, 0, 0});  // +y
    Face(lo, {d.x, 0, 0}, {0, 0, d.z});                        // -y
    Face({lo.x + d.x, lo.y, lo.z}, {0, d.y, 0}, {0, 0, d.z});  // +x
    Face(lo, {0, 0, d.z}, {0, d.y, 0});                        // -x
    Face({lo.x, lo.y, lo.z + d.z}, {d.x, 0, 0}, {0, d.y, 0});  // +z
    Face(lo, {0, d.y, 0}, {d.x, 0, 0});                        // -z
  }
  // Floor slab with its top at y = 0.
  void Floor(Vec3 center, float sx, float sz) { Box(center + Vec3(0, -0.1f, 0), {sx, 0.2f, sz}); }

 private:
  // Quad p, p+u, p+u+v, p+v; faces along cross(u, v).
  void Face(Vec3 p, Vec3 u, Vec3 v) {
    const int b = static_cast<int>(verts.size());
    verts.insert(verts.end(), {p, p + u, p + u + v, p + v});
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
};

class NavFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddScene(0, "nav", [](Scene&) {});
    engine.LoadScene(0);
  }
  Scene& scene() { return *engine.scene(); }
  NavMesh& nav() { return scene().system<NavMesh>(); }
  void Bake(const Soup& soup) { ASSERT_TRUE(nav().Bake(soup.verts, soup.indices)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  NavMeshAgent& Agent(Vec3 at, float speed = 3.5f, float stopping = 0.f) {
    Object& o = scene().Create("Agent");
    o.transform.localPosition = at;
    auto& a = o.AddComponent<NavMeshAgent>();
    a.speed = speed;
    a.acceleration = 20.f;
    a.stoppingDistance = stopping;
    return a;
  }
  // Steps until the agent has arrived (path left within its stopping distance), at most
  // maxFrames; returns the frames taken or -1.
  int WalkUntilArrived(NavMeshAgent& a, int maxFrames) {
    for (int f = 1; f <= maxFrames; ++f) {
      Frames(1);
      if (a.hasPath() && a.remainingDistance() <= a.stoppingDistance + 0.01f) return f;
    }
    return -1;
  }
  Engine engine{3};
};

}  // namespace lh::test
