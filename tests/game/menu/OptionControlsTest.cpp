// The options page: the difficulty dropdown's start and change tables, the chaser choice, the
// NOS, ghost, music and captions toggles, the quality dropdown and the look-speed slider, each
// writing its key the moment it changes.
#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/menu/SensitivitySlider.hpp"
#include "game/menu/VorlaOrTobrek.hpp"
#include "tests/game/menu/MenuFixture.hpp"

namespace lh::test {
namespace {

namespace Keys = game::SettingsKeys;

// Drives the real options page by taps and by setting values, then compares the controls, the
// objects shown and the settings store. OpenMenu loads the scene again but keeps the store, so a
// value written before it acts like one left by an earlier visit, and reopening shows what
// survives. One test builds a small scene of its own to control the state before the start. These
// panel names follow the stored level values, while the dropdown has Nightmare at index 4 and
// Practice at 5; Tip() only scans them, so their order does not matter to it.
const char* kTips[] = {"TipboxEasy",    "TipboxNormal",   "TipboxHard",
                       "TipboxExtreme", "TipboxPractice", "TipboxNightmare"};

// The accessors look their component up by name on every call, so they still work after OpenMenu
// has replaced the scene. A reference kept across that call would belong to the old one.
class OptionsTest : public MenuFixture {
 protected:
  Dropdown& difficulty() { return Get<Dropdown>("DifficultyDropdown"); }
  Dropdown& chasers() { return Get<Dropdown>("ChaserDropdown"); }
  Toggle& nos() { return Get<Toggle>("NosToggle"); }
  Toggle& ghost() { return Get<Toggle>("QuillethToggle"); }
  Toggle& music() { return Get<Toggle>("MusicToggle"); }
  Dropdown& quality() { return Get<Dropdown>("QualityDropdown"); }
  Slider& slider() { return Get<Slider>("SensitivitySlider"); }
  // The one tip panel shown ("" for none or several).
  std::string Tip() {
    std::string shown;
    int count = 0;
    // Reads each panel's own active flag, so the answer does not depend on whether the options
    // page around it is open.
    for (const char* t : kTips)
      if (Obj(t).activeSelf()) {
        shown = t;
        ++count;
      }
    return count == 1 ? shown : std::string();
  }
};

// Each row stores a level, opens the menu and checks what the start made of it. All rows share one
// store, so what one row leaves behind is there for the next.
TEST_F(OptionsTest, DifficultyStartRestoresTheStoredLevel) {
  struct Row {
    int stored;
    const char* tip;
    // Stored value and dropdown index differ for the last two levels: stored 4 is index 5
    // (Practice) and stored 5 is index 4 (Nightmare).
    int index;
    bool nosOn, nosLocked, nosShown, bothLocked, chaserControlsShown, nosPicture, ghostLocked;
    int storedNos;
  } rows[] = {
      {0, "TipboxEasy", 0, true, false, true, false, true, true, false, 1},
      {1, "TipboxNormal", 1, true, false, true, false, true, true, false, 1},
      {2, "TipboxHard", 2, true, false, true, false, true, true, false, 1},
      {3, "TipboxExtreme", 3, true, true, true, true, true, true, false, 1},
      {4, "TipboxPractice", 5, false, false, false, false, false, false, false, 0},
      {5, "TipboxNightmare", 4, true, true, true, true, true, true, true, 1},
      // Not a level: the page stays as built, on its first entry.
      {9, "TipboxEasy", 0, true, false, true, false, true, true, false, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("stored Difficulty " + std::to_string(r.stored));
    store().SetInt(Keys::Difficulty, r.stored);
    // Written again for every row because the Extreme row leaves 0 here. Without it the Practice
    // row after it would start from 0 and its expected choice of 2 would fail.
    store().SetInt(Keys::VorlaSelector, 2);
    OpenMenu();
    // Opens the options page. The picture check below uses Shown, which also needs the parents to
    // be active.
    Tap("PlayButton");
    EXPECT_EQ(Tip(), r.tip);
    EXPECT_EQ(difficulty().value(), r.index);
    EXPECT_EQ(Stored(Keys::Difficulty), r.stored) << "the start never rewrites the level";
    EXPECT_EQ(nos().isOn(), r.nosOn);
    EXPECT_EQ(!nos().interactable, r.nosLocked);
    EXPECT_EQ(Obj("NosToggle").activeSelf(), r.nosShown);
    EXPECT_EQ(!chasers().interactable, r.bothLocked);
    EXPECT_EQ(Obj("ChaserDropdown").activeSelf(), r.chaserControlsShown);
    EXPECT_EQ(Obj("ChaserControls").activeSelf(), r.chaserControlsShown);
    EXPECT_EQ(Obj("NosPicture").activeSelf(), r.nosPicture);
    // The ghost starts switched on at every level; only Nightmare takes the choice away.
    EXPECT_TRUE(ghost().isOn());
    EXPECT_EQ(!ghost().interactable, r.ghostLocked);
    EXPECT_TRUE(Shown("QuillethPicture"));
    // The test never writes this key itself. It reads 1 after Extreme, 0 after Practice and 1
    // again after Nightmare, so opening the menu must be what sets it.
    EXPECT_EQ(Stored(Keys::Nos), r.storedNos);
    // Extreme and Nightmare force both chasers; otherwise the stored choice stands.
    const int choice = r.bothLocked ? 0 : 2;
    EXPECT_EQ(chasers().value(), choice);
    EXPECT_EQ(Stored(Keys::VorlaSelector), choice);
  }
}

// Every row begins with the enemies switched off by the player, so whatever is on afterwards was
// forced by the level picked.
TEST_F(OptionsTest, PickingALevelStoresItsValueAndSteersTheEnemyControls) {
  struct Row {
    int index;
    int stored;
    const char* tip;
    bool nosOn, locked, chaserControlsShown, ghostOn, ghostLocked;
    int choice;  // chaser dropdown afterwards
  } rows[] = {
      {0, 0, "TipboxEasy", false, false, true, false, false, 2},
      {1, 1, "TipboxNormal", false, false, true, false, false, 2},
      {2, 2, "TipboxHard", false, false, true, false, false, 2},
      {3, 3, "TipboxExtreme", true, true, true, false, false, 0},
      {4, 5, "TipboxNightmare", true, true, true, true, true, 0},
      {5, 4, "TipboxPractice", false, false, false, false, false, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("index " + std::to_string(r.index));
    // Stored 1 opens the dropdown at index 1, which would make picking Normal no change, so that
    // row starts from 0. Both starting levels leave the enemy controls unlocked, which the taps
    // below rely on.
    store().SetInt(Keys::Difficulty, r.index == 1 ? 0 : 1);  // so the pick is a change
    OpenMenu();
    Tap("PlayButton");
    // The player's own choices before the pick: NOS and the ghost off, Tobrek only.
    Tap("NosToggle");
    Tap("QuillethToggle");
    chasers().setValue(2);
    // One tap means off only because the menu start switches both toggles on. These asserts
    // confirm that starting point before the level is picked.
    ASSERT_EQ(Stored(Keys::Nos), 0);
    ASSERT_EQ(Stored(Keys::Quilleth), 0);
    // Setting the value runs the change handlers, just as a pick from the list does.
    difficulty().setValue(r.index);
    EXPECT_EQ(Stored(Keys::Difficulty), r.stored);
    EXPECT_EQ(Tip(), r.tip);
    EXPECT_EQ(nos().isOn(), r.nosOn);
    EXPECT_EQ(Stored(Keys::Nos), r.nosOn ? 1 : 0);
    EXPECT_EQ(!nos().interactable, r.locked);
    EXPECT_EQ(!chasers().interactable, r.locked);
    EXPECT_EQ(Obj("NosToggle").activeSelf(), r.chaserControlsShown);
    EXPECT_EQ(Obj("ChaserDropdown").activeSelf(), r.chaserControlsShown);
    EXPECT_EQ(Obj("ChaserControls").activeSelf(), r.chaserControlsShown);
    // Extreme forces NOS and both chasers but leaves the ghost as the player had it; Nightmare
    // forces the ghost on too.
    EXPECT_EQ(ghost().isOn(), r.ghostOn);
    EXPECT_EQ(Stored(Keys::Quilleth), r.ghostOn ? 1 : 0);
    EXPECT_EQ(!ghost().interactable, r.ghostLocked);
    // Only the two locking levels overwrite the choice with 0. Practice hides the dropdown yet
    // keeps the 2 chosen before.
    EXPECT_EQ(chasers().value(), r.choice);
    EXPECT_EQ(Stored(Keys::VorlaSelector), r.choice);
  }
}

TEST_F(OptionsTest, NightmareThenEasyUnlocksButLeavesEverythingOn) {
  OpenMenu();
  Tap("PlayButton");
  Tap("NosToggle");
  ASSERT_FALSE(nos().isOn());
  // Index 4 is Nightmare, which turns NOS back on and locks it.
  difficulty().setValue(4);
  // Locked controls ignore the player.
  Tap("NosToggle");
  Tap("QuillethToggle");
  EXPECT_TRUE(nos().isOn());
  EXPECT_TRUE(ghost().isOn());
  // Going back to Easy only lifts the locks. NOS was off before Nightmare, and that earlier choice
  // is not brought back.
  difficulty().setValue(0);
  EXPECT_EQ(Stored(Keys::Difficulty), 0);
  EXPECT_TRUE(nos().interactable && chasers().interactable && ghost().interactable);
  EXPECT_TRUE(nos().isOn());
  EXPECT_TRUE(ghost().isOn());
  EXPECT_EQ(chasers().value(), 0);
  // Proves that the toggle really answers again: it is on, so one tap stores 0.
  Tap("NosToggle");
  EXPECT_EQ(Stored(Keys::Nos), 0);
}

TEST_F(OptionsTest, LevelPickedWithAFingerInTheOpenList) {
  OpenMenu();
  Tap("PlayButton");
  Tap("DifficultyDropdown");
  ASSERT_TRUE(difficulty().expanded());
  // The list entries are named by dropdown index, so "Item 4" is Nightmare and is stored as 5.
  Tap("Item 4");
  EXPECT_FALSE(difficulty().expanded());
  EXPECT_EQ(Stored(Keys::Difficulty), 5);
  EXPECT_EQ(Tip(), "TipboxNightmare");
}

// The open list covers the level's tip below it: nothing of the tip shows through. Practice
// with the ghost switched off: its tip does not say the ghost walks the house.
TEST_F(OptionsTest, TheOpenListHidesTheTipAndThePracticeTipHoldsWithTheGhostOff) {
  OpenMenu();
  Tap("PlayButton");
  // Done before the level is picked, since choosing Practice leaves the ghost toggle as it is.
  Tap("QuillethToggle");
  ASSERT_FALSE(ghost().isOn());
  Tap("DifficultyDropdown");
  ASSERT_TRUE(difficulty().expanded());
  int items = 0;
  // Goes through what is really drawn this frame, so an entry that exists but is not drawn is not
  // counted.
  for (const auto& d : engine.service<EventSystem>().DrawList()) {
    const Object* o = &d.graphic->object();
    // Searching backwards from position 0 can only match at the start of the name, so this keeps
    // the names beginning with "Item ".
    if (o->name.rfind("Item ", 0) != 0) continue;
    ++items;
    // The w component is the alpha; anything below 1 would let the tip behind show through.
    EXPECT_FLOAT_EQ(d.graphic->drawColor().w, 1.f) << o->name << " is see-through";
  }
  // One entry for each level. Without this count, a list that drew nothing would pass the loop
  // above.
  EXPECT_EQ(items, 6);
  Tap("Item 5");  // Practice
  ASSERT_EQ(Tip(), "TipboxPractice");
  ASSERT_FALSE(ghost().isOn());
  const std::string said = Obj("TipboxPractice").FindChild("Text")->GetComponent<Text>()->text;
  EXPECT_EQ(said.find("Only the ghost walks"), std::string::npos) << said;
}

TEST_F(OptionsTest, ChaserChoiceStoresAndShowsThePictures) {
  struct Row {
    int index;
    // Over the three rows Vorla's picture goes on, off, on and Tobrek's off, on, on, so each is
    // seen both hidden and shown.
    bool vorla, tobrek;
  } rows[] = {{1, true, false}, {2, false, true}, {0, true, true}};
  OpenMenu();
  for (const Row& r : rows) {
    chasers().setValue(r.index);
    EXPECT_EQ(Stored(Keys::VorlaSelector), r.index);
    EXPECT_EQ(Obj("VorlaPicture").activeSelf(), r.vorla) << r.index;
    EXPECT_EQ(Obj("TobrekPicture").activeSelf(), r.tobrek) << r.index;
  }
  // Restored at the next menu start.
  chasers().setValue(1);
  // The scene is built anew here, so the choice can only come back from the store.
  OpenMenu();
  EXPECT_EQ(chasers().value(), 1);
  EXPECT_FALSE(Obj("TobrekPicture").activeSelf());
}

// The chaser choice on its own, so the scene's state before the start is known.
TEST(VorlaOrTobrekStart, StoredChoiceSetsTheDropdownAndPicturesAndAnUnknownOneNothing) {
  struct Row {
    int stored;
    int index;
    bool vorla, tobrek;
  } rows[] = {{0, 0, true, true}, {1, 1, true, false}, {2, 2, false, true}, {3, 2, false, true}};
  for (const Row& r : rows) {
    // A new engine and store for each row, so no choice or picture carries over from the row
    // before.
    Engine engine(1);
    engine.setSettings(std::make_unique<Settings>(""));
    engine.settings().SetInt(Keys::VorlaSelector, r.stored);
    Object *vorla = nullptr, *tobrek = nullptr;
    Dropdown* drop = nullptr;
    // The builder fills the pointers declared above, which are read only after the frame below has
    // run.
    engine.AddScene(0, "Menu", [&](Scene& s) {
      vorla = &s.Create("Vorla");
      tobrek = &s.Create("Tobrek");
      Object& d = s.Create("Choice");
      drop = &d.AddComponent<Dropdown>();
      drop->options = {"both", "Vorla", "Tobrek"};
      drop->SetWithoutNotify(2);  // as built: Tobrek only
      // Matches the dropdown's "Tobrek only", so stored 0 and 1 must bring Vorla back, while the
      // unknown 3 must leave this state exactly as it is.
      vorla->SetActive(false);
      auto& c = d.AddComponent<game::VorlaOrTobrek>();
      c.Vorla = Ref<Object>(vorla);
      c.Tobrek = Ref<Object>(tobrek);
      c.dropdownOptions = Ref<Dropdown>(drop);
      // The call is bound by operation name, so a real change of the dropdown would reach the
      // component. The start has to set the value from the store.
      drop->onValueChanged.AddCall(c, "diffOptions");
    });
    engine.LoadScene(0);
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(drop->value(), r.index) << "stored " << r.stored;
    EXPECT_EQ(vorla->activeSelf(), r.vorla) << "stored " << r.stored;
    EXPECT_EQ(tobrek->activeSelf(), r.tobrek) << "stored " << r.stored;
    // Even the unknown 3 stays in the store; it is not replaced by the entry shown.
    EXPECT_EQ(engine.settings().GetInt(Keys::VorlaSelector), r.stored) << "stored " << r.stored;
  }
}

TEST_F(OptionsTest, NosGhostAndMusicComeBackOnAtEveryMenuStartAndStoreEachChange) {
  // All three are stored as off, so the 1s read after opening were written by the menu start.
  for (const char* k : {Keys::Nos, Keys::Quilleth, Keys::Music}) store().SetInt(k, 0);
  OpenMenu();
  EXPECT_EQ(Stored(Keys::Nos), 1);
  EXPECT_EQ(Stored(Keys::Quilleth), 1);
  EXPECT_EQ(Stored(Keys::Music), 1);
  // This reference is good only until the menu is opened again at the end, and it is not used
  // after that.
  AudioSource& tune = Get<AudioSource>("MenuMusic");
  EXPECT_TRUE(tune.isPlaying());
  Tap("PlayButton");
  EXPECT_TRUE(nos().isOn() && ghost().isOn() && music().isOn());

  Tap("NosToggle");
  EXPECT_EQ(Stored(Keys::Nos), 0);
  EXPECT_FALSE(Obj("NosPicture").activeSelf());
  Tap("QuillethToggle");
  EXPECT_EQ(Stored(Keys::Quilleth), 0);
  EXPECT_FALSE(Obj("QuillethPicture").activeSelf());
  Tap("MusicToggle");
  EXPECT_EQ(Stored(Keys::Music), 0);
  EXPECT_FALSE(tune.isPlaying());
  Tap("MusicToggle");
  EXPECT_EQ(Stored(Keys::Music), 1);
  EXPECT_TRUE(tune.isPlaying());
  Tap("NosToggle");
  EXPECT_EQ(Stored(Keys::Nos), 1);
  EXPECT_TRUE(Obj("NosPicture").activeSelf());

  // NOS and the music go off here, and the ghost is still off from before, so all three have to
  // come back on when the menu reopens.
  Tap("NosToggle");
  Tap("MusicToggle");
  OpenMenu();
  EXPECT_EQ(Stored(Keys::Nos), 1);
  EXPECT_EQ(Stored(Keys::Quilleth), 1);
  EXPECT_EQ(Stored(Keys::Music), 1);
  EXPECT_TRUE(nos().isOn() && ghost().isOn() && music().isOn());
}

TEST_F(OptionsTest, CaptionsToggleShowsTheStoredChoiceAndKeepsIt) {
  // Unlike the enemy toggles it is the player's own choice: never forced back on.
  struct Row {
    int stored;  // -1: never written
    bool shownOn;
  } rows[] = {{-1, true}, {1, true}, {0, false}};
  for (const Row& r : rows) {
    // The row with -1 needs a store in which the key was never written, and the tap below writes
    // it, so each row gets a new store.
    engine.setSettings(std::make_unique<Settings>(""));
    if (r.stored >= 0) store().SetInt("Captions", r.stored);
    OpenMenu();
    Tap("PlayButton");
    EXPECT_EQ(Get<Toggle>("CaptionsToggle").isOn(), r.shownOn) << r.stored;
    Tap("CaptionsToggle");
    // For the first row: nothing stored shows as on, the tap stores 0, and the reopened menu shows
    // it off.
    EXPECT_EQ(Stored("Captions"), r.shownOn ? 0 : 1) << r.stored;
    OpenMenu();
    Tap("PlayButton");
    EXPECT_EQ(Get<Toggle>("CaptionsToggle").isOn(), !r.shownOn) << r.stored;
  }
}

TEST_F(OptionsTest, QualityDropdownShowsAndAppliesTheStoredLevel) {
  struct Row {
    // Stored levels are the index plus one: 1, 2 and 3 give 0, 1 and 2. Values outside that range,
    // here 0, 4 and -2, fall back to index 1.
    int stored;
    int index;  // dropdown and graphics level afterwards
  } rows[] = {{0, 1}, {1, 0}, {2, 1}, {3, 2}, {4, 1}, {-2, 1}};
  for (const Row& r : rows) {
    store().SetInt(Keys::Quality, r.stored);
    // Sets a graphics level other than the expected one, so the comparison below passes only if
    // opening the menu applied the stored level.
    QualitySettings::SetQualityLevel(r.index == 0 ? 2 : 0);
    OpenMenu();
    EXPECT_EQ(quality().value(), r.index) << "stored " << r.stored;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), r.index) << "stored " << r.stored;
    // The fallback is only shown and applied; a value outside the range stays in the store as it
    // was.
    EXPECT_EQ(Stored(Keys::Quality), r.stored) << "stored " << r.stored;
  }
  // The last row left the dropdown at 1, so starting with 0 and ending with 1 makes every step a
  // real change.
  for (int index : {0, 2, 1}) {
    quality().setValue(index);
    EXPECT_EQ(Stored(Keys::Quality), index + 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), index);
  }
  EXPECT_FALSE(store().HasKey(Keys::QualitySettings)) << "the menu has no quality toggles";
}

TEST_F(OptionsTest, FirstTimePlayerSeesAndStoresTheDefaultLookSpeed) {
  OpenMenu();
  EXPECT_FLOAT_EQ(slider().value(), game::SensitivitySlider::kDefaultSens);
  // Opening the menu is enough to store the default; the player need not touch the slider.
  EXPECT_FLOAT_EQ(store().GetFloat(Keys::Sens), game::SensitivitySlider::kDefaultSens);
  EXPECT_FALSE(store().HasKey(Keys::Newbie)) << "only a move of the slider marks the player";
}

TEST_F(OptionsTest, ReturningPlayerSeesHisLookSpeedAndNothingIsWritten) {
  store().SetFloat(Keys::Sens, 3.5f);
  store().SetInt(Keys::Newbie, 0);  // as the intro leaves it on every run
  OpenMenu();
  EXPECT_FLOAT_EQ(slider().value(), 3.5f);
  // The component keeps its own copy of the value, which must agree with the slider.
  EXPECT_FLOAT_EQ(Get<game::SensitivitySlider>("OptionControls").Slidervalue, 3.5f);
  EXPECT_FLOAT_EQ(store().GetFloat(Keys::Sens), 3.5f);
  EXPECT_EQ(Stored(Keys::Newbie), 0);
}

TEST_F(OptionsTest, MovingTheSliderStoresAtOnceAndSurvivesIntroHouseAndMenuAgain) {
  OpenMenu();
  Tap("PlayButton");
  // A finger on the right end of the slider.
  const Rect r = Get<RectTransform>("SensitivitySlider").screenRect();
  Input& input = engine.service<Input>();
  // One pixel inside the right edge, so that the press still lands on the slider. That can leave
  // it just short of the maximum, hence the tolerance below.
  input.PointerDown(0, {r.max.x - 1.f, r.center().y});
  Frames(1);
  EXPECT_NEAR(store().GetFloat(Keys::Sens), slider().maxValue, 0.05f);
  // The finger stays down and drags to 70% of the width: on a slider from x = 100 to x = 300 that
  // is x = 240.
  input.PointerMove(0, {r.min.x + 0.7f * r.width(), r.center().y});
  Frames(1);
  input.PointerUp(0, {r.min.x + 0.7f * r.width(), r.center().y});
  Frames(1);
  const float chosen = slider().value();
  EXPECT_FLOAT_EQ(store().GetFloat(Keys::Sens), chosen);
  EXPECT_NEAR(chosen, slider().minValue + 0.7f * (slider().maxValue - slider().minValue), 0.1f);
  EXPECT_EQ(Stored(Keys::Newbie), 1);

  Tap("StartButton");
  // 2.1 seconds are 126 frames of 1/60 second, enough for the start button to have brought up the
  // intro.
  Seconds(2.1f);
  ASSERT_EQ(SceneName(), "Intro");
  // The intro in this fixture is an empty marker scene, so the test writes the value itself.
  store().SetInt(Keys::Newbie, 0);  // the intro's first-run marker
  engine.LoadScene(2);
  Frames(2);
  engine.LoadScene(0);
  Frames(1);
  EXPECT_FLOAT_EQ(slider().value(), chosen);
  EXPECT_FLOAT_EQ(store().GetFloat(Keys::Sens), chosen);
  // Coming back to the menu does not set the marker to 1 again; moving the slider did that
  // earlier.
  EXPECT_EQ(Stored(Keys::Newbie), 0);
}

}  // namespace
}  // namespace lh::test
