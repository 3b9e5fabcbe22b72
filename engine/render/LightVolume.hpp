#pragma once
// Light baked once over the parts of a scene that never move, on a grid of cells (a coarse
// volume the renderer samples per pixel from 3D textures):
//   ao    ambient occlusion: 1 in the open, less in corners, under tables, along skirting
//   lamp  the still lamps' light (RGB), stopped by the walls and furniture between
//   moon  how much of the directional light (the moon) reaches a point: 1 under the open sky,
//         0 indoors except where it falls in through a window
//   sky   how much of the open sky a point sees: 1 in the open, 0 indoors (the renderer
//         lays outdoor fog and night air only where this is high)
// Building it is CPU work with no GL: usable headless (tests, tools).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Mesh.hpp"

namespace lh {

class LightVolume {
 public:
  // A shape that blocks light: one of the primitive meshes under a transform (scale included).
  struct Occluder {
    PrimitiveType shape = PrimitiveType::Box;
    Mat4 localToWorld{1.f};
  };
  // A still point light: position in metres, colour times intensity (RGB, 0..8), range in
  // metres (> 0; its light fades to nothing there, as a point light does).
  struct Lamp {
    Vec3 position{0.f};
    Vec3 color{1.f};
    float range = 5.f;
  };
  struct Input {
    Bounds bounds;           // the world box the grid covers, each side >= one cell
    float cellSize = 0.25f;  // metres, 0.05..2; at most 4M cells in all
    std::vector<Occluder> occluders;
    std::vector<Lamp> lamps;  // at most 256
    bool hasMoon = false;
    Vec3 moonDirection{0.f, -1.f, 0.f};  // the way the moonlight travels (normalised here)
  };
  struct Sample {
    Vec3 lamp{0.f};
    float ao = 1.f, moon = 1.f, sky = 1.f;
  };

  // Builds the grid. False (and error says why) for bad input: the grid is then empty and
  // Sample answers the unlit defaults (ao, moon and sky 1, no lamp light).
  bool Bake(const Input& input, std::string* error = nullptr);
  bool empty() const { return cells_ == 0; }

  // The light at a point on a surface with this (outward) normal, read as the renderer reads
  // it: one cell off the surface (so never from inside the surface's own solid), blended
  // between the nearest cells.
  Sample At(Vec3 point, Vec3 normal) const;

  // The most moon or open sky (0..1) any reading of a surface inside this box can get: 0
  // where the renderer may skip reading them.
  float MostMoonOrSky(const Bounds& box) const;

  // Grid layout: cell (i, j, k) is centred at origin + (i + 0.5, j + 0.5, k + 0.5) * cellSize.
  Vec3 origin() const { return origin_; }
  float cellSize() const { return cell_; }
  int dim(int axis) const { return dims_[axis]; }
  // Per cell, x fastest then y then z: lamp RGB (0..255 for 0..kLampScale) and ao; moon and
  // sky (0..255 for 0..1).
  const std::vector<uint8_t>& lampAo() const { return lampAo_; }
  const std::vector<uint8_t>& moonSky() const { return moonSky_; }
  // Different for every bake in the process, so a renderer knows when to upload it again.
  unsigned version() const { return version_; }
  double bakeMs() const { return bakeMs_; }

  static constexpr float kLampScale = 2.f;  // lamp light stored up to this brightness

 private:
  int Index(int i, int j, int k) const { return (k * dims_[1] + j) * dims_[0] + i; }
  // Bake's steps after the cells' opacity (0..1 each) is known.
  void Reach(Vec3 toward, const std::vector<float>& opacity, std::vector<float>& got) const;
  std::vector<Vec3> LampLight(const std::vector<Lamp>& lamps,
                              const std::vector<float>& opacity) const;

  Vec3 origin_{0.f};
  float cell_ = 1.f;
  int dims_[3] = {0, 0, 0};
  size_t cells_ = 0;
  std::vector<uint8_t> lampAo_, moonSky_;
  unsigned version_ = 0;
  double bakeMs_ = 0;
};

}  // namespace lh
