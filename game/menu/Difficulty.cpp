/*
 * Converts both ways with one swap that is its own inverse: 4 becomes 5, and 5 becomes 4 again.
 */
#include "game/menu/Difficulty.hpp"

namespace lh::game {

namespace {
int SwapLastTwo(int v) {
  if (v == 4) return 5;
  if (v == 5) return 4;
  return v;
}
}  // namespace

int DifficultyForDropdownIndex(int index) { return SwapLastTwo(index); }
int DropdownIndexForDifficulty(int stored) { return SwapLastTwo(stored); }

}  // namespace lh::game
