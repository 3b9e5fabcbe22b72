// Scene 1 as built: the film plays to its end and leaves for the house by name; the skip
// button leaves at once; the first-run marker is written at its start.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/scenes/Intro.hpp"
#include "tests/game/flow/CineFixture.hpp"

namespace lh::test {
namespace {

class CineIntroFilm : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.settings().SetInt(game::SettingsKeys::Newbie, 1);
    engine.AddScene(0, "Menu", [](Scene&) {});
    engine.AddScene(1, "Intro", game::BuildIntro);
    engine.AddScene(2, "House", [](Scene&) {});
    engine.LoadScene(1);
  }
  void Seconds(double s) {
    const double end = engine.time().time + s;
    while (engine.time().time < end - 1e-6) engine.Frame(0.05f);
  }
  int Index() const { return engine.scene()->index(); }
  Object& Find(const char* name) { return Need(engine.scene()->FindAny(name)); }

  Engine engine{3};
};

TEST_F(CineIntroFilm, PlaysItsFortySecondsWithTheAttackThenLoadsTheHouse) {
  Seconds(0.1);
  EXPECT_EQ(engine.settings().GetInt(game::SettingsKeys::Newbie), 0);
  EXPECT_TRUE(Find("Black").activeSelf());
  Seconds(2.0);
  EXPECT_FALSE(Find("Black").activeSelf());  // the night fades in
  Seconds(32.0);                             // 34.1 s
  Object& nos = Find("NOS");
  EXPECT_LT(nos.transform.position().z, -12.5f);  // still at the gate
  Seconds(1.5);                                   // 35.6 s
  EXPECT_GT(nos.transform.position().z, -8.5f);   // on the porch
  Seconds(4.3);                                   // 39.9 s
  EXPECT_EQ(Index(), 1);
  Seconds(0.2);
  EXPECT_EQ(Index(), 2);
}

TEST_F(CineIntroFilm, SkipButtonLoadsTheHouseAtOnce) {
  Seconds(3.0);
  Button* skip = Find("SkipButton").GetComponent<Button>();
  ASSERT_NE(skip, nullptr);
  // Pressed inside a frame, as the pointer routing does.
  engine.scene()->Create("Press").AddComponent<CallInFrame>().fn = [skip] {
    skip->onClick.Invoke();
  };
  engine.Frame(0.05f);
  EXPECT_EQ(Index(), 2);
}

}  // namespace
}  // namespace lh::test
