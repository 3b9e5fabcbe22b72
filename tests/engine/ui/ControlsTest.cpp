// Buttons, toggles, dropdowns and sliders: value changes from code and from the player.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Registry.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace lh {

// What scene bindings call by name.
class Clicks : public Component {
 public:
  // Written only by Bump, so a test reads it as the number of times a binding found this component
  // by name and ran it.
  int count = 0;
  void Bump() { ++count; }
};

// The strings given here are the ones AddCall uses: AddCall(target, "Clicks", "Bump") finds its
// operation through this entry, so renaming either side alone breaks the bindings in the tests
// below.
LH_REGISTER_CLASS(Clicks) {
  r.op("Bump", &Clicks::Bump);
  r.field("count", &Clicks::count);
}

namespace test {
namespace {

using ControlsTest = UiFixture;

TEST_F(ControlsTest, ValueSetFromCodeRunsHandlersExactlyWhenItChanges) {
  Toggle& toggle = ui::MakeToggle(root(), "T", ui::Place::Centre({0, 300}, {300, 60}), "t", false);
  Dropdown& drop =
      ui::MakeDropdown(root(), "D", ui::Place::Centre({0, 0}, {300, 60}), {"a", "b", "c"}, 0);
  Slider& slider = ui::MakeSlider(root(), "S", ui::Place::Centre({0, -300}, {300, 40}), 0, 10, 2);
  // One log for all three controls. The leading letter names the sender, so a case also fails when
  // some other control reports.
  std::vector<std::string> heard;
  toggle.onValueChanged.AddListener([&](bool v) { heard.push_back("t" + std::to_string(v)); });
  drop.onValueChanged.AddListener([&](int v) { heard.push_back("d" + std::to_string(v)); });
  // The cast keeps the text short: std::to_string of a float prints six decimals, "s7.000000"
  // instead of "s7".
  slider.onValueChanged.AddListener(
      [&](float v) { heard.push_back("s" + std::to_string(int(v))); });
  Frames();

  // The rows are steps of one sequence, not independent cases: each starts from the values the
  // rows before it left behind, so moving or removing one can change what later rows should hear.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> expected;
  } cases[] = {
      {"toggle to a new value", [&] { toggle.setIsOn(true); }, {"t1"}},
      {"toggle to the same value", [&] { toggle.setIsOn(true); }, {}},
      {"toggle quietly", [&] { toggle.SetWithoutNotify(false); }, {}},
      {"dropdown to a new index", [&] { drop.setValue(2); }, {"d2"}},
      {"dropdown to the same index", [&] { drop.setValue(2); }, {}},
      {"dropdown past the end clamps to the same index", [&] { drop.setValue(7); }, {}},
      {"dropdown quietly", [&] { drop.SetWithoutNotify(1); }, {}},
      {"slider to a new value", [&] { slider.setValue(7); }, {"s7"}},
      {"slider to the same value", [&] { slider.setValue(7); }, {}},
      {"slider past the top clamps once",
       [&] {
         // 99 clamps from 7 to 10 and is heard as "s10". 12 clamps to 10 as well, which is what
         // the slider already holds, so the second call adds nothing.
         slider.setValue(99);
         slider.setValue(12);
       },
       {"s10"}},
      {"slider NaN is ignored",
       [&] { slider.setValue(std::numeric_limits<float>::quiet_NaN()); },
       {}},
      {"slider quietly", [&] { slider.SetWithoutNotify(3); }, {}},
      // The menu switches hidden controls and relies on their handlers running.
      {"inactive toggle still reports",
       [&] {
         // The quiet row left the toggle off, so switching it on here is a real change even though
         // its object is inactive.
         toggle.object().SetActive(false);
         toggle.setIsOn(true);
       },
       {"t1"}},
  };
  for (const Case& c : cases) {
    // Without this, entries of earlier rows would pile up and rows that expect silence would fail.
    heard.clear();
    c.act();
    EXPECT_EQ(heard, c.expected) << c.name;
  }
  // Quiet sets must still take hold: the dropdown ends on 1 and the slider on 3, values no handler
  // was told about. The caption follows a quiet set too.
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(drop.value(), 1);
  EXPECT_EQ(drop.captionText->text, "b");
  EXPECT_EQ(slider.value(), 3.f);
}

TEST_F(ControlsTest, ValuesStayInsideARangeOrOptionListThatShrank) {
  // Both controls start near their upper end, index 2 of 0 to 2 and 8 of 0 to 10, so that
  // shrinking the list or the range leaves the old value outside.
  Dropdown& drop =
      ui::MakeDropdown(root(), "D", ui::Place::Centre({0, 0}, {300, 60}), {"a", "b", "c"}, 2);
  Slider& slider = ui::MakeSlider(root(), "S", ui::Place::Centre({0, -300}, {300, 40}), 0, 10, 8);
  std::vector<std::string> heard;
  drop.onValueChanged.AddListener([&](int v) { heard.push_back("d" + std::to_string(v)); });
  slider.onValueChanged.AddListener([&](float v) { heard.push_back("s" + std::to_string(v)); });
  Frames();
  // No setter or refresh runs between these assignments and the reads, so the getters themselves
  // must give a value in range: index 2 reads as 1, the last of two options, and 8 reads as 5.
  drop.options = {"a", "b"};
  slider.maxValue = 5.f;
  EXPECT_EQ(drop.value(), 1);
  EXPECT_EQ(slider.value(), 5.f);
  EXPECT_EQ(slider.normalizedValue(), 1.f);
  // The caption is brought up to date by this call and has to use the clamped index, "b", since
  // index 2 no longer has an option.
  drop.RefreshShownValue();
  EXPECT_EQ(drop.captionText->text, "b");
  // Setting what it already reads is no change; the next real change is heard once.
  drop.setValue(1);
  // The comparison is with the clamped reading of 5, not with the 8 set at the start; compared
  // with 8, this would count as a change and be heard.
  slider.setValue(5.f);
  EXPECT_TRUE(heard.empty());
  // With no options left there is no last index to clamp to, and the value reads 0.
  drop.options.clear();
  EXPECT_EQ(drop.value(), 0);
  // The minimum passes the old maximum of 5 for a moment, so nothing is read until both ends are
  // set. The result also shows that the 5 set above replaced the 8: 8 lies within 6 to 9 and would
  // read back unchanged, while 5 is raised to 6.
  slider.minValue = 6.f;
  slider.maxValue = 9.f;
  EXPECT_EQ(slider.value(), 6.f);
}

TEST_F(ControlsTest, RegisteredValueFieldsGoThroughTheSetters) {
  Toggle& toggle = ui::MakeToggle(root(), "T", ui::Place::Centre({0, 0}, {300, 60}), "t", false);
  Image& bar = ui::MakeImage(root(), "Bar", ui::Place::Centre({0, 200}, {300, 20}), Vec4(1.f));
  int calls = 0;
  toggle.onValueChanged.AddListener([&](bool) { ++calls; });
  const ClassInfo* t = Registry::instance().find("Toggle");
  const ClassInfo* img = Registry::instance().find("Image");
  ASSERT_TRUE(t && img);
  // Set twice with the same value: one call in total means the registered field compares and
  // notifies as setIsOn does, rather than writing the member directly.
  t->fields.at("isOn").set(toggle, true);
  t->fields.at("isOn").set(toggle, true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(std::get<bool>(t->fields.at("isOn").get(toggle)), true);
  // The registered field and the direct setter must both keep the fill within 0 to 1: 1.7 becomes
  // 1 and -0.2 becomes 0. NaN compares false with everything, so it needs its own handling to stay
  // out; the fill was 0 before it and still reads 0.
  img->fields.at("fillAmount").set(bar, 1.7f);
  EXPECT_EQ(bar.fillAmount(), 1.f);
  bar.setFillAmount(-0.2f);
  EXPECT_EQ(bar.fillAmount(), 0.f);
  bar.setFillAmount(std::nanf(""));
  EXPECT_EQ(bar.fillAmount(), 0.f);
}

TEST_F(ControlsTest, ButtonClickCallsBoundOperationsThroughTheRegistry) {
  Button& button = ui::MakeButton(root(), "B", ui::Place::Centre({0, 0}, {200, 100}), "Go");
  Object& target = scene().Create("Target");
  Clicks& clicks = target.AddComponent<Clicks>();
  Object& gone = scene().Create("Gone");
  gone.AddComponent<Clicks>();
  button.onClick.AddCall(gone, "Clicks", "Bump");  // destroyed below: ends only itself
  button.onClick.AddCall(target, "Clicks", "Bump");
  button.onClick.AddCall(target, "Clicks", "Nope");  // unknown operation: ends only itself
  int listened = 0;
  // Counts separately from the bindings, to show that neither the destroyed target nor the unknown
  // operation keeps the listeners from running.
  button.onClick.AddListener([&] { ++listened; });
  scene().Destroy(gone);
  Frames();

  struct Case {
    const char* name;
    Vec2 down, up;
    bool interactable;
    // A running total over the rows, which is why the three rows that must not click repeat the 1
    // of the first.
    int expected;  // clicks after this case
  } cases[] = {
      {"down and up on the label", {0, 0}, {10, 10}, true, 1},
      {"released outside", {0, 0}, {400, 0}, true, 1},
      {"pressed outside, released on it", {400, 0}, {0, 0}, true, 1},
      {"not interactable", {0, 0}, {0, 0}, false, 1},
      {"again", {0, 0}, {0, 0}, true, 2},
  };
  for (const Case& c : cases) {
    button.interactable = c.interactable;
    input().PointerDown(0, Px(c.down));
    Frames();
    // The button covers x from -100 to 100 and y from -50 to 50, so (10,10) is still on it and x =
    // 400 is well outside.
    input().PointerUp(0, Px(c.up));
    Frames();
    EXPECT_EQ(clicks.count, c.expected) << c.name;
    EXPECT_EQ(listened, c.expected) << c.name;
  }
  // A click from code (key or scenario) runs the same bindings.
  const ClassInfo* info = Registry::instance().find("Button");
  // The lookup by at() below throws for a missing name; this stops the test with a plain failure
  // first.
  ASSERT_TRUE(info && info->ops.count("Press"));
  info->ops.at("Press")(button);
  EXPECT_EQ(clicks.count, 3);
}

TEST_F(ControlsTest, ACopiedControlKeepsItsBindingsButNotRunTimeListeners) {
  Button& button = ui::MakeButton(root(), "B", ui::Place::Centre({-400, 0}, {200, 100}), "Go");
  Object& target = scene().Create("Target");
  Clicks& clicks = target.AddComponent<Clicks>();
  button.onClick.AddCall(target, "Clicks", "Bump");
  int listened = 0;
  button.onClick.AddListener([&] { ++listened; });
  Toggle& toggle = ui::MakeToggle(root(), "T", ui::Place::Centre({0, 300}, {300, 60}), "t", true);
  Frames();

  Object& copy = scene().Instantiate(button.object(), Vec3(0.f), Identity(), &root());
  // Moves the copy to x from 300 to 500, clear of the original at -500 to -300, so the press below
  // can only land on the copy.
  copy.GetComponent<RectTransform>()->anchoredPosition = {400, 0};
  Toggle& toggleCopy = *scene().Instantiate(toggle.object()).GetComponent<Toggle>();
  Frames();
  EXPECT_TRUE(toggleCopy.isOn());
  input().PointerDown(0, Px({400, 0}));
  input().PointerUp(0, Px({400, 0}));
  Frames();
  // The target was not part of the copied object, so the copy's binding still reaches the same
  // Clicks. The lambda stayed with the original, which nobody pressed.
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(listened, 0);
}

TEST_F(ControlsTest, PlayerClicksAndDragsChangeValues) {
  Toggle& toggle = ui::MakeToggle(root(), "T", ui::Place::Centre({0, 300}, {300, 60}), "t", false);
  Object& handler = scene().Create("Handler");
  Clicks& toggled = handler.AddComponent<Clicks>();
  // Bump takes no argument although the event carries a bool; a binding by name has to work all
  // the same.
  toggle.onValueChanged.AddCall(handler, "Clicks", "Bump");
  Slider& slider = ui::MakeSlider(root(), "S", ui::Place::Centre({0, -300}, {400, 40}), 0, 10, 0);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frames();

  input().PointerDown(0, Px({-100, 300}));  // on the label of the row
  input().PointerUp(0, Px({-100, 300}));
  Frames();
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(toggled.count, 1);
  EXPECT_TRUE(toggle.graphic->enabled());

  // Track from x = -200 to 200 units: a press at -100 is a quarter, drags go on beyond it.
  input().PointerDown(1, Px({-100, -300}));
  // 100 is 300 of the 400 units along the track, so 0.75 of the range 0 to 10 gives 7.5. Only x
  // counts, so the changing y has no effect.
  input().PointerMove(1, Px({100, -280}));
  input().PointerMove(1, Px({900, -400}));  // far right: clamps to the top
  input().PointerMove(1, Px({900, 0}));     // no change: no handler
  input().PointerUp(1, Px({900, 0}));
  Frames();
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.f}));
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1.f);

  // The value is already 10, a whole number at the top of the range, so this switch leaves nothing
  // to round until the next accepted press.
  slider.wholeNumbers = true;
  slider.interactable = false;
  input().PointerDown(1, Px({-100, -300}));
  input().PointerUp(1, Px({-100, -300}));
  Frames();
  EXPECT_EQ(slider.value(), 10.f);  // not interactable: the press changed nothing
  slider.interactable = true;
  input().PointerDown(1, Px({-130, -300}));  // 0.175 of the way: 1.75 rounds to 2
  input().PointerUp(1, Px({-130, -300}));
  Frames();
  EXPECT_EQ(slider.value(), 2.f);
}

