/*
 * Generates the workload's geometry, patrol points, rays and timing summary from fixed formulas,
 * with no random input or stored state. Both benchmark sides call these functions, so they build
 * the same world and cast the same rays. Pillars stand on a 2.5 m grid, and low crates and patrol
 * points sit at the centres of its cells.
 */
#include "bench/house/HouseFrameWorld.hpp"

#include <algorithm>
#include <cmath>

namespace lh::bench {

namespace {
float GridX(int i) { return -17.5f + 2.5f * static_cast<float>(i); }
float GridZ(int j) { return -12.5f + 2.5f * static_cast<float>(j); }
}  // namespace

std::vector<BoxSpec> StaticBoxes() {
  std::vector<BoxSpec> b;
  b.push_back({{0, -0.1f, 0}, {40, 0.2f, 30}});
  b.push_back({{0, 1.5f, 15.1f}, {40.4f, 3, 0.2f}});
  b.push_back({{0, 1.5f, -15.1f}, {40.4f, 3, 0.2f}});
  b.push_back({{20.1f, 1.5f, 0}, {0.2f, 3, 30}});
  b.push_back({{-20.1f, 1.5f, 0}, {0.2f, 3, 30}});
  for (int i = 0; i <= 14; ++i)
    for (int j = 0; j <= 10; ++j) b.push_back({{GridX(i), 1.5f, GridZ(j)}, {0.5f, 3, 0.5f}});
  // Puts a crate in every third cell along a row, shifted from row to row: cell (1, 1) gives 3 and
  // gets one, cell (0, 1) gives 2 and stays free.
  for (int i = 0; i <= 13; ++i)
    for (int j = 0; j <= 9; ++j)
      if ((i + 2 * j) % 3 == 0)
        b.push_back({{GridX(i) + 1.25f, 0.3f, GridZ(j) + 1.25f}, {0.6f, 0.6f, 0.6f}});
  return b;
}

std::vector<Vec3> DynamicBoxStarts() {
  std::vector<Vec3> p;
  for (int k = 0; k < 10; ++k) p.push_back({-16.f + 3.5f * static_cast<float>(k), 2.f, 0.6f});
  return p;
}

std::vector<Vec3> AgentPoints() {
  // Each of these cells fails the crate test above, so no patrol point lies inside a crate; (7, 5)
  // gives 17, remainder 2.
  const int ij[9][2] = {{0, 1}, {7, 0}, {13, 2}, {1, 5}, {7, 5}, {12, 5}, {0, 8}, {7, 8}, {13, 9}};
  std::vector<Vec3> p;
  for (auto& c : ij) p.push_back({GridX(c[0]) + 1.25f, 0.f, GridZ(c[1]) + 1.25f});
  return p;
}

Vec3 RayOrigin() { return {0.f, 1.6f, 1.25f}; }

Vec3 RayDirection(int frame, int r) {
  // Rays step on by 1/97 of a turn across frames: frame 8, ray 1 is step 97 and repeats frame 0,
  // ray 0.
  const double a = 2.0 * 3.14159265358979323846 * (12.0 * frame + r) / 97.0;
  return {static_cast<float>(std::cos(a)), 0.f, static_cast<float>(std::sin(a))};
}

float RayLength(int r) { return r < 8 ? 3.f : 30.f; }

FrameStats Stats(std::vector<double> us) {
  FrameStats s;
  if (us.empty()) return s;
  std::sort(us.begin(), us.end());
  s.median = us[us.size() / 2];
  // For 3000 samples this is index 2970; the clamp keeps it inside the list.
  s.p99 = us[std::min(us.size() - 1, static_cast<size_t>(us.size() * 0.99))];
  return s;
}

}  // namespace lh::bench
