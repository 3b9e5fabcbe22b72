// Playing the menu with the keyboard alone: moving between the controls a player can press,
// pressing them, stepping the slider, choosing in an open list, escape to go back.
#include <vector>

#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "game/menu/MenuKeys.hpp"
#include "tests/game/menu/MenuFixture.hpp"

namespace lh::test {
namespace {

namespace Keys = game::SettingsKeys;

// Plays the menu through key presses alone and follows the focus by the name of the focused
// object. Each Key call takes two frames, one down and one up, so the focus can be read right
// after it. Results are checked where they land: in the stored settings, in the pages shown and in
// the focus frame. Stored values that shape a page are set before OpenMenu.
class MenuKeysTest : public MenuFixture {
 protected:
  const std::string& Focused() { return Get<game::MenuKeys>("MenuKeys").Focused; }
  bool FrameShown() { return Obj("FocusFrame").activeSelf(); }
};

TEST_F(MenuKeysTest, KeyboardAloneChoosesALevelStepsTheSliderAndGoesBack) {
  OpenMenu();
  EXPECT_FALSE(FrameShown());
  Key("tab");  // the first key only shows the focus
  EXPECT_EQ(Focused(), "PlayButton");
  EXPECT_TRUE(FrameShown());
  Key("return");
  ASSERT_TRUE(Shown("Toggles"));
  EXPECT_EQ(Focused(), "DifficultyDropdown") << "the focus follows onto the new page";

  Key("return");
  ASSERT_TRUE(Get<Dropdown>("DifficultyDropdown").expanded());
  EXPECT_EQ(Focused(), "Item 0");
  // Four steps from "Item 0" reach index 4. The list puts Nightmare there, whose stored number is
  // 5, so the index and the stored value differ below.
  for (int i = 0; i < 4; ++i) Key("down");
  EXPECT_EQ(Focused(), "Item 4");
  Key("return");
  EXPECT_FALSE(Get<Dropdown>("DifficultyDropdown").expanded());
  EXPECT_EQ(Stored(Keys::Difficulty), 5);
  EXPECT_EQ(Focused(), "DifficultyDropdown") << "back on the dropdown once its list closed";

  Key("down");
  ASSERT_EQ(Focused(), "SensitivitySlider");
  const float before = Get<Slider>("SensitivitySlider").value();
  Key("right");
  Key("right");
  const float after = Get<Slider>("SensitivitySlider").value();
  EXPECT_GT(after, before);
  // The setting follows each step at once, without leaving the page.
  EXPECT_FLOAT_EQ(store().GetFloat(Keys::Sens), after);
  EXPECT_EQ(Focused(), "SensitivitySlider") << "left and right step a slider, not the focus";

  Key("escape");
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_FALSE(Shown("Toggles"));
}

TEST_F(MenuKeysTest, FocusVisitsOnlyWhatCanBePressedInBuildOrder) {
  store().SetInt(Keys::Difficulty, 5);  // Nightmare locks the enemy controls
  OpenMenu();
  Key("tab");
  Key("return");
  std::vector<std::string> seen;
  // Seven controls can be pressed, so the eighth entry is the first one again and shows the wrap.
  // The tab after the last entry moves on once more, which is why the focus then stands on the
  // slider.
  for (int i = 0; i < 8; ++i) {
    seen.push_back(Focused());
    Key("tab");
  }
  const std::vector<std::string> expect = {"DifficultyDropdown", "SensitivitySlider", "MusicToggle",
                                           "QualityDropdown",    "CaptionsToggle",    "BackButton",
                                           "StartButton",        "DifficultyDropdown"};
  EXPECT_EQ(seen, expect);
  // Shift + tab goes back, round past the first control to the last.
  ASSERT_EQ(Focused(), "SensitivitySlider");
  Input& input = engine.service<Input>();
  // Shift stays down across both tabs, because Key presses and releases only the key it is given.
  // The first step back reaches the dropdown, the second wraps to StartButton.
  input.SetKey("left shift", true);
  Key("tab");
  EXPECT_EQ(Focused(), "DifficultyDropdown");
  Key("tab");
  EXPECT_EQ(Focused(), "StartButton");
  input.SetKey("left shift", false);
}

TEST_F(MenuKeysTest, EnterFlipsAToggleAndEscapeClosesTheListThenTheCredits) {
  OpenMenu();
  Key("tab");
  Key("return");
  while (Focused() != "MusicToggle") Key("down");
  Key("return");
  EXPECT_EQ(Stored(Keys::Music), 0);

  // Two steps up from the music toggle pass the slider and land on the dropdown.
  Key("up");
  Key("up");
  ASSERT_EQ(Focused(), "DifficultyDropdown");
  Key("return");
  ASSERT_TRUE(Get<Dropdown>("DifficultyDropdown").expanded());
  // Each escape undoes one layer: the open list first, then the options page.
  Key("escape");
  EXPECT_FALSE(Get<Dropdown>("DifficultyDropdown").expanded());
  EXPECT_TRUE(Shown("Toggles")) << "escape closed only the list";
  Key("escape");
  EXPECT_TRUE(Shown("PlayButton"));

  while (Focused() != "CreditsButton") Key("tab");
  // Space presses the focused control just as return does elsewhere.
  Key("space");
  ASSERT_TRUE(Shown("CreditMenu"));
  Key("escape");
  EXPECT_FALSE(Shown("CreditMenu"));
  EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(MenuKeysTest, TheMouseOrAFingerHidesTheFocusFrame) {
  OpenMenu();
  Key("tab");
  ASSERT_TRUE(FrameShown());
  engine.service<Input>().SetMouse({10.f, 10.f});
  Frames(1);
  EXPECT_FALSE(FrameShown());
  // Hiding the frame keeps the focus where it was. This key brings the frame back without moving
  // on, so a player sees where they are before stepping.
  Key("tab");
  EXPECT_TRUE(FrameShown());
  EXPECT_EQ(Focused(), "PlayButton") << "the first key after the mouse only shows the focus";
  // A touch goes through the pointer path rather than the mouse position, so it is checked
  // separately.
  Tap("CreditsButton");
  EXPECT_FALSE(FrameShown());
}

}  // namespace
}  // namespace lh::test
