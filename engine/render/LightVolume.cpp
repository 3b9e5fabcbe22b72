#include "engine/render/LightVolume.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>

#include "engine/render/MeshRenderer.hpp"

namespace lh {

namespace {

constexpr size_t kMaxCells = size_t(1) << 22;
// Obscurance: the share of solid in a box of (2 r + 1) cells round a point; the open floor
// has a little (the floor itself), corners and the space under furniture much more.
constexpr int kAoRadius = 2;
constexpr float kAoOpen = 0.12f;     // share of solid that still reads as open
constexpr float kAoStrength = 2.2f;  // darkening per share of solid above that
constexpr float kAoFloor = 0.3f;     // the darkest corner
// Thin walls (0.2 m in a 0.25 m cell) cover less than a cell: a cell stops light well before
// it is full.
constexpr float kOpacityGain = 2.5f;
constexpr float kLampDiffuse = 1.1f;  // a face's average share of a lamp's light over its angles

// How much of a cell (an axis-aligned box) a shape covers, 0..1.
struct Coverage {
  const LightVolume& grid;
  std::vector<float>& cover;

  // A box whose axes lie along the world's: the overlap of boxes, exactly.
  static bool AxisAligned(const Mat4& m) {
    for (int c = 0; c < 3; ++c) {
      int big = 0;
      for (int r = 0; r < 3; ++r) big += std::fabs(m[c][r]) > 1e-4f * glm::length(Vec3(m[c]));
      if (big != 1) return false;
    }
    return true;
  }
  static bool Inside(PrimitiveType shape, Vec3 p, float planeHalf) {
    switch (shape) {
      case PrimitiveType::Box:
        return std::fabs(p.x) <= 0.5f && std::fabs(p.y) <= 0.5f && std::fabs(p.z) <= 0.5f;
      case PrimitiveType::Sphere:
        return glm::dot(p, p) <= 0.25f;
      case PrimitiveType::Cylinder:
        return p.x * p.x + p.z * p.z <= 0.25f && std::fabs(p.y) <= 1.f;
      case PrimitiveType::Capsule: {
        const Vec3 axis(0.f, Clamp(p.y, -0.5f, 0.5f), 0.f);
        return glm::dot(p - axis, p - axis) <= 0.25f;
      }
      case PrimitiveType::Plane:
        return std::fabs(p.x) <= 5.f && std::fabs(p.z) <= 5.f && p.y <= 0.f && p.y >= -planeHalf;
    }
    return false;
  }
  void Add(const LightVolume::Occluder& o) {
    const float cell = grid.cellSize();
    const Bounds b = TransformBounds(o.localToWorld, Mesh::Primitive(o.shape).bounds);
    int lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::max(0, int(std::floor((b.min()[a] - grid.origin()[a]) / cell)));
      hi[a] = std::min(grid.dim(a) - 1, int(std::floor((b.max()[a] - grid.origin()[a]) / cell)));
      if (lo[a] > hi[a]) return;
    }
    const bool exact = o.shape == PrimitiveType::Box && AxisAligned(o.localToWorld);
    const Mat4 toLocal = glm::inverse(o.localToWorld);
    // A plane has no thickness: it blocks as a slab one cell deep under its face.
    const float planeHalf = cell / std::max(glm::length(Vec3(o.localToWorld[1])), 1e-6f);
    for (int k = lo[2]; k <= hi[2]; ++k)
      for (int j = lo[1]; j <= hi[1]; ++j)
        for (int i = lo[0]; i <= hi[0]; ++i) {
          const Vec3 cmin = grid.origin() + Vec3(float(i), float(j), float(k)) * cell;
          float share = 0.f;
          if (exact) {
            share = 1.f;
            for (int a = 0; a < 3; ++a)
              share *= std::max(0.f, std::min(cmin[a] + cell, b.max()[a]) -
                                         std::max(cmin[a], b.min()[a])) /
                       cell;
          } else {
            int in = 0;
            for (int s = 0; s < 27; ++s) {
              const Vec3 at =
                  cmin + Vec3(float(s % 3) + 0.5f, float(s / 3 % 3) + 0.5f, float(s / 9) + 0.5f) *
                             (cell / 3.f);
              in += Inside(o.shape, Vec3(toLocal * Vec4(at, 1.f)), planeHalf);
            }
            share = float(in) / 27.f;
          }
          float& c = cover[size_t((k * grid.dim(1) + j) * grid.dim(0) + i)];
          c = std::min(1.f, c + share);
        }
  }
};

// Runs work(i) for i in 0..n-1 on up to four threads (in this one where none can start: the
// web build has none); each i must touch its own data.
template <class F>
void ParallelFor(int n, F&& work) {
  const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(4, n));
  auto share = [&](int w) {
    for (int i = w; i < n; i += threads) work(i);
  };
  std::vector<std::thread> workers;
  for (int w = 1; w < threads; ++w) {
    try {
      workers.emplace_back(share, w);
    } catch (const std::system_error&) {
      share(w);
    }
  }
  share(0);
  for (auto& t : workers) t.join();
}

