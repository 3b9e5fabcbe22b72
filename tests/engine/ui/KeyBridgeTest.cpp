// Desktop keys driving the on-screen controls: KeyStick as a held finger, KeyButton as a tap.
#include "engine/ui/KeyButton.hpp"
#include "engine/ui/KeyStick.hpp"
#include "engine/ui/RectUtil.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace lh::test {
namespace {

// Reads presses the way an on-screen joystick does: the local point over half the size.
class Stick : public Component {
 public:
  Vec2 direction{0.f};
  bool held = false;
  void OnPointerDown(const PointerEvent& e) override {
    held = true;
    // A press already steers, before any movement, so it goes through the same calculation as a
    // drag.
    OnDrag(e);
  }
  void OnDrag(const PointerEvent& e) override {
    const RectTransform& rt = Need(object().GetComponent<RectTransform>());
    Vec2 p{0.f};
    RectUtil::ScreenPointToLocalPointInRectangle(rt, e.position, e.pressEventCamera, p);
    // The local point is measured from the pivot, so this holds for a pivot in the centre: on a
    // 300 unit wide rectangle the right edge is p.x = 150, and 2 * 150 / 300 = 1.
    direction = 2.f * p / rt.rect().size();
    // Corners of the square lie beyond the unit circle: (1,1) has length 1.414 and is cut to
    // (0.707,0.707), while shorter directions keep their length.
    if (glm::length(direction) > 1.f) direction = Normalized(direction);
  }
  void OnPointerUp(const PointerEvent&) override {
    held = false;
    direction = Vec2(0.f);
  }
};

using KeyBridgeTest = UiFixture;

TEST_F(KeyBridgeTest, KeyStickActsAsAHeldFingerOnTheJoystick) {
  ui::Place place = ui::Place::At({0, 0}, {250, 250}, {300, 300});
  // The centred pivot makes (250,250) the middle of the joystick, which is (125,125) px at half a
  // pixel per unit, and gives Stick the origin it needs.
  place.pivot = {0.5f, 0.5f};
  Image& bg = ui::MakeImage(root(), "Joystick", place, Vec4(1.f));
  Object& js = bg.object();
  Stick& stick = js.AddComponent<Stick>();
  // Sits on the same object as the stick and records the events sent to it, so the raw positions
  // and ids can be checked as well as the resulting direction.
  PointerProbe& probe = js.AddComponent<PointerProbe>();
  KeyStick& keys = js.AddComponent<KeyStick>();
  Frames();

  struct Case {
    std::vector<std::string> down;
    bool held;
    Vec2 direction;
  } cases[] = {
      {{"d"}, true, {1, 0}},
      {{"d", "w"}, true, {0.70711f, 0.70711f}},
      {{"up", "a"}, true, {-0.70711f, 0.70711f}},
      {{"w", "s"}, true, {0, 0}},  // opposite keys cancel but the finger stays down
      {{"down"}, true, {0, -1}},
      {{}, false, {0, 0}},
      {{"left"}, true, {-1, 0}},
  };
  std::vector<std::string> held;
  for (const Case& c : cases) {
    // The last row's keys go up and this row's go down before any frame runs, so KeyStick meets
    // only the final set. A key in both rows, such as "d" in the first two, ends up down.
    for (auto& k : held) input().SetKey(k, false);
    for (auto& k : c.down) input().SetKey(k, true);
    held = c.down;
    Frames();
    const std::string what = c.down.empty() ? "no keys" : c.down[0] + "+";
    EXPECT_EQ(stick.held, c.held) << what;
    EXPECT_NEAR(stick.direction.x, c.direction.x, 1e-4f) << what;
    EXPECT_NEAR(stick.direction.y, c.direction.y, 1e-4f) << what;
  }
  // Every press starts at the centre (125,125) px with the reserved pointer id.
  ASSERT_FALSE(probe.hits.empty());
  EXPECT_EQ(probe.hits[0].kind, "down");
  EXPECT_EQ(probe.hits[0].position, Vec2(125, 125));
  // One id throughout, drags and releases included, is what lets a release find the press it
  // belongs to.
  for (auto& h : probe.hits) EXPECT_EQ(h.id, 1001);
  // "d" drags to the right edge: half the 150 px width away.
  ASSERT_GE(probe.hits.size(), 2u);
  EXPECT_EQ(probe.hits[1].kind, "drag");
  EXPECT_EQ(probe.hits[1].position, Vec2(200, 125));

  // Switched off while held: the finger lifts.
  keys.setEnabled(false);
  // Read before the next frame: disabling must send the release itself, since "left" is still down
  // and no key change will follow to cause one.
  EXPECT_FALSE(stick.held);
  Frames();
  EXPECT_FALSE(stick.held);
  EXPECT_EQ(events().pressed(1001), nullptr);
}

TEST_F(KeyBridgeTest, KeyButtonClicksOncePerKeyPress) {
  Button& crouch = ui::MakeButton(root(), "Crouch", ui::Place::Centre({0, 0}, {100, 100}), "C");
  crouch.object().AddComponent<KeyButton>().key = "c";
  int clicks = 0;
  crouch.onClick.AddListener([&] { ++clicks; });
  Frames();

  // The clicks column is a running total. Holding the key in the second step adds nothing, letting
  // go adds nothing, and only a new press makes it 2. The last press comes while the button is not
  // interactable and is lost.
  struct Step {
    bool down;
    bool interactable;
    int clicks;
  } steps[] = {{true, true, 1}, {true, true, 1},   {false, true, 1},
               {true, true, 2}, {false, false, 2}, {true, false, 2}};
  for (const Step& s : steps) {
    crouch.interactable = s.interactable;
    input().SetKey("c", s.down);
    Frames();
    EXPECT_EQ(clicks, s.clicks);
  }
}

TEST_F(KeyBridgeTest, AKeyThatOpensAPanelDoesNotAlsoClickThePanelsButton) {
  Button& pause = ui::MakeButton(root(), "Pause", ui::Place::Centre({800, 400}, {100, 100}), "II");
  pause.object().AddComponent<KeyButton>().key = "escape";
  Image& menu = ui::MakeImage(root(), "PauseMenu", ui::Place::Fill(), ui::kPanelColor);
  Button& resume =
      ui::MakeButton(menu.object(), "Resume", ui::Place::Centre({0, 0}, {300, 100}), "Resume");
  resume.object().AddComponent<KeyButton>().key = "escape";
  menu.object().SetActive(false);
  // This runs while escape is down and activates Resume, which listens to the same key. If Resume
  // took the held key for a new press, it would close the menu again at once.
  pause.onClick.AddListener([&] {
    engine.setTimeScale(0.f);
    menu.object().SetActive(true);
    pause.object().SetActive(false);
  });
  resume.onClick.AddListener([&] {
    engine.setTimeScale(1.f);
    menu.object().SetActive(false);
    pause.object().SetActive(true);
  });
  Frames();

  input().SetKey("escape", true);
  // Several frames with the key held, to give Resume the chance to react wrongly after it became
  // active.
  Frames(3);
  EXPECT_TRUE(menu.object().activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.f);
  // A release has to be seen in a frame of its own, or the next SetKey would not be a new press.
  input().SetKey("escape", false);
  Frames();
  input().SetKey("escape", true);
  Frames(3);  // paused: keys still work
  EXPECT_FALSE(menu.object().activeSelf());
  EXPECT_TRUE(pause.object().activeSelf());
  // The same trap in the other direction: Pause came back while escape was down, and a click from
  // it would have set the scale to 0 again.
  EXPECT_EQ(engine.time().timeScale, 1.f);
}

}  // namespace
}  // namespace lh::test
