#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"

namespace lh {
namespace {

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