// A running box sum of width 2 r + 1 along one axis of the grid, averaged.
void BoxBlur(std::vector<float>& v, const int dims[3], int axis, int r) {
  const int n = dims[axis];
  const int stride = axis == 0 ? 1 : axis == 1 ? dims[0] : dims[0] * dims[1];
  const int a1 = axis == 0 ? 1 : 0, a2 = axis == 2 ? 1 : 2;
  const int strides[3] = {1, dims[0], dims[0] * dims[1]};
  std::vector<float> line(static_cast<size_t>(n));
  for (int u = 0; u < dims[a1]; ++u)
    for (int w = 0; w < dims[a2]; ++w) {
      const size_t base = size_t(u * strides[a1] + w * strides[a2]);
      for (int t = 0; t < n; ++t) line[size_t(t)] = v[base + size_t(t * stride)];
      float sum = 0.f;
      for (int t = -r; t <= r; ++t) sum += t >= 0 && t < n ? line[size_t(t)] : 0.f;
      for (int t = 0; t < n; ++t) {
        v[base + size_t(t * stride)] = sum / float(2 * r + 1);
        const int out = t - r, in = t + r + 1;
        if (out >= 0) sum -= line[size_t(out)];
        if (in < n) sum += line[size_t(in)];
      }
    }
}

}  // namespace

bool LightVolume::Bake(const Input& in, std::string* error) {
  const auto start = std::chrono::steady_clock::now();
  auto fail = [&](const std::string& why) {
    *this = LightVolume{};
    if (error) *error = "LightVolume::Bake: " + why;
    return false;
  };
  if (!(in.cellSize >= 0.05f && in.cellSize <= 2.f)) return fail("cell size outside 0.05..2 m");
  if (in.lamps.size() > 256) return fail("more than 256 lamps");
  size_t cells = 1;
  int dims[3];
  for (int a = 0; a < 3; ++a) {
    if (!(in.bounds.size[a] >= in.cellSize)) return fail("bounds smaller than one cell");
    dims[a] = int(std::ceil(in.bounds.size[a] / in.cellSize));
    cells *= size_t(dims[a]);
    if (cells > kMaxCells) return fail("more than 4M cells (a larger cell size covers it)");
  }
  *this = LightVolume{};
  // Unique in the process: a volume baked later in the same place is not taken for this one.
  static std::atomic<unsigned> bakes{0};
  version_ = ++bakes;
  origin_ = in.bounds.min();
  cell_ = in.cellSize;
  std::copy(dims, dims + 3, dims_);
  cells_ = cells;

  // 1. How much of each cell the still shapes fill.
  std::vector<float> cover(cells, 0.f);
  Coverage fill{*this, cover};
  for (const Occluder& o : in.occluders) fill.Add(o);
  std::vector<float> opacity(cells);
  for (size_t c = 0; c < cells; ++c) opacity[c] = std::min(1.f, cover[c] * kOpacityGain);

  // 2. Ambient occlusion from the solid round each cell.
  std::vector<float> ao = cover;
  for (int a = 0; a < 3; ++a) BoxBlur(ao, dims_, a, kAoRadius);
  for (float& v : ao) v = Clamp(1.f - kAoStrength * std::max(v - kAoOpen, 0.f), kAoFloor, 1.f);

  // 3. Light from far away (the moon, the open sky from five directions).
  const float d = 0.70710678f;
  const bool moonlit = in.hasMoon && glm::length(in.moonDirection) > 1e-6f;
  const Vec3 toward[] = {moonlit ? -Normalized(in.moonDirection) : kUp,
                         kUp,
                         {d, d, 0.f},
                         {-d, d, 0.f},
                         {0.f, d, d},
                         {0.f, d, -d}};
  std::vector<float> seen[6];
  ParallelFor(6, [&](int w) { Reach(toward[w], opacity, seen[w]); });
  std::vector<float> moon = moonlit ? std::move(seen[0]) : std::vector<float>(cells, 1.f);
  std::vector<float> sky(cells, 0.f);
  for (int w = 1; w < 6; ++w)
    for (size_t i = 0; i < cells; ++i) sky[i] += seen[w][i] / 5.f;
  // Open sky reads as outdoors; a window's glimpse of it does not.
  for (float& v : sky) v = Clamp01((v - 0.3f) / 0.35f);

  // 4. The lamps.
  std::vector<Vec3> lamp = LampLight(in.lamps, opacity);

  // 5. Packed as the renderer's textures hold it.
  lampAo_.resize(cells * 4);
  moonSky_.resize(cells * 2);
  auto byte = [](float v) { return uint8_t(std::min(std::max(v, 0.f), 1.f) * 255.f + 0.5f); };
  for (size_t i = 0; i < cells; ++i) {
    for (int ch = 0; ch < 3; ++ch) lampAo_[i * 4 + size_t(ch)] = byte(lamp[i][ch] / kLampScale);
    lampAo_[i * 4 + 3] = byte(ao[i]);
    moonSky_[i * 2] = byte(moon[i]);
    moonSky_[i * 2 + 1] = byte(sky[i]);
  }
  bakeMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return true;
}

