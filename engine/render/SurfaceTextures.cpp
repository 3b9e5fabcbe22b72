/*
 * Computes a material's colour, roughness and normal tile from arithmetic alone, so repeated calls
 * give the same texels. GenerateSurface picks a Generator, samples it at each pixel, stores colour
 * and roughness at once and keeps the heights; a second pass turns differences between
 * neighbouring heights into normals. The generators combine lattice noise, hashes of cell numbers
 * and soft steps. A tile stands for one metre, so cell counts give sizes directly: 8 rows are 12.5
 * cm each.
 */
#include "engine/render/SurfaceTextures.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Math.hpp"

namespace lh {

namespace {

constexpr float kTau = 6.2831853f;

// Xor-shifts and odd multipliers are each reversible in 32 bits, so different inputs never
// collide. Unsigned overflow wraps by definition; 0 maps to 0.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1 instead of
// rounding up to it.
float Hash01(uint32_t x) { return float(Hash(x) >> 8) * (1.f / 16777216.f); }

// Value noise on a grid of cells x cells across the tile, wrapping at its edges, smooth
// between grid points; 0..1.
class Noise {
 public:
  // cells: a power of two.
  Noise(int cells, uint32_t seed) : n_(std::max(cells, 1)), v_(size_t(n_) * size_t(n_)) {
    for (size_t i = 0; i < v_.size(); ++i)
      v_[i] = Hash01(uint32_t(i) * 747796405U + seed * 2891336453U);
  }
  // u, v in tiles (any value: wraps).
  float At(float u, float v) const {
    const float x = u * float(n_), y = v * float(n_);
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    float fx = x - fx0, fy = y - fy0;
    // Easing the fractions gives the noise zero slope at the grid points, so no creases show there
    // in the normal map.
    fx = fx * fx * (3.f - 2.f * fx);
    fy = fy * fy * (3.f - 2.f * fy);
    const int ix = Wrap(int(fx0)), iy = Wrap(int(fy0));
    // The neighbour of the last column or row is the first one, which joins opposite edges of the
    // tile.
    const int jx = ix + 1 == n_ ? 0 : ix + 1, jy = iy + 1 == n_ ? 0 : iy + 1;
    const float a = v_[size_t(iy * n_ + ix)], b = v_[size_t(iy * n_ + jx)];
    const float c = v_[size_t(jy * n_ + ix)], d = v_[size_t(jy * n_ + jx)];
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
  }

 private:
  // The mask works only for a power of two, and it wraps negatives too: with 8 cells, -1 & 7 is 7.
  int Wrap(int i) const { return i & (n_ - 1); }
  int n_;
  std::vector<float> v_;
};

// Sums of octaves: cells, 2 cells, 4 cells..., each half as strong; 0..1.
class Fbm {
 public:
  Fbm(int cells, int octaves, uint32_t seed) {
    // Doubling keeps the cell count a power of two, as Noise requires. Each octave has its own
    // seed so that the layers do not repeat one another's pattern.
    for (int o = 0; o < octaves; ++o) layers_.emplace_back(cells << o, seed + uint32_t(o) * 101U);
  }
  float At(float u, float v) const {
    float sum = 0.f, amp = 1.f, total = 0.f;
    for (const Noise& n : layers_) {
      sum += n.At(u, v) * amp;
      total += amp;
      amp *= 0.5f;
    }
    // Dividing by the summed strengths keeps the result in 0..1; for three octaves the total is 1
    // + 0.5 + 0.25 = 1.75. At least one octave is needed, or this is 0 / 0.
    return sum / total;
  }

