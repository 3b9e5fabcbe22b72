#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/SurfaceTextures.hpp"

namespace lh {
namespace {

struct Stats {
  double mean = 0, spread = 0;  // of the base colour's brightness, 0..1
};

Stats BrightnessOf(const SurfaceTexels& t) {
  Stats s;
  const size_t n = size_t(t.size) * size_t(t.size);
  double sum = 0, sum2 = 0;
  for (size_t i = 0; i < n; ++i) {
    const double l = (t.albedoRough[i * 4] + t.albedoRough[i * 4 + 1] + t.albedoRough[i * 4 + 2]) /
                     (3.0 * 255.0);
    sum += l;
    sum2 += l * l;
  }
  s.mean = sum / double(n);
  s.spread = std::sqrt(std::max(0.0, sum2 / double(n) - s.mean * s.mean));
  return s;
}

// Mean colour step between neighbouring columns: over the whole tile, at its middle (where a
// pattern repeating twice or more per tile meets itself as at the wrap) and across the wrap.
void Steps(const std::vector<uint8_t>& px, int size, double& inside, double& middle, double& wrap) {
  double in = 0, mid = 0, across = 0;
  for (int y = 0; y < size; ++y) {
    const uint8_t* row = &px[size_t(y) * size_t(size) * 4];
    for (int x = 0; x + 1 < size; ++x) in += std::abs(row[x * 4] - row[(x + 1) * 4]);
    mid += std::abs(row[(size / 2 - 1) * 4] - row[size / 2 * 4]);
    across += std::abs(row[(size - 1) * 4] - row[0]);
  }
  inside = in / double(size * (size - 1));
  middle = mid / double(size);
  wrap = across / double(size);
}

TEST(SurfaceTextures, EveryMaterialTilesKeepsTheColourAndBendsNormalsOutward) {
  std::set<std::vector<uint8_t>> seen;
  for (int m = 0; m < kSurfaceMaterialCount; ++m) {
    SCOPED_TRACE("material " + std::to_string(m));
    const SurfaceTexels t = GenerateSurface(static_cast<SurfaceMaterial>(m), 128);
    ASSERT_EQ(t.size, 128);
    ASSERT_EQ(t.albedoRough.size(), 128u * 128u * 4u);
    ASSERT_EQ(t.normal.size(), t.albedoRough.size());
    // The renderer's colour survives on average: base colour about 0.8 (x 1.25 when drawn).
    const Stats b = BrightnessOf(t);
    EXPECT_GT(b.mean, 0.5);
    EXPECT_LT(b.mean, 0.95);
    if (m != int(SurfaceMaterial::Plain) && m != int(SurfaceMaterial::Glass)) {
      EXPECT_GT(b.spread, 0.015) << "no pattern";
    }
    // No seam where the tile repeats: the step across the wrap is like a step inside.
    for (const auto* px : {&t.albedoRough, &t.normal}) {
      double inside = 0, middle = 0, wrap = 0;
      Steps(*px, t.size, inside, middle, wrap);
      EXPECT_LT(wrap, std::max(inside, middle) * 3.0 + 2.0);
    }
    // Normals: unit length, facing out of the surface.
    for (size_t i = 0; i < t.normal.size(); i += 4) {
      const float x = t.normal[i] / 127.5f - 1.f, y = t.normal[i + 1] / 127.5f - 1.f,
                  z = t.normal[i + 2] / 127.5f - 1.f;
      ASSERT_NEAR(x * x + y * y + z * z, 1.f, 0.05f) << i;
      ASSERT_GT(z, 0.2f) << i;
    }
    EXPECT_TRUE(seen.insert(t.albedoRough).second) << "the same as another material";
  }
}

TEST(SurfaceTextures, SizesRoundDownToAPowerOfTwoWithinLimits) {
  struct Case {
    int asked, got;
  } cases[] = {{256, 256}, {300, 256}, {1, 16}, {5000, 1024}};
  for (const Case& c : cases)
    EXPECT_EQ(GenerateSurface(SurfaceMaterial::Brick, c.asked).size, c.got) << c.asked;
}

}  // namespace
}  // namespace lh
