// The menu's pages: which groups each button shows and hides, the start button's delayed load,
// the credits and their links, quitting.
#include <array>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/OpenURL.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/menu/MenuLinks.hpp"
#include "tests/game/menu/MenuFixture.hpp"

namespace lh::test {
namespace {

using game::MainMenu;

// The objects MainMenu switches, by field.
constexpr std::array<const char*, 12> kFields = {
    "Playbtn",  "Quitbtn",        "Toggles",     "LogoBtn",        "BackBtn", "GOBUTTON",
    "Tamberlo", "QualityToggles", "LoadingText", "EnemiesToggles", "Credits", "CreditMenu"};
constexpr int K = -1;  // not touched: keeps its state

// Reads MainMenu's object fields by name, so the strings in kFields serve as lookup keys, as
// column order for the expected states and as labels in failure messages. Reordering kFields means
// reordering every state row below.
class MainMenuTest : public MenuFixture {
 protected:
  MainMenu& menu() { return Get<MainMenu>("MainMenu"); }
  // Goes through the class registry rather than the member itself. A name that is not registered
  // throws from at, and a field that holds something other than an object throws from std::get.
  Object& Field(const char* field) {
    const ClassInfo* info = Registry::instance().find("MainMenu");
    Object* o = std::get<Object*>(info->fields.at(field).get(menu()));
    if (!o) ADD_FAILURE() << "MainMenu." << field << " unset";
    return *o;
  }
};

TEST_F(MainMenuTest, MenuStartShowsTheMainPageAndResetsQualityToMedium) {
  // A stored "Quality" the dropdown does not know leaves the level where the menu start put it.
  store().SetInt(game::SettingsKeys::Quality, 9);
  // Starts from a level other than the expected 1, so the final check proves that the menu start
  // changed it. Both this and the stored value must be in place before OpenMenu.
  QualitySettings::SetQualityLevel(2);
  OpenMenu();
  // In kFields order, the ones are Playbtn, Quitbtn, LogoBtn and Credits.
  const std::array<int, 12> expect = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
  for (size_t i = 0; i < kFields.size(); ++i)
    EXPECT_EQ(Field(kFields[i]).activeSelf(), expect[i] == 1) << kFields[i];
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(MainMenuTest, EachOperationSwitchesExactlyItsObjects) {
  struct Row {
    const char* op;
    std::array<int, 12> state;  // per kFields: 1 on, 0 off, K untouched
    const char* logoState;      // "" when the logo is not played
  } rows[] = {
      {"PLAY", {0, 0, 1, K, 1, 1, K, 1, K, 1, 0, K}, "testanim"},
      {"Back", {1, 1, 0, K, 0, 0, K, 0, K, 0, 1, K}, "testanim2"},
      {"GOOO", {0, 0, 0, 0, 0, K, 0, 0, 1, 0, 0, K}, ""},
      {"Creditss", {0, 0, K, 0, K, K, 1, K, K, K, 0, 1}, ""},
      {"UnCredits", {1, 1, K, 1, K, K, 0, K, K, K, 0, 0}, ""},
  };
  OpenMenu();
  // Each operation runs twice, from all objects off and from all on. One pass alone could not tell
  // an untouched object from one switched to the state it already had.
  for (const Row& row : rows)
    for (bool before : {false, true}) {
      for (const char* f : kFields) Field(f).SetActive(before);
      // Moves the logo off whatever the previous pass played; otherwise the second PLAY pass would
      // find "testanim" already current.
      Get<Animator>("Logo").Play("Idle");
      Op("MainMenu", "MainMenu", row.op);
      for (size_t i = 0; i < kFields.size(); ++i) {
        // For PLAY, LogoBtn is K, so it must be off in the first pass and on in the second, while
        // Playbtn must be off in both.
        const bool want = row.state[i] == K ? before : row.state[i] == 1;
        EXPECT_EQ(Field(kFields[i]).activeSelf(), want)
            << row.op << " with every object " << (before ? "on" : "off") << ": " << kFields[i];
      }
      if (*row.logoState) {
        EXPECT_EQ(Get<Animator>("Logo").currentState(), row.logoState) << row.op;
      }
      // Ends the delayed load that the start operation leaves waiting, so it cannot reach into
      // later passes.
      menu().StopAllRoutines();
    }
}

TEST_F(MainMenuTest, StartShowsOnlyTheLoadingTextAndTheIntroFollowsTwoSecondsLater) {
  OpenMenu();
  Tap("PlayButton");
  ASSERT_TRUE(Shown("StartButton"));
  // Both centres are taken before the start button is pressed, for use once the controls are gone.
  // PlayButton is already hidden here, but its rectangle can still be read.
  const Vec2 play = Get<RectTransform>("PlayButton").screenRect().center();
  const Vec2 back = Get<RectTransform>("BackButton").screenRect().center();
  Tap("StartButton");
  EXPECT_TRUE(Shown("LoadingText"));
  for (Selectable* s : engine.scene()->FindComponents<Selectable>())
    EXPECT_FALSE(s->object().activeInHierarchy()) << s->object().name << " still shown";
  EXPECT_FALSE(Shown("Logo"));

  // Presses where the buttons were, and the page operations themselves, change nothing.
  Input& input = engine.service<Input>();
  for (Vec2 at : {play, back}) {
    input.PointerDown(0, at);
    Frames(1);
    input.PointerUp(0, at);
    Frames(1);
  }
  // Calling the operations directly gets past the hidden buttons, so the pending load has to
  // survive them by itself.
  Op("MainMenu", "MainMenu", "Back");
  Op("MainMenu", "MainMenu", "Creditss");
  // These 108 frames and the 4 spent on the presses make 112, about 1.87 s, so the menu is still
  // up. The 12 frames after that bring it to 124, about 2.07 s, past the wait.
  Seconds(1.8f);  // 2 s after the press, counting the frames above
  EXPECT_EQ(SceneName(), "Menu");
  Seconds(0.2f);
  EXPECT_EQ(SceneName(), "Intro");
}

TEST_F(MainMenuTest, WaitForLoadWaitsInGameTime) {
  OpenMenu();
  ASSERT_TRUE(menu().StartRoutine("WaitForLoad"));
  // Five seconds of frames pass with game time standing still, far more than the wait needs. If
  // the routine counted real time, the intro would load here.
  engine.setTimeScale(0.f);
  Seconds(5.f);
  EXPECT_EQ(SceneName(), "Menu");
  engine.setTimeScale(1.f);
  // 123 frames, three more than the two seconds, leave room for rounding in the summed steps.
  Seconds(2.05f);
  EXPECT_EQ(SceneName(), "Intro");
}

TEST_F(MainMenuTest, ClosingTheCreditsReturnsWithoutTheCreditsEntryUntilTheOptionsAreLeft) {
  OpenMenu();
  Tap("CreditsButton");
  EXPECT_TRUE(Shown("CreditMenu"));
  EXPECT_TRUE(Shown("ChannelButton"));
  EXPECT_FALSE(Shown("PlayButton"));
  Tap("CloseButton");
  EXPECT_FALSE(Shown("CreditMenu"));
  EXPECT_FALSE(Shown("ChannelButton"));
  EXPECT_TRUE(Shown("PlayButton"));
  EXPECT_TRUE(Shown("QuitButton"));
  EXPECT_TRUE(Shown("Logo"));
  // UnCredits leaves its own entry off; Back is the operation that turns it on, hence the detour
  // through the options page below.
  EXPECT_FALSE(Shown("CreditsButton"));
  Tap("PlayButton");
  Tap("BackButton");
  EXPECT_TRUE(Shown("CreditsButton"));
}

TEST_F(MainMenuTest, CreditLinksOpenTheTwoAddressesThroughTheOpener) {
  OpenMenu();
  Tap("CreditsButton");
  // The request list may already hold entries, so the new ones are found relative to its size
  // before the taps.
  const size_t before = OpenURLRequests().size();
  Tap("ChannelButton");
  Tap("CommunityButton");
  const auto& sent = OpenURLRequests();
  // Must stop the test on failure, since the indexing below would otherwise run past the end.
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_EQ(sent[before], game::MenuLinks::Channel);
  EXPECT_EQ(sent[before + 1], game::MenuLinks::Community);
  EXPECT_NE(sent[before], sent[before + 1]);
  EXPECT_TRUE(IsWebURL(sent[before]) && IsWebURL(sent[before + 1]));
}

TEST_F(MainMenuTest, QuitLogsAndAsksTheEngineToQuit) {
  OpenMenu();
  // Drops earlier lines, so the match below can only come from this press.
  Log::Clear();
  Tap("QuitButton");
  EXPECT_TRUE(Log::Contains("QUIT!"));
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuTest, LogoMovesIntoTheCornerForTheOptionsAndBack) {
  OpenMenu();
  RectTransform& logo = Get<RectTransform>("Logo");
  // Copies, not references: the animation changes the live values, and the way back is measured
  // against these.
  const Vec2 home = logo.anchoredPosition, size = logo.sizeDelta;
  Tap("PlayButton");
  Seconds(1.f);
  EXPECT_LT(logo.anchoredPosition.x, home.x - 300.f);
  EXPECT_GT(logo.anchoredPosition.y, home.y + 100.f);
  EXPECT_LT(logo.sizeDelta.x, size.x * 0.6f);
  Tap("BackButton");
  Seconds(1.f);
  EXPECT_NEAR(logo.anchoredPosition.x, home.x, 0.5f);
  EXPECT_NEAR(logo.anchoredPosition.y, home.y, 0.5f);
  EXPECT_NEAR(logo.sizeDelta.x, size.x, 0.5f);
}

}  // namespace
}  // namespace lh::test
