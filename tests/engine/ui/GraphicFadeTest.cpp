// The alpha fade of a graphic: held, eased, restarted each time its object comes on, held by
// a paused game; a press on a fading part of a control reaches the control.
#include <gtest/gtest.h>

#include "engine/ui/GraphicFade.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace lh::test {
namespace {

class GraphicFadeTest : public UiFixture {
 protected:
  Image& Cover(float from, float to, float delay, float seconds) {
    Image& img = ui::MakeImage(root(), "Cover", ui::Place::Fill(), Vec4(0.f, 0.f, 0.f, 0.5f));
    img.raycastTarget = false;
    GraphicFade& f = img.object().AddComponent<GraphicFade>();
    f.from = from;
    f.to = to;
    f.delay = delay;
    f.seconds = seconds;
    return img;
  }
  void Seconds(float s) { Frames(int(s * 60.f + 0.5f)); }
};

TEST_F(GraphicFadeTest, HoldsThenEasesToItsEndAndStartsAgainEachTimeItComesOn) {
  Image& img = Cover(1.f, 0.f, 1.f, 2.f);
  Frames(1);
  EXPECT_FLOAT_EQ(img.color.w, 1.f);
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(img.color.w, 1.f);  // still in its delay
  Seconds(1.1f);                      // 1 s into the 2 s fade
  EXPECT_NEAR(img.color.w, 0.5f, 0.02f);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(img.color.w, 0.f);
  EXPECT_FLOAT_EQ(img.color.x, 0.f);  // the colour itself is left alone

  img.object().SetActive(false);
  img.object().SetActive(true);
  EXPECT_FLOAT_EQ(img.color.w, 1.f);  // from the start again, at once
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(img.color.w, 1.f);
}

TEST_F(GraphicFadeTest, APausedGameHoldsTheFadeAndAZeroLengthJumps) {
  Image& img = Cover(0.f, 1.f, 0.f, 1.f);
  Seconds(0.5f);
  const float half = img.color.w;
  EXPECT_NEAR(half, 0.5f, 0.03f);
  engine.setTimeScale(0.f);
  Seconds(1.f);
  EXPECT_FLOAT_EQ(img.color.w, half);
  engine.setTimeScale(1.f);

  Image& snap = Cover(0.2f, 2.f, -1.f, 0.f);  // out-of-range values: no delay, alpha 1 at once
  Frames(1);
  EXPECT_FLOAT_EQ(snap.color.w, 1.f);
}

TEST_F(GraphicFadeTest, APressOnAFadingPartOfAControlReachesTheControl) {
  PointerProbe& button = Control("Button", {0.f, 0.f}, {200.f, 200.f});
  Image& glow = ui::MakeImage(button.object(), "Glow", ui::Place::Fill(), Vec4(1.f));
  glow.object().AddComponent<GraphicFade>();
  Frames(1);
  input().PointerDown(0, Px({0.f, 0.f}));
  Frames(1);
  EXPECT_EQ(events().pressed(0), &button.object());
  EXPECT_EQ(button.kinds(), std::vector<std::string>{"down"});
}

}  // namespace
}  // namespace lh::test
