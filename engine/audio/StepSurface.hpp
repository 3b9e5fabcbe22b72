#pragma once
// What a floor sounds like underfoot: each kind has its own footfalls (Synth::Step).
#include <string_view>

namespace lh {

enum class StepSurface {
  Wood,      // boards: a hollow knock
  Tile,      // kitchen and bathroom tiles: a hard click
  Concrete,  // basement and garage: a dull, gritty thud
  Grass,     // the lawn: a rustle
};
inline constexpr int kStepSurfaceCount = 4;

// "wood", "tile", "concrete", "grass".
inline std::string_view StepSurfaceName(StepSurface s) {
  switch (s) {
    case StepSurface::Tile:
      return "tile";
    case StepSurface::Concrete:
      return "concrete";
    case StepSurface::Grass:
      return "grass";
    case StepSurface::Wood:
      break;
  }
  return "wood";
}

}  // namespace lh
