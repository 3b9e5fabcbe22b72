// Pointer routing: which control takes a press, and that drags and the release follow it.
#include <functional>

#include "engine/ui/HitTest.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace lh::test {
namespace {

using RoutingTest = UiFixture;
using Kinds = std::vector<std::string>;

// The press at (100, 0) lies inside both squares, and the later moves lie outside both. So the
// drag and the release can reach Over only through the press it took, not through a new hit test.
TEST_F(RoutingTest, PressDragAndReleaseGoToTheTopmostControlThroughInput) {
  PointerProbe& under = Control("Under", {0, 0}, {400, 400});
  PointerProbe& over = Control("Over", {100, 0}, {200, 200});  // later sibling: on top
  Frames();

  input().PointerDown(0, Px({100, 0}));
  Frames();
  input().PointerMove(0, Px({600, 300}));  // far outside both
  Frames();
  input().PointerUp(0, Px({700, 300}));
  Frames();

  EXPECT_EQ(over.kinds(), (Kinds{"down", "drag", "up"}));
  EXPECT_TRUE(under.hits.empty());
  ASSERT_EQ(over.hits.size(), 3u);
  // Px halves canvas units, so the press is at pixel (530, 270) and the drag at (780, 420), a
  // delta of (250, 150).
  EXPECT_EQ(over.hits[1].delta, Px({600, 300}) - Px({100, 0}));
  EXPECT_EQ(over.hits[2].pressPosition, Px({100, 0}));
  // The release delta counts from the last drag position, not from the press: pixel x goes from
  // 780 to 830, hence 50.
  EXPECT_EQ(over.hits[2].delta, Vec2(50, 0));
  EXPECT_TRUE(input().pending().empty());
  EXPECT_EQ(events().pressed(0), nullptr);
}

// Each case starts from the same pair: A spans x -100 to 100 and B spans -50 to 150, so the press
// at x 40 falls in both. The change then alters one thing, and the expected name shows which rule
// decided.
TEST_F(RoutingTest, TopmostRules) {
  struct Case {
    const char* name;
    std::function<void(UiFixture&, Object& a, Object& b)> change;
    const char* expected;  // object that takes a press in the overlap, "" for none
  } cases[] = {
      {"later sibling is on top", [](UiFixture&, Object&, Object&) {}, "B"},
      {"inactive control is skipped", [](UiFixture&, Object&, Object& b) { b.SetActive(false); },
       "A"},
      {"disabled graphic is skipped",
       [](UiFixture&, Object&, Object& b) { b.GetComponent<Image>()->setEnabled(false); }, "A"},
      {"non-raycast graphic is skipped",
       [](UiFixture&, Object&, Object& b) { b.GetComponent<Image>()->raycastTarget = false; }, "A"},
      {"higher canvas sort order wins",
       [](UiFixture& f, Object& a, Object&) {
         // B is still the later sibling on the first canvas, so A can win only through the sort
         // order of 5.
         Canvas& top = ui::MakeCanvas(f.scene(), "Top", 5);
         a.SetParent(&top.object(), false);
       },
       "A"},
      {"a child draws over its parent",
       [](UiFixture&, Object& a, Object& b) { b.SetParent(&a, false); }, "B"},
      {"a press on a passive child reaches its control",
       [](UiFixture& f, Object&, Object& b) {
         // The knob spans x 25 to 75 and so lies under the press at 40. It has no probe, so the
         // press has to climb to B.
         ui::MakeImage(b, "Knob", ui::Place::Centre({0, 0}, {50, 50}), Vec4(1.f));
       },
       "B"},
      {"a graphic with no control above swallows the press",
       [](UiFixture& f, Object&, Object&) {
         // The alpha of 0 makes the pane invisible, yet it still takes the press. Neither A nor B
         // is its parent, so no control is found above it.
         ui::MakeImage(f.root(), "Blocker", ui::Place::Fill(), Vec4(0.f));
       },
       ""},
      {"a disabled control component does not count",
       [](UiFixture&, Object& a, Object& b) {
         // B's image stays enabled and on top, so it is still hit. With its probe off, the search
         // for a control goes on up to A, which is why B is made A's child.
         b.GetComponent<PointerProbe>()->setEnabled(false);
         b.SetParent(&a, false);
       },
       "A"},
  };
  for (const Case& c : cases) {
    // Cases share one scene, so the old objects, canvas included, are cleared and a frame is run
    // before the next set. The canvas member must then be set again, because Control and root()
    // build under it.
    for (auto& o : scene().objects()) scene().Destroy(*o);
    Frames();
    canvas = &ui::MakeCanvas(scene(), "Canvas");
    PointerProbe& a = Control("A", {0, 0}, {200, 200});
    PointerProbe& b = Control("B", {50, 0}, {200, 200});
    c.change(*this, a.object(), b.object());
    Frames();
    input().PointerDown(3, Px({40, 0}));
    Frames();
    Object* got = events().pressed(3);
    EXPECT_EQ(got ? got->name : std::string(), c.expected) << c.name;
    const std::string want = c.expected;
    EXPECT_EQ(a.kinds(), want == "A" ? Kinds{"down"} : Kinds{}) << c.name;
    EXPECT_EQ(b.kinds(), want == "B" ? Kinds{"down"} : Kinds{}) << c.name;
    // Ends the press so that the next case can use pointer 3 afresh.
    input().PointerUp(3, Px({40, 0}));
    Frames();
  }
}

// Five graphics lie under (50, 0), but Ghost, though drawn last, is no raycast target and is left
// out, which leaves four rows. The list runs from the last drawn to the first, and each row names
// the control that a press on that graphic would reach.
TEST_F(RoutingTest, HitsAtListsEveryTargetUnderAPointTopmostFirstWithWhatItReaches) {
  Object& a = Control("A", {0, 0}, {400, 400}).object();
  Object& b = Control("B", {50, 0}, {200, 200}).object();
  ui::MakeImage(b, "Knob", ui::Place::Centre({0, 0}, {50, 50}), Vec4(1.f));
  Image& glass = ui::MakeImage(root(), "Glass", ui::Place::Centre({50, 0}, {20, 20}), Vec4(0.f));
  ui::MakeImage(root(), "Ghost", ui::Place::Centre({50, 0}, {20, 20}), Vec4(1.f)).raycastTarget =
      false;
  Frames();
  struct Row {
    std::string graphic;
    Object* receiver;
  };
  // Takes canvas units and converts them, since HitsAt works in screen pixels.
  auto rows = [&](Vec2 at) {
    std::vector<Row> out;
    for (const UiHit& h : HitsAt(events(), Px(at)))
      out.push_back({h.graphic->object().name, h.receiver});
    return out;
  };
  const auto under = rows({50, 0});
  ASSERT_EQ(under.size(), 4u);
  EXPECT_EQ(under[0].graphic, "Glass");  // drawn last; it takes the press and does nothing
  EXPECT_EQ(under[0].receiver, nullptr);
  EXPECT_EQ(under[1].graphic, "Knob");
  EXPECT_EQ(under[1].receiver, &b);
  EXPECT_EQ(under[2].graphic, "B");
  EXPECT_EQ(under[3].receiver, &a);
  // The first hit is what a real press reaches.
  glass.raycastTarget = false;
  // With Glass out of the way the first hit is Knob, whose receiver is B, so the real press must
  // go to B.
  input().PointerDown(0, Px({50, 0}));
  Frames();
  EXPECT_EQ(events().pressed(0), rows({50, 0}).front().receiver);
  EXPECT_EQ(events().pressed(0), &b);
  // x 700 is still on the screen (pixel 830 of 960) but beyond A's right edge at 200.
  EXPECT_TRUE(rows({700, 0}).empty());
}

// Each change spoils the tap on a 200x200 control at the screen centre in one way, and the check
// must give both the reason and the object to blame. In the off-screen case the control spans x
// 900 to 1100 on a canvas that ends at 960: part of it still shows, but its centre does not.
TEST_F(RoutingTest, CheckTapSaysWhyAFingerOnAControlsCentreWouldMissIt) {
  using R = TapCheck::Result;
  struct Case {
    const char* name;
    std::function<void(UiFixture&, Object& control)> change;
    R result;
    const char* by;  // the object named, "" for none
  } cases[] = {
      {"a free control", [](UiFixture&, Object&) {}, R::Reaches, ""},
      {"its label reaches it",
       [](UiFixture&, Object& c) {
         ui::MakeImage(c, "Label", ui::Place::Centre({0, 0}, {50, 50}), Vec4(1.f));
       },
       R::Reaches, ""},
      {"a parent switched off",
       [](UiFixture& f, Object& c) {
         // The control itself stays switched on; the check has to name the parent that hides it.
         Object& group = ui::MakeRect(f.root(), "Group", ui::Place::Fill()).object();
         c.SetParent(&group, false);
         group.SetActive(false);
       },
       R::Inactive, "Group"},
      {"its canvas disabled", [](UiFixture& f, Object&) { f.canvas->setEnabled(false); },
       R::NotOnCanvas, "Canvas"},
      {"no control on it",
       [](UiFixture&, Object& c) { c.GetComponent<PointerProbe>()->setEnabled(false); },
       R::NotAControl, ""},
      {"off the right edge",
       [](UiFixture&, Object& c) { c.GetComponent<RectTransform>()->anchoredPosition.x = 1000; },
       R::OffScreen, ""},
      {"a glass pane over it",
       [](UiFixture& f, Object&) {
         ui::MakeImage(f.root(), "Glass", ui::Place::Fill(), Vec4(0.f));
       },
       R::Covered, "Glass"},
      {"a control over it",
       [](UiFixture& f, Object&) {
         // Over spans x -30 to 70, so it hides C's centre while much of C stays free. The centre
         // decides.
         f.Control("Over", {20, 0}, {100, 100});
       },
       R::Covered, "Over"},
      {"nothing takes touches there",
       [](UiFixture&, Object& c) { c.GetComponent<Image>()->raycastTarget = false; }, R::NoTarget,
       ""},
  };
  for (const Case& c : cases) {
    for (auto& o : scene().objects()) scene().Destroy(*o);
    Frames();
    canvas = &ui::MakeCanvas(scene(), "Canvas");
    Object& control = Control("C", {0, 0}, {200, 200}).object();
    c.change(*this, control);
    Frames();
    const TapCheck t = CheckTap(events(), control);
    EXPECT_EQ(int(t.result), int(c.result)) << c.name << ": " << t.Describe();
    EXPECT_EQ(t.by ? t.by->name : std::string(), c.by) << c.name;
    if (t.ok()) {
      // Where the check says a finger reaches it, a real press does.
      input().PointerDown(0, t.point);
      Frames();
      EXPECT_EQ(events().pressed(0), &control) << c.name;
      input().PointerUp(0, t.point);
      Frames();
    }
  }
}

// All five events up to the first release are queued before one frame, so they must be delivered
// in order and kept apart by pointer id.
TEST_F(RoutingTest, TwoPointersAtOnceReachTwoControls) {
  PointerProbe& left = Control("Left", {-400, 0}, {200, 200});
  PointerProbe& right = Control("Right", {400, 0}, {200, 200});
  Frames();
  input().PointerDown(0, Px({-400, 0}));
  input().PointerDown(-1, Px({400, 0}));  // the mouse alongside a finger
  input().PointerMove(0, Px({-380, 10}));
  input().PointerMove(-1, Px({-400, 0}));  // the mouse crosses over the left control
  // Released at x 0, outside Left, which ends at -300; Left still gets the release because it
  // holds pointer 0.
  input().PointerUp(0, Px({0, 0}));
  Frames();
  input().PointerUp(-1, Px({-400, 0}));
  Frames();

  EXPECT_EQ(left.kinds(), (Kinds{"down", "drag", "up"}));
  EXPECT_EQ(right.kinds(), (Kinds{"down", "drag", "up"}));
  for (auto& h : left.hits) EXPECT_EQ(h.id, 0);
  for (auto& h : right.hits) EXPECT_EQ(h.id, -1);
  // The mouse was over Left at this moment, yet the drag belongs to Right, where it was pressed.
  EXPECT_EQ(right.hits[1].position, Px({-400, 0}));
}

// Throws on every press: a broken receiver must not keep the others from theirs.
class Thrower : public Component {
 public:
  // Left empty on purpose: going through it is what raises the exception.
  Ref<Object> missing;
  void OnPointerDown(const PointerEvent&) override { missing->SetActive(false); }
};

// The components are added in the order first, Thrower, off, last. The press must get past the
// exception to reach last, and must skip the disabled probe.
TEST_F(RoutingTest, EveryLiveComponentOfTheReceiverGetsTheEvent) {
  PointerProbe& first = Control("C", {0, 0}, {200, 200});
  Object& c = first.object();
  c.AddComponent<Thrower>();
  PointerProbe& off = c.AddComponent<PointerProbe>();
  off.setEnabled(false);
  PointerProbe& last = c.AddComponent<PointerProbe>();
  Frames();
  input().PointerDown(1, Px({0, 0}));
  Frames();
  EXPECT_EQ(first.kinds(), Kinds{"down"});
  EXPECT_EQ(last.kinds(), Kinds{"down"});
  EXPECT_TRUE(off.hits.empty());

  // The control goes inactive while held: its release reaches no one, and the press ends.
  c.SetActive(false);
  input().PointerUp(1, Px({0, 0}));
  Frames();
  EXPECT_EQ(first.kinds(), Kinds{"down"});
  EXPECT_EQ(events().pressed(1), nullptr);
}

// The load is called between frames, and the held press must be gone straight after it, before
// another frame runs.
TEST_F(RoutingTest, ASceneChangeDropsHeldPresses) {
  Control("C", {0, 0}, {200, 200});
  Frames();
  input().PointerDown(0, Px({0, 0}));
  Frames();
  ASSERT_NE(events().pressed(0), nullptr);
  // This does not refresh the fixture's canvas pointer, so root() and Control() must not be used
  // after it.
  engine.LoadScene(0);
  EXPECT_EQ(events().pressed(0), nullptr);
  input().PointerUp(0, Px({0, 0}));
  Frames();  // a release for a press of the old scene goes nowhere
}

}  // namespace
}  // namespace lh::test
