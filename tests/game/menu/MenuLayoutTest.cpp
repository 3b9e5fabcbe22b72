// Every control a player can press lies wholly on screen at the desktop window size and at
// phone and tablet shapes, and is big enough for a finger on a phone.
#include "engine/ui/Selectable.hpp"
#include "tests/game/menu/MenuFixture.hpp"

namespace lh::test {
namespace {

class MenuLayoutTest : public MenuFixture {
 protected:
  // Checks every pressable control shown now; returns how many there were.
  int CheckControls(Vec2 screen, const char* page) {
    int n = 0;
    for (Selectable* s : engine.scene()->FindComponents<Selectable>()) {
      if (!s->object().activeInHierarchy()) continue;
      ++n;
      const Rect r = s->rectTransform().screenRect();
      const std::string where = std::string(page) + " " + s->object().name + " at " +
                                std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
      EXPECT_GE(r.min.x, 0.f) << where;
      EXPECT_GE(r.min.y, 0.f) << where;
      EXPECT_LE(r.max.x, screen.x) << where;
      EXPECT_LE(r.max.y, screen.y) << where;
      // On a phone held sideways (390 px tall) nothing is thinner than 22 px, some 4 mm.
      if (screen.y <= 390.f) { EXPECT_GE(r.height(), 22.f) << where; }
    }
    return n;
  }
};

TEST_F(MenuLayoutTest, ControlsStayOnScreenAtEveryShape) {
  const Vec2 sizes[] = {{1280, 720}, {844, 390}, {2400, 1080}, {1024, 768}, {1920, 1200}};
  for (Vec2 size : sizes) {
    engine.service<Input>().setScreenSize(size);
    OpenMenu();
    Frames(1);
    EXPECT_EQ(CheckControls(size, "main"), 3);
    Tap("PlayButton");
    EXPECT_GE(CheckControls(size, "options"), 9);
    Tap("BackButton");
    Tap("CreditsButton");
    EXPECT_EQ(CheckControls(size, "credits"), 3);
  }
}

}  // namespace
}  // namespace lh::test
