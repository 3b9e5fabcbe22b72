// The key names a scenario may use are exactly what the window reports for the keyboard.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"

namespace lh {
namespace {

TEST(KeyNamesTest, EveryKeyTheWindowReportsIsAKeyName) {
  int named = 0;
  // Every key by its position (the name a key without a character has on any layout), then
  // every character key of a US layout; the window lower-cases SDL's name of what it reports.
  std::vector<SDL_Keycode> keys;
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) keys.push_back(SDL_SCANCODE_TO_KEYCODE(sc));
  for (SDL_Keycode k = '!'; k <= '~'; ++k) keys.push_back(k);
  for (SDL_Keycode k : keys) {
    std::string name = SDL_GetKeyName(k);
    if (name.empty()) continue;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Input::IsKeyName(name)) << "key " << k << ": '" << name << "'";
    ++named;
  }
  EXPECT_GT(named, 200);  // the table was really walked
}

}  // namespace
}  // namespace lh