TEST_F(ControlsTest, DropdownOpensAListAndAPickSetsTheValue) {
  Dropdown& drop = ui::MakeDropdown(root(), "Difficulty", ui::Place::Centre({0, 200}, {300, 60}),
                                    {"Easy", "Normal", "Hard"}, 0);
  Object& handler = scene().Create("Handler");
  Clicks& changed = handler.AddComponent<Clicks>();
  drop.onValueChanged.AddCall(handler, "Clicks", "Bump");
  Frames();
  // Press and release are queued together and delivered within the same Frames call, which must
  // still count as a full click.
  auto click = [&](Vec2 at) {
    input().PointerDown(0, Px(at));
    input().PointerUp(0, Px(at));
    Frames();
  };

  click({0, 200});
  ASSERT_TRUE(drop.expanded());
  // Items hang below the dropdown, one dropdown height each: item 2 is centred 180 lower.
  Object* item2 = drop.list()->FindChild("Item 2");
  ASSERT_NE(item2, nullptr);
  EXPECT_NEAR(item2->GetComponent<RectTransform>()->canvasRect().center().y, 200 - 180, 1e-3f);
  // The centre of item 2, as computed above: 200 - 180 = 20.
  click({0, 20});
  EXPECT_FALSE(drop.expanded());
  EXPECT_EQ(drop.value(), 2);
  EXPECT_EQ(drop.captionText->text, "Hard");
  EXPECT_EQ(changed.count, 1);

  click({0, 200});
  click({600, -400});  // beside the list: closes it, nothing picked
  EXPECT_FALSE(drop.expanded());
  EXPECT_EQ(changed.count, 1);

  click({0, 200});
  // Checked with no frame in between: the list must close as part of SetActive, not at some later
  // update.
  drop.object().SetActive(false);  // a hidden dropdown takes its list with it
  EXPECT_FALSE(drop.expanded());
}

}  // namespace
}  // namespace test
}  // namespace lh
