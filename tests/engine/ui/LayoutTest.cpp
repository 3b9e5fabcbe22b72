// Canvas scaling, rectangle layout and screen-to-local conversion.
#include <cmath>

#include "engine/ui/RectUtil.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace lh::test {
namespace {

void ExpectNear(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, CanvasScaleFollowsScreenReferenceAndMatch) {
  struct Case {
    Vec2 screen;
    float match;
    bool withScreen;
    float expected;
  } cases[] = {
      {{960, 540}, 0.5f, true, 0.5f},              // same aspect: any match
      {{1920, 540}, 0.f, true, 1.f},               // keep the width
      {{1920, 540}, 1.f, true, 0.5f},              // keep the height
      {{1920, 540}, 0.5f, true, std::sqrt(0.5f)},  // blend in log space
      {{1920, 540}, 0.5f, false, 2.f},             // constant pixel size
  };
  for (const Case& c : cases) {
    input().setScreenSize(c.screen);
    canvas->matchWidthOrHeight = c.match;
    canvas->scaleWithScreenSize = c.withScreen;
    canvas->scaleFactor = 2.f;
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f) << c.screen.x << " match " << c.match;
    ExpectNear(canvas->size() * c.expected, c.screen, "canvas covers the screen");
  }
}

TEST_F(LayoutTest, ExpandKeepsTheWholeReferenceOnScreen) {
  canvas->expand = true;
  canvas->matchWidthOrHeight = 0.f;  // not used with expand
  struct Case {
    Vec2 screen;
    float expected;
  } cases[] = {
      {{960, 432}, 0.4f},       // 20:9 phone held sideways: the height decides
      {{390, 844}, 0.203125f},  // held upright: the width decides
      {{1920, 1080}, 1.f},
  };
  for (const Case& c : cases) {
    input().setScreenSize(c.screen);
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f) << c.screen.x;
    const Vec2 units = canvas->size();
    EXPECT_GE(units.x, 1920.f - 1e-2f) << c.screen.x;
    EXPECT_GE(units.y, 1080.f - 1e-2f) << c.screen.x;
  }
}

TEST_F(LayoutTest, TouchFloorRaisesTheScaleFromTheScreenDpi) {
  canvas->expand = true;
  canvas->touchTargetUnits = 110.f;
  input().setScreenSize({960, 432});  // screen scale 0.4: 110 units are 44 px
  struct Case {
    float dpi;
    float expected;  // pixels for touchTargetUnits
    const char* what;
  } cases[] = {
      {0.f, 44.f, "no dpi: the screen scale stands"},
      {96.f, 44.f, "a desktop monitor: already over 7 mm"},
      {170.f, 7.f / 25.4f * 170.f, "a dense phone: raised to 7 mm"},
      {400.f, 48.4f, "very dense: capped at 1.1 times"},
      {std::nanf(""), 44.f, "nonsense reads as unknown"},
      {-5.f, 44.f, "negative reads as unknown"},
  };
  for (const Case& c : cases) {
    events().setScreenDpi(c.dpi);
    EXPECT_NEAR(canvas->ScaleFactor() * 110.f, c.expected, 1e-3f) << c.what;
    // Layout and hit testing follow the raised scale: a control of touchTargetUnits is that tall.
    RectTransform& rt = ui::MakeRect(root(), "Probe", ui::Place::Centre({0, 0}, {110, 110}));
    EXPECT_NEAR(rt.screenRect().height(), c.expected, 1e-2f) << c.what;
    scene().Destroy(rt.object());
  }
  events().setScreenDpi(400.f);
  canvas->minTouchMillimetres = 0.f;
  EXPECT_NEAR(canvas->ScaleFactor(), 0.4f, 1e-5f) << "floor switched off";
  canvas->minTouchMillimetres = 7.f;
  canvas->maxTouchBoost = 0.5f;  // below 1 reads as 1: the floor never shrinks a canvas
  EXPECT_NEAR(canvas->ScaleFactor(), 0.4f, 1e-5f) << "boost below 1";
}

TEST_F(LayoutTest, DropdownListScalesLikeItsCanvas) {
  canvas->expand = true;
  input().setScreenSize({960, 432});
  events().setScreenDpi(200.f);
  Dropdown& drop =
      ui::MakeDropdown(root(), "D", ui::Place::Centre({0, 0}, {300, 110}), {"a", "b"}, 0);
  drop.Show();
  ASSERT_TRUE(drop.expanded());
  Canvas* list = drop.list()->GetComponent<Canvas>();
  ASSERT_NE(list, nullptr);
  EXPECT_NEAR(list->ScaleFactor(), canvas->ScaleFactor(), 1e-6f);
  // Each item is exactly as tall on screen as the dropdown itself.
  Object* item = scene().FindAny("Item 0");
  ASSERT_NE(item, nullptr);
  EXPECT_NEAR(item->GetComponent<RectTransform>()->screenRect().height(),
              drop.rectTransform().screenRect().height(), 1e-2f);
}

