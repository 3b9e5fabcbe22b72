#pragma once
// The static part of the "house-frame" workload as boxes: floor 40 x 30, four walls, 165
// pillars, 47 crates; and its nine agent points.
#include <vector>

#include "tests/engine/nav/NavFixture.hpp"

namespace lh::test {

inline float GridX(int i) { return -17.5f + 2.5f * static_cast<float>(i); }
inline float GridZ(int j) { return -12.5f + 2.5f * static_cast<float>(j); }

inline Soup HouseFrameSoup() {
  Soup s;
  s.Box({0, -0.1f, 0}, {40, 0.2f, 30});
  s.Box({0, 1.5f, 15.1f}, {40.4f, 3, 0.2f});
  s.Box({0, 1.5f, -15.1f}, {40.4f, 3, 0.2f});
  s.Box({20.1f, 1.5f, 0}, {0.2f, 3, 30});
  s.Box({-20.1f, 1.5f, 0}, {0.2f, 3, 30});
  for (int i = 0; i <= 14; ++i)
    for (int j = 0; j <= 10; ++j) s.Box({GridX(i), 1.5f, GridZ(j)}, {0.5f, 3, 0.5f});
  for (int i = 0; i <= 13; ++i)
    for (int j = 0; j <= 9; ++j)
      if ((i + 2 * j) % 3 == 0)
        s.Box({GridX(i) + 1.25f, 0.3f, GridZ(j) + 1.25f}, {0.6f, 0.6f, 0.6f});
  return s;
}

inline std::vector<Vec3> HouseFramePoints() {
  const int ij[9][2] = {{0, 1}, {7, 0}, {13, 2}, {1, 5}, {7, 5}, {12, 5}, {0, 8}, {7, 8}, {13, 9}};
  std::vector<Vec3> pts;
  for (auto& p : ij) pts.push_back({GridX(p[0]) + 1.25f, 0, GridZ(p[1]) + 1.25f});
  return pts;
}

}  // namespace lh::test