// What reaches each cell from far away along toward (the way to the light) through the cells
// before it, slice by slice along the direction's main axis.
void LightVolume::Reach(Vec3 toward, const std::vector<float>& opacity,
                        std::vector<float>& got) const {
  int a = 0;
  for (int k = 1; k < 3; ++k)
    if (std::fabs(toward[k]) > std::fabs(toward[a])) a = k;
  const Vec3 step = toward / std::fabs(toward[a]);  // one cell along a
  const int b = (a + 1) % 3, c = (a + 2) % 3;
  const int dir = toward[a] > 0.f ? 1 : -1;
  const size_t stride[3] = {1, size_t(dims_[0]), size_t(dims_[0]) * size_t(dims_[1])};
  const size_t sa = stride[a], sb = stride[b], sc = stride[c];
  const int nb = dims_[b], nc = dims_[c];
  // The ray into a cell of a slice comes from this point of the slice before.
  const float fb = step[b], fc = step[c];
  const int ob = int(std::floor(fb)), oc = int(std::floor(fc));
  const float tb = fb - float(ob), tc = fc - float(oc);
  got.assign(cells_, 1.f);
  std::vector<float> passed(cells_, 1.f);
  const int first = dir > 0 ? dims_[a] - 1 : 0;
  for (int sl = first; sl >= 0 && sl < dims_[a]; sl -= dir) {
    const int up = sl + dir;
    const bool open = up < 0 || up >= dims_[a];
    for (int ic = 0; ic < nc; ++ic)
      for (int ib = 0; ib < nb; ++ib) {
        float t = 1.f;
        if (!open) {
          // What left the upstream slice, blended at the point the ray came from.
          auto at = [&](int xb, int xc) {
            if (xb < 0 || xb >= nb || xc < 0 || xc >= nc) return 1.f;
            return passed[size_t(up) * sa + size_t(xb) * sb + size_t(xc) * sc];
          };
          const int b0 = ib + ob, c0 = ic + oc;
          t = (at(b0, c0) * (1.f - tb) + at(b0 + 1, c0) * tb) * (1.f - tc) +
              (at(b0, c0 + 1) * (1.f - tb) + at(b0 + 1, c0 + 1) * tb) * tc;
        }
        const size_t i = size_t(sl) * sa + size_t(ib) * sb + size_t(ic) * sc;
        got[i] = t;
        passed[i] = t * (1.f - opacity[i]);
      }
  }
}

