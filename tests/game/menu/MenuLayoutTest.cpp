// Every control a player can press lies wholly on screen at the desktop window size and at
// phone and tablet shapes, is big enough for a finger on a phone, and covers no other.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Selectable.hpp"
#include "tests/game/menu/MenuFixture.hpp"

namespace lh::test {
namespace {

class MenuLayoutTest : public MenuFixture {
 protected:
  // Checks every pressable control shown now: wholly on screen, at least minHeight pixels
  // tall, none covering another. Returns how many there were.
  int CheckControls(Vec2 screen, float minHeight, const char* page) {
    std::vector<std::pair<std::string, Rect>> shown;
    for (Selectable* s : engine.scene()->FindComponents<Selectable>()) {
      if (!s->object().activeInHierarchy()) continue;
      const Rect r = s->rectTransform().screenRect();
      const std::string where = std::string(page) + " " + s->object().name + " at " +
                                std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
      EXPECT_GE(r.min.x, 0.f) << where;
      EXPECT_GE(r.min.y, 0.f) << where;
      EXPECT_LE(r.max.x, screen.x) << where;
      EXPECT_LE(r.max.y, screen.y) << where;
      EXPECT_GE(r.height(), minHeight) << where;
      for (const auto& [other, o] : shown)
        EXPECT_FALSE(r.min.x < o.max.x - 1.f && o.min.x < r.max.x - 1.f &&
                     r.min.y < o.max.y - 1.f && o.min.y < r.max.y - 1.f)
            << where << " covers " << other;
      shown.push_back({where, r});
    }
    return static_cast<int>(shown.size());
  }
};

TEST_F(MenuLayoutTest, ControlsStayOnScreenAtEveryShape) {
  // A 20:9 phone held sideways measures some 68 mm across: 7 mm is a tenth of its height.
  const struct {
    Vec2 size;
    float minHeight;
  } shapes[] = {{{960, 432}, 43.f},  {{844, 390}, 39.f},    {{1920, 1080}, 100.f},
                {{1280, 720}, 60.f}, {{2400, 1080}, 100.f}, {{1024, 768}, 22.f},
                {{1920, 1200}, 22.f}};
  for (const auto& shape : shapes) {
    const Vec2 size = shape.size;
    engine.service<Input>().setScreenSize(size);
    OpenMenu();
    Frames(1);
    EXPECT_EQ(CheckControls(size, shape.minHeight, "main"), 3);
    Tap("PlayButton");
    EXPECT_GE(CheckControls(size, shape.minHeight, "options"), 9);
    Tap("BackButton");
    Tap("CreditsButton");
    EXPECT_EQ(CheckControls(size, shape.minHeight, "credits"), 3);
  }
}

}  // namespace
}  // namespace lh::test
