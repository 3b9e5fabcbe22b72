#pragma once
// The six difficulty levels as stored under SettingsKeys::Difficulty, and the order the
// difficulty dropdown lists them in (Nightmare before Practice, so the last two swap).
namespace lh::game {

enum class Difficulty : int {
  Easy = 0,
  Normal = 1,
  Hard = 2,
  Extreme = 3,
  Practice = 4,
  Nightmare = 5,
};

// Stored value for a dropdown index: 4 gives 5 (Nightmare), 5 gives 4 (Practice), every other
// index is its own value.
int DifficultyForDropdownIndex(int index);
// Dropdown index showing a stored value (the same swap).
int DropdownIndexForDifficulty(int stored);

}  // namespace lh::game
