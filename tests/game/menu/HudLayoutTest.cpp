// The house's on-screen controls on a phone held sideways (960x432, 20:9) and on a full HD
// desktop: every control lies wholly on screen and is tall enough for a finger, and the ones
// a player sees at the same time never cover each other. The house is the real scene 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

struct Screen {
  Vec2 size;
  float dpi;        // what the window would report (0: unknown)
  float minHeight;  // pixels: about 7 mm there
};
// 432 px over the 68 mm a 6.5" 20:9 phone measures across its short side: 6.4 px a mm.
constexpr Screen kPhone{{960, 432}, 160.f, 43.f};
constexpr Screen kDesktop{{1920, 1080}, 96.f, 100.f};
// The same window on a dense screen: the touch floor raises the canvas (1.1 times at most,
// which keeps the HUD laid out for the reference rectangle clear of itself).
constexpr Screen kDensePhone{{960, 432}, 400.f, 47.f};

std::string Name(const Object& o) {
  std::string n = o.name;
  for (const Object* p = o.parent(); p; p = p->parent()) n = p->name + "/" + n;
  return n;
}

bool Overlap(const Rect& a, const Rect& b) {
  // Touching edges do not count; a pixel of slack for rounding.
  return a.min.x < b.max.x - 1.f && b.min.x < a.max.x - 1.f && a.min.y < b.max.y - 1.f &&
         b.min.y < a.max.y - 1.f;
}

class HudLayoutTest : public HouseGame, public ::testing::WithParamInterface<Screen> {
 protected:
  HudLayoutTest() : HouseGame(5) {}
  void SetUp() override { Load(House::Fresh().ScreenSize(GetParam().size, GetParam().dpi)); }
  Rect ScreenRect(const std::string& name) { return Comp<RectTransform>(name).screenRect(); }
  void ExpectUsable(const std::string& what, const Rect& r, bool pressed = true) {
    const Screen& s = GetParam();
    EXPECT_GE(r.min.x, 0.f) << what;
    EXPECT_GE(r.min.y, 0.f) << what;
    EXPECT_LE(r.max.x, s.size.x) << what;
    EXPECT_LE(r.max.y, s.size.y) << what;
    if (!pressed) return;  // a display (the ghost's health bar) only needs to be seen
    EXPECT_GE(r.height(), s.minHeight) << what;
    EXPECT_GE(r.width(), s.minHeight) << what;
  }
  // Every pressable control under the house's HUD canvas, shown or not.
  std::vector<Selectable*> HudControls() {
    std::vector<Selectable*> out;
    for (Selectable* c : scene().FindComponents<Selectable>()) {
      RectTransform* rt = c->object().GetComponent<RectTransform>();
      if (rt && rt->rootCanvas() && rt->rootCanvas()->object().name == "Canvas") out.push_back(c);
    }
    return out;
  }
};

TEST_P(HudLayoutTest, EveryControlIsOnScreenAndFingerSized) {
  const std::vector<Selectable*> controls = HudControls();
  EXPECT_GE(controls.size(), 20u) << "the house HUD was not found";
  for (Selectable* c : controls)
    ExpectUsable(Name(c->object()), c->rectTransform().screenRect(), c->interactable);
  ExpectUsable("Joystick", ScreenRect("Joystick"));
}

TEST_P(HudLayoutTest, ControlsShownTogetherDoNotCover) {
  // After the opening camera the player walks with these.
  for (int i = 0; i < 12 * 30; ++i) engine.Frame(1.f / 30.f);
  std::vector<std::pair<std::string, Rect>> shown;
  for (Selectable* c : HudControls())
    if (c->object().activeInHierarchy())
      shown.push_back({Name(c->object()), c->rectTransform().screenRect()});
  EXPECT_GE(shown.size(), 4u) << "walk, run, crouch and pause";
  shown.push_back({"Joystick", ScreenRect("Joystick")});
  // A held item adds its drop button (every item's sits in the same place, one held at a
  // time) and, for the shotgun, the shoot button; looking at a door shows its prompt, and a
  // hiding place its hide button.
  for (const char* extra : {"BatteryDropButton", "ShootButton", "DoorButton1", "HideButton1"})
    shown.push_back({extra, ScreenRect(extra)});
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
          << shown[i].first << " covers " << shown[j].first;
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest, ::testing::Values(kPhone, kDesktop, kDensePhone),
                         [](const auto& info) {
                           return std::to_string(int(info.param.size.x)) + "x" +
                                  std::to_string(int(info.param.size.y)) + "at" +
                                  std::to_string(int(info.param.dpi)) + "dpi";
                         });

}  // namespace
}  // namespace lh::test
