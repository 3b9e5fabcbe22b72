#pragma once
// The generated textures of the surface materials (no image files): square, tiling seamlessly,
// one tile covering one metre of surface. Usable headless (tests, a cache on disk).
#include <cstdint>
#include <vector>

#include "engine/render/SurfaceMaterial.hpp"

namespace lh {

struct SurfaceTexels {
  int size = 0;  // pixels on a side
  // RGBA8 rows, size x size each. albedoRough: base colour (about 0.8 on average, multiplied
  // by the renderer's colour and 1.25 when drawn) and roughness 0..1 in alpha. normal:
  // tangent-space normal, xyz mapped from -1..1 to 0..255 (x along u, y along v), alpha 255.
  std::vector<uint8_t> albedoRough;
  std::vector<uint8_t> normal;
};

// size: a power of two, 16..1024 (others are rounded down to one, and clamped).
SurfaceTexels GenerateSurface(SurfaceMaterial material, int size);

}  // namespace lh
