// Locomotion blends (clips mixed by ground speed, advanced by the ground covered) and the
// fade into a state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"

namespace lh {
namespace {

constexpr float kDt = 1.f / 60.f;

// "walk" mixes a standing clip (the leg held at x = -1) with a walking one at 2 m/s whose
// leg slides from x = 0 to x = 1 over one stride of 1 m. "reach" moves the leg to x = 2,
// fading in over half a second.
std::shared_ptr<AnimatorController> Gaits() {
  auto c = std::make_shared<AnimatorController>("Gaits");
  c->AddState("still");
  AnimatorState& walk = c->AddState("walk", 0.f, true);
  StridePoint stand{0.f, 0.f, 1.f, {TransformTrack("Leg").Position(0.f, {-1.f, 0.f, 0.f})}};
  StridePoint pace{2.f,
                   1.f,
                   1.f,
                   {TransformTrack("Leg").Position(0.f, Vec3(0.f)).Position(1.f, {1.f, 0.f, 0.f})}};
  walk.strides = {stand, pace};
  AnimatorState& reach = c->AddState("reach", 1.f);
  reach.tracks = {TransformTrack("Leg").Position(0.f, {2.f, 0.f, 0.f})};
  reach.fadeIn = 0.5f;
  return c;
}

class Locomotion : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddScene(0, "t", [](Scene&) {});
    engine.LoadScene(0);
    Scene& s = *engine.scene();
    body = &s.Create("Body");
    leg = &s.Create("Leg", body);
    anim = &body->AddComponent<Animator>(Gaits());
    anim->Play("walk");
  }
  // Moves the body along z at speed (m/s) for the given seconds, a frame at a time.
  void Walk(float speed, float seconds) {
    for (int i = 0; i < int(seconds * 60.f + 0.5f); ++i) {
      body->transform.localPosition.z += speed * kDt;
      engine.Frame(kDt);
    }
  }
  float LegX() const { return leg->transform.localPosition.x; }
  Engine engine{3};
  Object* body = nullptr;
  Object* leg = nullptr;
  Animator* anim = nullptr;
};

TEST_F(Locomotion, AtPaceTheStrideFollowsTheGroundCoveredNotTheClock) {
  Walk(2.f, 1.f);
  EXPECT_NEAR(anim->groundSpeed(), 2.f, 0.05f);
  const float before = anim->normalizedTime();
  Walk(2.f, 0.25f);  // half a metre: half a stride
  EXPECT_NEAR(anim->normalizedTime() - before, 0.5f, 0.01f);
  const float phase = anim->normalizedTime() - std::floor(anim->normalizedTime());
  EXPECT_NEAR(LegX(), phase, 0.02f);
  // Twice the playback speed changes nothing: the stride is the ground's.
  anim->speed = 2.f;
  Walk(2.f, 0.25f);
  EXPECT_NEAR(anim->normalizedTime() - before, 1.f, 0.01f);
}

TEST_F(Locomotion, SlowerTheClipsMixAndStandingStillTheStrideStops) {
  Walk(1.f, 1.f);  // half the walking pace: half of each clip, a stride of half a metre
  const float before = anim->normalizedTime();
  Walk(1.f, 0.25f);
  EXPECT_NEAR(anim->normalizedTime() - before, 0.5f, 0.02f);
  const float phase = anim->normalizedTime() - std::floor(anim->normalizedTime());
  EXPECT_NEAR(LegX(), 0.5f * (-1.f) + 0.5f * phase, 0.03f);

  Walk(0.f, 1.f);
  const float stopped = anim->normalizedTime();
  Walk(0.f, 1.f);
  EXPECT_EQ(anim->normalizedTime(), stopped);
  EXPECT_NEAR(LegX(), -1.f, 0.01f) << "standing, the standing clip holds";
}

TEST_F(Locomotion, ATeleportIsNoStride) {
  Walk(2.f, 0.5f);
  const float before = anim->normalizedTime();
  body->transform.localPosition.z += 20.f;  // a respawn
  engine.Frame(kDt);
  EXPECT_LT(anim->normalizedTime() - before, 0.05f);
}

TEST_F(Locomotion, AStateWithAFadeBlendsInFromThePoseItFound) {
  anim->Play("still");
  leg->transform.localPosition = Vec3(0.f);
  anim->Play("reach");
  Walk(0.f, 0.25f);
  EXPECT_NEAR(LegX(), 1.f, 0.1f) << "half way through the fade";
  Walk(0.f, 0.35f);
  EXPECT_FLOAT_EQ(LegX(), 2.f);
}

}  // namespace
}  // namespace lh
