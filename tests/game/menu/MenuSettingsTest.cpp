// Preset rotation, stored quality, and the difficulty dropdown's numbering.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/Difficulty.hpp"
#include "game/menu/Presets.hpp"
#include "game/menu/Quality.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Each LoadScene is one start of the house with the same settings store.
class PresetsTest : public ::testing::Test {
 protected:
  // The scene builder runs again on every load, so presets and groups point into the latest start
  // of the house. The settings store belongs to the engine and carries the rotation from one start
  // to the next.
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "house", [this](Scene& s) {
      Object& holder = s.Create("Presets");
      presets = &holder.AddComponent<Presets>();
      Ref<Object>* slots[] = {&presets->Preset11, &presets->Preset22, &presets->Preset33,
                              &presets->Preset44, &presets->Preset55};
      for (int i = 0; i < 5; ++i) {
        // All five groups are left active, which is how StartHouse recognises a start that touched
        // none of them.
        groups[i] = &s.Create("Preset" + std::to_string(i + 1));
        *slots[i] = Ref<Object>(groups[i]);
      }
    });
  }
  // Starts the house; returns the one group shown (0 when the groups are untouched).
  int StartHouse() {
    // The load builds the scene; the frame after it runs the start step that picks a group.
    engine.LoadScene(0);
    engine.Frame(1.f / 60.f);
    int shown = 0, active = 0;
    for (int i = 0; i < 5; ++i)
      if (groups[i]->activeSelf()) {
        ++active;
        shown = i + 1;
      }
    // Returns before the flags are checked, so an untouched start says nothing about them.
    if (active == 5) return 0;
    EXPECT_EQ(active, 1);
    const std::array<bool, 5> flags{presets->Preset1, presets->Preset2, presets->Preset3,
                                    presets->Preset4, presets->Preset5};
    // Exactly the flag of the shown group may be set: with group 3 shown, Preset3 is true and the
    // other four are false.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags[i], i + 1 == shown) << "flag " << i + 1;
    return shown;
  }
  int Stored() { return engine.settings().GetInt(SettingsKeys::RandomNR); }

  Engine engine{21};
  Presets* presets = nullptr;
  Object* groups[5] = {};
};

TEST_F(PresetsTest, FirstStartDrawsAGroupThenShowsItAgainAndRotates) {
  const int first = StartHouse();
  ASSERT_GE(first, 1);
  ASSERT_LE(first, 5);
  // RandomNR holds the number only on a start that draws one. Later starts read the store and
  // leave it at 0.
  EXPECT_EQ(presets->RandomNR, static_cast<float>(first));
  // The first start stores the drawn number itself, not the next one, so the second start shows
  // the same group again and only then moves on.
  EXPECT_EQ(Stored(), first);

  EXPECT_EQ(StartHouse(), first);
  EXPECT_EQ(presets->RandomNR, 0.f);
  // Steps through 1 to 5 and wraps: 3 gives 4, and 5 gives 5 % 5 + 1 = 1.
  int expect = first % 5 + 1;
  // Six runs go through all five groups, so the wrap from 5 to 1 is met whatever was drawn.
  for (int run = 0; run < 6; ++run) {
    EXPECT_EQ(Stored(), expect);
    EXPECT_EQ(StartHouse(), expect);
    expect = expect % 5 + 1;
  }
}

TEST_F(PresetsTest, StoredValueDecidesTheGroupAndTheNextOne) {
  struct Case {
    // A stored 5 shows group 5 and leaves 1 for the next start. Values outside 1 to 5 show no
    // single group and stay in the store unchanged.
    int stored;
    int shown;  // 0: the groups are left as the scene has them
    int next;
  } cases[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4},   {4, 4, 5},
               {5, 5, 1}, {6, 0, 6}, {-1, 0, -1}, {42, 0, 42}};
  for (const Case& c : cases) {
    engine.settings().SetInt(SettingsKeys::RandomNR, c.stored);
    EXPECT_EQ(StartHouse(), c.shown) << "stored " << c.stored;
    EXPECT_EQ(Stored(), c.next) << "stored " << c.stored;
    EXPECT_EQ(presets->RandomNR, 0.f);
  }
}

TEST(QualityTest, StoredToggleChoiceSetsTheLevel) {
  struct Case {
    // Stored choices 1 to 3 give levels 0 to 2, and each starts from a different level so the
    // change shows. Any other stored number here keeps the level it found.
    int stored;
    int before;
    int after;
  } cases[] = {{1, 2, 0}, {2, 0, 1}, {3, 0, 2}, {0, 1, 1},
               {0, 2, 2}, {4, 0, 0}, {4, 1, 1}, {-3, 2, 2}};
  for (const Case& c : cases) {
    Engine engine(1);
    engine.setSettings(std::make_unique<Settings>(""));
    engine.settings().SetInt(SettingsKeys::QualitySettings, c.stored);
    engine.AddScene(0, "house", [](Scene& s) { s.Create("Quality").AddComponent<Quality>(); });
    // Set before the load, since the component acts on the level during the first frame.
    QualitySettings::SetQualityLevel(c.before);
    engine.LoadScene(0);
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.after)
        << "stored " << c.stored << " before " << c.before;
  }
  // The level is shared by the whole process and outlives each engine, so it is put back to medium
  // for the tests that follow.
  QualitySettings::SetQualityLevel(1);
}

TEST(DifficultyTest, DropdownListsNightmareBeforePractice) {
  struct Case {
    int index;
    Difficulty stored;
  } cases[] = {{0, Difficulty::Easy},    {1, Difficulty::Normal},    {2, Difficulty::Hard},
               {3, Difficulty::Extreme}, {4, Difficulty::Nightmare}, {5, Difficulty::Practice}};
  // Each pair is checked in both directions, so the two functions must undo each other. Index and
  // number agree except where the last two cross over: index 4 is stored as 5, and index 5 as 4.
  for (const Case& c : cases) {
    EXPECT_EQ(DifficultyForDropdownIndex(c.index), static_cast<int>(c.stored))
        << "index " << c.index;
    EXPECT_EQ(DropdownIndexForDifficulty(static_cast<int>(c.stored)), c.index)
        << "index " << c.index;
  }
  // These numbers are what the settings store keeps, so renumbering the enum would change the
  // meaning of saved choices.
  EXPECT_EQ(static_cast<int>(Difficulty::Practice), 4);
  EXPECT_EQ(static_cast<int>(Difficulty::Nightmare), 5);
}

}  // namespace
}  // namespace lh::test
