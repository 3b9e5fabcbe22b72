#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {
namespace {

// Reads a key every frame in Update and after movement, as the game's components do.
class KeyWatcher : public Component {
 public:
  std::string key;
  std::vector<int> update, late;  // 1 for each frame it read down
  void Update() override { update.push_back(engine().service<Input>().GetKey(key)); }
  void LateUpdate() override { late.push_back(engine().service<Input>().GetKey(key)); }
};

using InputFrameTest = test::EngineFixture;

// The platform reports what happened between two frames all at once: a tap quicker than one
// frame arrives as a press and a release together.
TEST_F(InputFrameTest, ATapBetweenTwoFramesReadsDownForOneWholeFrame) {
  KeyWatcher& w = scene().Create("W").AddComponent<KeyWatcher>();
  w.key = "escape";
  Input& in = engine.service<Input>();
  Frames(1);
  struct Step {
    std::vector<int> between;  // 1 press, 0 release, before the frame
    int reads;                 // what the frame's Update and LateUpdate read
  } steps[] = {
      {{1, 0}, 1},                  // a quick tap
      {{}, 0},                      // and not again
      {{1, 0, 1, 0}, 1},            // two taps in one frame are one frame down
      {{1}, 1},                     // held
      {{}, 1},           {{0}, 0},  // released
      {{0, 1}, 1},                  // released and pressed again: still down
      {{0}, 0},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    for (int d : steps[i].between) in.SetKey("escape", d == 1);
    Frames(1);
    EXPECT_EQ(w.update.back(), steps[i].reads) << "step " << i;
    EXPECT_EQ(w.late.back(), steps[i].reads) << "step " << i;
  }
  // Edge readers count presses: every press above, but not a second "down" while held.
  EXPECT_EQ(in.KeyPresses("escape"), 5u);
  in.SetKey("escape", true);
  in.SetKey("escape", true);
  EXPECT_EQ(in.KeyPresses("escape"), 6u);
  EXPECT_EQ(in.KeyPresses("tab"), 0u);
}

TEST(InputTest, KeyNamesAreThePlatformsNamedKeysOrOneCharacter) {
  for (const char* good :
       {"left shift", "escape", "tab", "keypad enter", "f11", "w", "7", "-", "/", "\xC3\xA9"})
    EXPECT_TRUE(Input::IsKeyName(good)) << good;
  for (const char* bad : {"lft shift", "", "W", "left  shift", "ww", " ", "\x01", "\xC3",
                          "\xC3\xA9\xC3\xA9", "Escape"})
    EXPECT_FALSE(Input::IsKeyName(bad)) << bad;
}

// The look field's rule: the finger it was pressed with, as an index into the current
// touches, else the mouse position.
Vec2 LookPoint(const Input& in, int pointerIndex) {
  if (pointerIndex >= 0 && pointerIndex < int(in.touches().size()))
    return in.touches()[size_t(pointerIndex)].position;
  return in.mousePosition();
}

TEST(InputTest, TwoThumbsStickLiftsWhileLookThumbStaysDown) {
  Engine engine;
  Input& in = engine.service<Input>();
  in.PointerDown(0, {150, 150});   // stick thumb
  in.PointerDown(1, {1000, 400});  // look thumb, pressed as index 1
  Vec2 old = LookPoint(in, 1);
  in.PointerMove(1, {1010, 402});
  EXPECT_EQ(LookPoint(in, 1) - old, Vec2(10, 2));
  old = LookPoint(in, 1);

  // The stick thumb lifts: index 1 is gone, the fallback reads the mouse, which must be the
  // look thumb (now the primary touch), not a stale point.
  in.PointerUp(0, {150, 150});
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(LookPoint(in, 1) - old, Vec2(0, 0));
  in.PointerMove(1, {1004, 405});
  EXPECT_EQ(LookPoint(in, 1), Vec2(1004, 405));
}

TEST(InputTest, MouseFollowsThePrimaryTouchAndStaysWhereTheLastLifts) {
  Engine engine;
  Input& in = engine.service<Input>();
  in.SetMouse({5, 5});
  in.PointerDown(3, {100, 200});
  EXPECT_EQ(in.mousePosition(), Vec2(100, 200));
  in.PointerDown(4, {700, 300});
  in.PointerMove(4, {710, 310});  // a second finger does not move the mouse
  EXPECT_EQ(in.mousePosition(), Vec2(100, 200));
  in.PointerMove(3, {120, 220});
  EXPECT_EQ(in.mousePosition(), Vec2(120, 220));
  in.PointerUp(4, {710, 310});
  EXPECT_EQ(in.mousePosition(), Vec2(120, 220));
  in.PointerUp(3, {130, 230});
  EXPECT_TRUE(in.touches().empty());
  EXPECT_EQ(in.mousePosition(), Vec2(130, 230));
  // The real mouse (id -1) still sets it directly and is not a touch.
  in.PointerDown(-1, {9, 9});
  EXPECT_TRUE(in.touches().empty());
  EXPECT_EQ(in.mousePosition(), Vec2(9, 9));
}

}  // namespace
}  // namespace lh