// Each cell in a lamp's reach gets its light, less what the cells on the straight line to the
// lamp stop.
std::vector<Vec3> LightVolume::LampLight(const std::vector<Lamp>& lamps,
                                         const std::vector<float>& opacity) const {
  std::vector<Vec3> lamp(cells_, Vec3(0.f));
  // Side by side a slice of cells each: no two share a cell.
  ParallelFor(dims_[2], [&](int k) {
    for (const Lamp& L : lamps) {
      if (!(L.range > 0.f) ||
          std::fabs(origin_.z + (float(k) + 0.5f) * cell_ - L.position.z) >= L.range)
        continue;
      int lo[2], hi[2];
      for (int a = 0; a < 2; ++a) {
        lo[a] = std::max(0, int(std::floor((L.position[a] - L.range - origin_[a]) / cell_)));
        hi[a] =
            std::min(dims_[a] - 1, int(std::floor((L.position[a] + L.range - origin_[a]) / cell_)));
      }
      const float r2 = L.range * L.range;
      for (int j = lo[1]; j <= hi[1]; ++j)
        for (int i = lo[0]; i <= hi[0]; ++i) {
          const Vec3 p = origin_ + (Vec3(float(i), float(j), float(k)) + 0.5f) * cell_;
          const Vec3 to = L.position - p;
          const float d2 = glm::dot(to, to);
          if (d2 >= r2) continue;
          const float fall = (1.f - d2 / r2) * (1.f - d2 / r2);
          // Marched a cell at a time, from the next cell to the one before the lamp's.
          const float dist = std::sqrt(d2);
          const Vec3 dirn = dist > 1e-6f ? to / dist : Vec3(0.f);
          float t = 1.f;
          for (float s = cell_; s < dist - cell_ * 0.75f && t > 0.01f; s += cell_) {
            const Vec3 q = (p + dirn * s - origin_) / cell_;
            const int qi = std::clamp(int(q.x), 0, dims_[0] - 1);
            const int qj = std::clamp(int(q.y), 0, dims_[1] - 1);
            const int qk = std::clamp(int(q.z), 0, dims_[2] - 1);
            t *= 1.f - opacity[size_t(Index(qi, qj, qk))];
          }
          lamp[size_t(Index(i, j, k))] += L.color * (fall * t * kLampDiffuse);
        }
    }
  });
  return lamp;
}

float LightVolume::MostMoonOrSky(const Bounds& box) const {
  if (empty()) return 1.f;
  // A surface reads a cell off itself, blended with the cells round that point.
  int lo[3], hi[3];
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::max(0, int(std::floor((box.min()[a] - origin_[a]) / cell_)) - 2);
    hi[a] = std::min(dims_[a] - 1, int(std::floor((box.max()[a] - origin_[a]) / cell_)) + 2);
    if (lo[a] > hi[a]) return 1.f;  // outside the grid: read at its edge
  }
  int most = 0;
  for (int k = lo[2]; k <= hi[2]; ++k)
    for (int j = lo[1]; j <= hi[1]; ++j)
      for (int i = lo[0]; i <= hi[0]; ++i) {
        const size_t c = size_t(Index(i, j, k)) * 2;
        most = std::max({most, int(moonSky_[c]), int(moonSky_[c + 1])});
      }
  return float(most) / 255.f;
}

LightVolume::Sample LightVolume::At(Vec3 point, Vec3 normal) const {
  Sample s;
  if (empty()) return s;
  const float len = glm::length(normal);
  const Vec3 q = point + (len > 1e-6f ? normal / len : Vec3(0.f)) * cell_;
  const Vec3 f = (q - origin_) / cell_ - 0.5f;
  int lo[3];
  float t[3];
  for (int a = 0; a < 3; ++a) {
    const float c = Clamp(f[a], 0.f, float(dims_[a] - 1));
    lo[a] = std::min(int(c), std::max(dims_[a] - 2, 0));
    t[a] = dims_[a] > 1 ? c - float(lo[a]) : 0.f;
  }
  float acc[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    int p[3];
    float w = 1.f;
    for (int a = 0; a < 3; ++a) {
      const int up = (corner >> a) & 1;
      p[a] = std::min(lo[a] + up, dims_[a] - 1);
      w *= up ? t[a] : 1.f - t[a];
    }
    const size_t i = size_t(Index(p[0], p[1], p[2]));
    for (int ch = 0; ch < 4; ++ch) acc[ch] += w * float(lampAo_[i * 4 + size_t(ch)]) / 255.f;
    acc[4] += w * float(moonSky_[i * 2]) / 255.f;
    acc[5] += w * float(moonSky_[i * 2 + 1]) / 255.f;
  }
  s.lamp = Vec3(acc[0], acc[1], acc[2]) * kLampScale;
  s.ao = acc[3];
  s.moon = acc[4];
  s.sky = acc[5];
  return s;
}

}  // namespace lh