TEST_F(LayoutTest, ChildRectsFollowAnchorsPivotAndSize) {
  // Panel stretched over the canvas (1920x1080 units) less 100 units: (-860,-440)..(860,440).
  RectTransform& panel = ui::MakeRect(root(), "Panel", ui::Place::Fill(100.f));
  ExpectNear(panel.screenRect().min, {50, 50}, "panel min");
  ExpectNear(panel.screenRect().max, {910, 490}, "panel max");

  struct Case {
    const char* name;
    ui::Place place;
    Vec2 screenMin, screenMax;
  } cases[] = {
      {"corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}}, {800, 430}, {900, 480}},
      {"bottom half strip", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {0, 80}}, {50, 55}, {480, 95}},
      {"centred",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {40, 60}},
       {520, 255},
       {540, 285}},
  };
  for (const Case& c : cases) {
    RectTransform& rt = ui::MakeRect(panel.object(), c.name, c.place);
    ExpectNear(rt.screenRect().min, c.screenMin, c.name);
    ExpectNear(rt.screenRect().max, c.screenMax, c.name);
    // Own local rect has its origin at the pivot.
    ExpectNear(rt.rect().min, -c.place.pivot * rt.rect().size(), c.name);
    // The panel's pivot is its centre, which is the canvas centre.
    ExpectNear(rt.rectInParent().min, rt.canvasRect().min, c.name);
  }

  // An object without a RectTransform covers its parent; a graphic on it draws there.
  Object& corner = *panel.object().FindChild("corner");
  Object& bare = scene().Create("Bare", &corner);
  Image& img = bare.AddComponent<Image>();
  ExpectNear(img.screenRect().min, {800, 430}, "bare child");

  // The layout follows the screen: at 1920x1080 one unit is one pixel.
  input().setScreenSize({1920, 1080});
  ExpectNear(corner.GetComponent<RectTransform>()->screenRect().min, {1600, 860}, "resized");
}

TEST_F(LayoutTest, ScreenPointToLocalPointForAnyPivotUnderScaling) {
  struct Case {
    Vec2 screen;
    float match;
    Vec2 pivot;
    Vec2 point;
    Vec2 local;
  } cases[] = {
      // Rect of 200x100 units whose pivot sits at (300,-100) canvas units.
      {{960, 540}, 0.5f, {0.5f, 0.5f}, {680, 245}, {100, 50}},   // scale 0.5: top-right corner
      {{1920, 540}, 0.f, {0.5f, 0.5f}, {1310, 195}, {50, 25}},   // scale 1
      {{1920, 540}, 1.f, {0.5f, 0.5f}, {1110, 245}, {0, 50}},    // scale 0.5, wide canvas
      {{960, 540}, 0.5f, {0.f, 0.f}, {730, 245}, {200, 50}},     // right edge, middle
      {{960, 540}, 0.5f, {1.f, 1.f}, {530, 170}, {-200, -100}},  // bottom-left corner
  };
  for (const Case& c : cases) {
    input().setScreenSize(c.screen);
    canvas->matchWidthOrHeight = c.match;
    RectTransform& rt = ui::MakeRect(root(), "R", ui::Place::Centre({300, -100}, {200, 100}));
    rt.pivot = c.pivot;
    const std::string what = "pivot " + std::to_string(c.pivot.x) + " screen " +
                             std::to_string(c.screen.x) + " match " + std::to_string(c.match);
    Vec2 local{7.f};
    ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(rt, c.point, nullptr, local));
    ExpectNear(local, c.local, what);
    // The screen rectangle's corners are the local rectangle's corners.
    RectUtil::ScreenPointToLocalPointInRectangle(rt, rt.screenRect().min, nullptr, local);
    ExpectNear(local, rt.rect().min, what + " min corner");
    RectUtil::ScreenPointToLocalPointInRectangle(rt, rt.screenRect().max, nullptr, local);
    ExpectNear(local, rt.rect().max, what + " max corner");
    scene().Destroy(rt.object());
  }

  // Not under a canvas: no conversion, and the point reads (0,0).
  Object& loose = scene().Create("Loose");
  RectTransform& rt = loose.AddComponent<RectTransform>();
  Vec2 local{5.f};
  EXPECT_FALSE(RectUtil::ScreenPointToLocalPointInRectangle(rt, {10, 10}, nullptr, local));
  ExpectNear(local, {0, 0}, "loose");
}

}  // namespace
}  // namespace lh::test
