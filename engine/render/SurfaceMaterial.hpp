#pragma once
// What a surface is made of: the renderer draws each with its own generated base colour,
// normal and roughness maps, multiplied by the renderer's colour (so one material serves many
// tints). Plain leaves the colour as it is and the surface smooth.
#include <cstdint>

namespace lh {

enum class SurfaceMaterial : uint8_t {
  Plain,
  FloorPlanks,    // worn boards, 12.5 cm wide, running along the face's first axis
  Wood,           // furniture and doors: fine grain
  Wallpaper,      // faded stripes with a small pattern
  Plaster,        // uneven, with hairline cracks
  KitchenTiles,   // 25 cm tiles, grout lines
  BathroomTiles,  // 12.5 cm tiles, glazed
  Concrete,       // blotches and pits
  Brick,          // 25 x 12.5 cm bricks in running bond
  Fabric,         // woven
  Metal,          // brushed, scratched
  Glass,          // smooth; drawn see-through, after the opaque surfaces
  Grass,          // blades and patches
  Bark,           // ridges running along the face's second axis
  Skin,           // soft, with pores
};
inline constexpr int kSurfaceMaterialCount = 15;

}  // namespace lh