 private:
  std::vector<Noise> layers_;
};

// One pixel of a material: height (for the normal map), base colour, roughness.
struct Sample {
  float height = 0.f;
  Vec3 albedo{0.8f};
  float rough = 0.7f;
};

// Soft step from 0 at e0 to 1 at e1. With e0 above e1 it runs the other way: Smooth(0.22, 0.18, d)
// is 1 up to d = 0.18, 0.5 at 0.2 and 0 from 0.22. The two edges must differ, since their
// difference is the divisor.
float Smooth(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}
// Distance to the nearest edge of a cell of a grid with n cells across (0 at an edge, 0.5 in
// the middle), in cell units.
float EdgeDistance(float x, float n) {
  // For example x = 0.2 with n = 4 lies at 0.8 of its cell, so the distance is 0.2.
  const float f = x * n - std::floor(x * n);
  return std::min(f, 1.f - f);
}

// Each generator maps tile coordinates (u, v in 0..1) to a sample; bump is the normal map's
// depth for a height step of 1 across one pixel of a 256 tile.
struct Generator {
  float bump = 1.f;
  virtual ~Generator() = default;
  virtual Sample At(float u, float v) const = 0;
};

struct PlainGen : Generator {
  Sample At(float, float) const override { return {}; }
};

struct PlanksGen : Generator {
  Fbm grain{8, 2, 11}, wear{4, 3, 12};
  PlanksGen() { bump = 1.5f; }
  Sample At(float u, float v) const override {
    const float rows = 8.f;
    const int k = int(std::floor(v * rows));
    const float across = EdgeDistance(v, rows);
    // Boards a metre long, their ends staggered from row to row.
    const float along = EdgeDistance(u + Hash01(uint32_t(k) + 7U), 1.f);
    // Multiplying v by 8 squeezes the noise across the board, which draws the grain out along u.
    // The hashed shift differs from row to row, so the grain does not run on into the next board.
    const float g = grain.At(u + Hash01(uint32_t(k)), v * 8.f);
    const float w = wear.At(u, v);
    const float board = 0.8f + 0.35f * Hash01(uint32_t(k) * 3U + 1U);
    // 1 on the board, 0 in a joint. The distance across is in rows, so 0.06 is 7.5 mm on either
    // side; along the board it is in metres, so 0.004 is 4 mm.
    const float gap = Smooth(0.0f, 0.06f, across) * Smooth(0.0f, 0.004f, along);
    Sample s;
    const float shade = board * (0.8f + 0.35f * g) * (0.9f + 0.2f * w) * (0.35f + 0.65f * gap);
    s.albedo = Vec3(shade * 0.78f);
    s.height = 0.15f * g + 0.85f * gap;
    s.rough = Clamp01(0.75f - 0.3f * w + 0.1f * g);
    return s;
  }
};

struct WoodGen : Generator {
  Fbm grain{8, 3, 21};
  Noise rings{16, 22};
  WoodGen() { bump = 0.6f; }
  Sample At(float u, float v) const override {
    const float g = grain.At(u, v * 8.f);
    // 24 bands cross the tile along v, and the noise displaces them by up to three periods so that
    // they waver.
    const float r = 0.5f + 0.5f * std::sin(kTau * (v * 24.f + 3.f * rings.At(u * 0.5f, v)));
    Sample s;
    s.albedo = Vec3(0.8f * (0.8f + 0.25f * g) * (0.9f + 0.12f * r));
    s.height = 0.3f * g + 0.2f * r;
    s.rough = 0.55f + 0.15f * g;
    return s;
  }
};

struct WallpaperGen : Generator {
  Fbm stains{4, 3, 31};
  WallpaperGen() { bump = 0.4f; }
  Sample At(float u, float v) const override {
    const float stripe = 0.5f + 0.5f * std::cos(kTau * u * 8.f);
    // A small diamond in every other stripe, rows staggered.
    const float cu = u * 8.f, cv = v * 8.f + 0.5f * std::floor(cu);
    // The sum of the two absolute offsets from the cell's centre is constant along a diamond,
    // which gives the motif its shape.
    const float d = std::abs(cu - std::floor(cu) - 0.5f) + std::abs(cv - std::floor(cv) - 0.5f);
    const float motif = 1.f - 0.15f * Smooth(0.22f, 0.18f, d);
    // Strips half a metre wide meet here; 0.004 of a strip is 2 mm. The value is 0 at the joint,
    // which both darkens and lowers it.
    const float seam = Smooth(0.f, 0.004f, EdgeDistance(u, 2.f));
    const float st = stains.At(u, v);
    Sample s;
    const float shade =
        (0.88f + 0.12f * stripe) * motif * (0.8f + 0.25f * st) * (0.8f + 0.2f * seam);
    s.albedo = Vec3(0.8f * shade * 1.02f, 0.8f * shade, 0.8f * shade * 0.95f);
    s.height = 0.2f * motif + 0.8f * seam;
    s.rough = 0.85f;
    return s;
  }
};

struct PlasterGen : Generator {
  Fbm low{4, 3, 41}, fine{64, 1, 42};
  // A crack follows the line where the first noise passes through 0.5. The second masks it: no
  // cracks up to 0.55, full depth from 0.7.
  Noise crack{8, 43}, where{4, 44};
  PlasterGen() { bump = 0.8f; }
  Sample At(float u, float v) const override {
    const float l = low.At(u, v), f = fine.At(u, v);
    // Hairline cracks, here and there.
    const float c =
        Smooth(0.005f, 0.f, std::abs(crack.At(u, v) - 0.5f)) * Smooth(0.55f, 0.7f, where.At(u, v));
    Sample s;
    s.albedo = Vec3(0.8f * (0.86f + 0.2f * l + 0.06f * f) * (1.f - 0.25f * c));
    s.height = 0.5f * l + 0.25f * f - 0.4f * c;
    s.rough = 0.85f + 0.1f * f;
    return s;
  }
};

struct TilesGen : Generator {
  float across;  // tiles per metre
  float grout;   // half width, tile units
  float glaze;   // roughness of a tile
  Fbm dirt{8, 2, 51};
  TilesGen(float n, float g, float r) : across(n), grout(g), glaze(r) { bump = 2.f; }
  Sample At(float u, float v) const override {
    // The nearer of the two edges decides, so the joints run in both directions.
    const float e = std::min(EdgeDistance(u, across), EdgeDistance(v, across));
    const float tile = Smooth(grout, grout + 0.02f, e);
    // 131 exceeds the rows in a tile of texture, so each column and row pair gets its own number
    // and thus its own tint.
    const int id = int(std::floor(u * across)) * 131 + int(std::floor(v * across));
    const float tint = 0.94f + 0.1f * Hash01(uint32_t(id) + 5U);
    const float d = dirt.At(u, v);
    Sample s;
    const float shade = tile * tint + (1.f - tile) * (0.45f + 0.2f * d);
    s.albedo = Vec3(0.8f * shade * (0.95f + 0.08f * d));
    s.height = tile;
    // Only the tile takes the glaze; the grout stays at 0.9 however shiny the tile is.
    s.rough = tile * glaze + (1.f - tile) * 0.9f;
    return s;
  }
};

struct ConcreteGen : Generator {
  Fbm body{8, 3, 61};
  Noise pits{128, 62};
  ConcreteGen() { bump = 1.f; }
  Sample At(float u, float v) const override {
    const float b = body.At(u, v);
    // Only the peaks of the noise, above 0.78, become pits, which keeps them scattered. The grid's
    // cells are about 8 mm wide.
    const float p = Smooth(0.78f, 0.9f, pits.At(u, v));
    Sample s;
    s.albedo = Vec3(0.8f * (0.78f + 0.35f * b) * (1.f - 0.3f * p));
    s.height = 0.4f * b - 0.5f * p;
    s.rough = 0.92f;
    return s;
  }
};

struct BrickGen : Generator {
  Fbm face{16, 2, 71};
  BrickGen() { bump = 2.f; }
  Sample At(float u, float v) const override {
    const float rows = 8.f, cols = 4.f;
    const int row = int(std::floor(v * rows));
    // Odd rows shift by half a brick, 0.5 / 4 = 0.125 m.
    const float uu = u + (row % 2 ? 0.5f / cols : 0.f);
    const float e = std::min(EdgeDistance(v, rows), EdgeDistance(uu, cols) * 0.5f);
    const float brick = Smooth(0.05f, 0.09f, e);
    const int id = row * 17 + int(std::floor(uu * cols));
    const float tint = 0.75f + 0.35f * Hash01(uint32_t(id) + 9U);
    const float f = face.At(u, v);
    Sample s;
    const float shade = brick * tint * (0.85f + 0.25f * f) + (1.f - brick) * 1.15f;
    s.albedo = Vec3(std::min(0.8f * shade, 1.f));
    s.height = brick * (0.8f + 0.2f * f);
    s.rough = 0.9f;
    return s;
  }
};

struct FabricGen : Generator {
  Fbm blotch{4, 2, 81};
  FabricGen() { bump = 1.f; }
  Sample At(float u, float v) const override {
    const float n = 64.f;
    // Half a turn per thread, made positive, gives one rounded hump for each of the 64 threads in
    // either direction.
    const float a = std::abs(std::sin(kTau * 0.5f * u * n)),
                b = std::abs(std::sin(kTau * 0.5f * v * n));
    // Alternating cells like a chessboard show one thread direction or the other on top, which
    // makes a plain weave.
    const bool over = (int(std::floor(u * n)) + int(std::floor(v * n))) % 2 == 0;
    const float h = over ? b : a;
    Sample s;
    s.albedo = Vec3(0.8f * (0.82f + 0.18f * h) * (0.88f + 0.2f * blotch.At(u, v)));
    s.height = h;
    s.rough = 0.95f;
    return s;
  }
};

struct MetalGen : Generator {
  Noise brush{8, 91};
  Noise scratch{16, 92};
  MetalGen() { bump = 0.3f; }
  Sample At(float u, float v) const override {
    // 8 cells along u against 8 x 32 = 256 along v stretch the noise into brush strokes running
    // along u.
    const float b = brush.At(u, v * 32.f);
    const float sc = Smooth(0.01f, 0.f, std::abs(scratch.At(u * 0.5f, v * 2.f) - 0.5f));
    Sample s;
    s.albedo = Vec3(0.8f * (0.9f + 0.15f * b) * (1.f + 0.15f * sc));
    s.height = 0.3f * b - 0.5f * sc;
    s.rough = 0.35f + 0.15f * b - 0.15f * sc;
    return s;
  }
};

struct GlassGen : Generator {
  Fbm smear{4, 2, 101};
  GlassGen() { bump = 0.1f; }
  Sample At(float u, float v) const override {
    Sample s;
    const float m = smear.At(u, v);
    s.albedo = Vec3(0.8f);
    s.height = m;
    // The smears that raise the height also dull the surface, from 0.05 where there are none up to
    // 0.25.
    s.rough = 0.05f + 0.2f * m;
    return s;
  }
};

struct GrassGen : Generator {
  Noise blades{128, 111};
  Fbm patches{4, 3, 112};
  GrassGen() { bump = 1.2f; }
  Sample At(float u, float v) const override {
    const float b = blades.At(u, v), p = patches.At(u, v);
    Sample s;
    const float shade = (0.55f + 0.6f * b) * (0.75f + 0.4f * p);
    // Red grows from 0.9 to 1.1 of the green with the patch noise, so the patches differ in hue as
    // well as brightness.
    s.albedo = Vec3(0.8f * shade * (0.9f + 0.2f * p), 0.8f * shade, 0.8f * shade * 0.85f);
    s.height = b;
    s.rough = 0.9f;
    return s;
  }
};

struct BarkGen : Generator {
  Fbm ridges{8, 3, 121};
  BarkGen() { bump = 3.f; }
  Sample At(float u, float v) const override {
    // Folding the noise about 0.5 makes sharp crests: 0.5 gives 1, 0.25 gives 0.5, and 0 or 1
    // gives 0. The factor 8 on u narrows the ridges across, so they run along v.
    const float r = 1.f - std::abs(2.f * ridges.At(u * 8.f, v) - 1.f);
    Sample s;
    s.albedo = Vec3(0.8f * (0.5f + 0.6f * r));
    s.height = r;
    s.rough = 0.95f;
    return s;
  }
};

struct SkinGen : Generator {
  Fbm tone{8, 2, 131};
  Noise pores{128, 132};
  SkinGen() { bump = 0.3f; }
  Sample At(float u, float v) const override {
    const float t = tone.At(u, v);
    // Pores appear only where the fine noise exceeds 0.8; below that the skin keeps its soft tone.
    const float p = Smooth(0.8f, 0.9f, pores.At(u, v));
    Sample s;
    s.albedo = Vec3(0.8f * (0.88f + 0.2f * t) * (1.f - 0.12f * p));
    s.height = 0.3f * t - 0.5f * p;
    s.rough = 0.6f + 0.1f * t;
    return s;
  }
};

// Never returns null: Plain and any value outside the enum both fall through to PlainGen.
std::unique_ptr<Generator> GeneratorFor(SurfaceMaterial m) {
  switch (m) {
    case SurfaceMaterial::FloorPlanks:
      return std::make_unique<PlanksGen>();
    case SurfaceMaterial::Wood:
      return std::make_unique<WoodGen>();
    case SurfaceMaterial::Wallpaper:
      return std::make_unique<WallpaperGen>();
    case SurfaceMaterial::Plaster:
      return std::make_unique<PlasterGen>();
    case SurfaceMaterial::KitchenTiles:
      return std::make_unique<TilesGen>(4.f, 0.02f, 0.3f);
    case SurfaceMaterial::BathroomTiles:
      return std::make_unique<TilesGen>(8.f, 0.04f, 0.15f);
    case SurfaceMaterial::Concrete:
      return std::make_unique<ConcreteGen>();
    case SurfaceMaterial::Brick:
      return std::make_unique<BrickGen>();
    case SurfaceMaterial::Fabric:
      return std::make_unique<FabricGen>();
    case SurfaceMaterial::Metal:
      return std::make_unique<MetalGen>();
    case SurfaceMaterial::Glass:
      return std::make_unique<GlassGen>();
    case SurfaceMaterial::Grass:
      return std::make_unique<GrassGen>();
    case SurfaceMaterial::Bark:
      return std::make_unique<BarkGen>();
    case SurfaceMaterial::Skin:
      return std::make_unique<SkinGen>();
    case SurfaceMaterial::Plain:
      break;
  }
  return std::make_unique<PlainGen>();
}

// Rounds to nearest, so 0.5 becomes 128; that is the byte a normal component of 0 gets. Clamping
// first stops values outside 0..1 from wrapping.
uint8_t Byte(float x) { return uint8_t(std::lround(Clamp01(x) * 255.f)); }

}  // namespace

SurfaceTexels GenerateSurface(SurfaceMaterial material, int size) {
  size = std::clamp(size, 16, 1024);
  // Finds the largest power of two not above size, so 300 becomes 256. The neighbour lookup below
  // relies on it.
  int pow2 = 16;
  while (pow2 * 2 <= size) pow2 *= 2;
  size = pow2;
  const auto gen = GeneratorFor(material);
  const size_t n = size_t(size) * size_t(size);
  std::vector<float> height(n);
  SurfaceTexels t;
  t.size = size;
  t.albedoRough.resize(n * 4);
  t.normal.resize(n * 4);
  const float inv = 1.f / float(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Sampled at pixel centres, so the first and last pixels are not the same point of the
      // repeating tile.
      const Sample s = gen->At((float(x) + 0.5f) * inv, (float(y) + 0.5f) * inv);
      const size_t i = size_t(y) * size_t(size) + size_t(x);
      // Kept as unclamped floats: some materials go below 0, and bytes would turn gentle slopes
      // into steps.
      height[i] = s.height;
      t.albedoRough[i * 4 + 0] = Byte(s.albedo.x);
      t.albedoRough[i * 4 + 1] = Byte(s.albedo.y);
      t.albedoRough[i * 4 + 2] = Byte(s.albedo.z);
      t.albedoRough[i * 4 + 3] = Byte(s.rough);
    }
  // Normals from the height's slopes, wrapping at the edges like the tile; the depth is kept
  // per metre, so a smaller tile is not bumpier.
  const float k = gen->bump * float(size) / 256.f * 0.5f;
  // Needs a pass of its own, because a pixel at the edge reads heights from the opposite side of
  // the tile.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // With size 256, -1 & 255 is 255 and 256 & 255 is 0.
      const int mask = size - 1;
      auto h = [&](int xx, int yy) {
        return height[size_t(yy & mask) * size_t(size) + size_t(xx & mask)];
      };
      // The neighbours are two pixels apart, hence the 0.5 in k. At size 512 a pixel covers half
      // the distance and the height steps halve, so k doubles to keep the slope.
      const float dx = (h(x + 1, y) - h(x - 1, y)) * k, dy = (h(x, y + 1) - h(x, y - 1)) * k;
      // The z of 1 keeps the length above zero, even on flat ground.
      const Vec3 nrm = Normalized(Vec3(-dx, -dy, 1.f));
      const size_t i = (size_t(y) * size_t(size) + size_t(x)) * 4;
      t.normal[i + 0] = Byte(nrm.x * 0.5f + 0.5f);
      t.normal[i + 1] = Byte(nrm.y * 0.5f + 0.5f);
      t.normal[i + 2] = Byte(nrm.z * 0.5f + 0.5f);
      t.normal[i + 3] = 255;
    }
  return t;
}

}  // namespace lh
