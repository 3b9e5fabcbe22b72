#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/BoneController.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"

namespace lh {
namespace {

constexpr float kDt = 1.f / 60.f;

// A door-like controller: "Closed" (default, still), "Open" (1 s swing of the child
// "Hinge" from 0 to 90 degrees), "Walk" (2 s loop), triggers and a flag to move between.
std::shared_ptr<AnimatorController> DoorController() {
  auto c = std::make_shared<AnimatorController>("Door");
  c->AddState("Closed", 0.f);
  AnimatorState& open = c->AddState("Open", 1.f);
  open.tracks.push_back(
      TransformTrack("Hinge").Pose(0.f, {0, 0, 0}, {0, 0, 0}).Pose(1.f, {0, 2, 0}, {0, 90, 0}));
  c->AddState("Walk", 2.f, /*loop=*/true);
  c->AddState("Scare", 0.5f);
  c->AddTransition("Closed", "Open").OnTrigger("open");
  c->AddTransition("Open", "Closed").OnTrigger("close");
  c->AddAnyStateTransition("Scare").OnBool("Jumpscare", true);
  c->AddTransition("Scare", "Walk").AfterExitTime(1.f);
  return c;
}

class AnimFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddScene(0, "t", [](Scene&) {});
    engine.LoadScene(0);
    Scene& s = *engine.scene();
    door = &s.Create("Door");
    hinge = &s.Create("Hinge", door);
    anim = &door->AddComponent<Animator>(DoorController());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  Engine engine{3};
  Object* door = nullptr;
  Object* hinge = nullptr;
  Animator* anim = nullptr;
};

TEST_F(AnimFixture, PlayFromStartRestartsTheStateEvenWhenItIsAlreadyPlaying) {
  EXPECT_EQ(anim->currentState(), "Closed");
  anim->PlayFromStart("Open");
  Frames(30);
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 45.f, 0.1f);

  anim->Play("Open", 0, 0.f);
  EXPECT_EQ(anim->normalizedTime(), 0.f);
  Frames(1);
  EXPECT_NEAR(anim->normalizedTime(), 1.f / 60.f, 1e-4f);
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 1.5f, 0.05f);

  // Starting part-way and asking for an unknown state or layer change nothing else.
  anim->Play("Open", 0, 0.25f);
  EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-5f);
  anim->Play("NoSuchState", 0, 0.f);
  anim->Play("NoSuchState");
  anim->Play("Closed", 1);
  EXPECT_EQ(anim->currentState(), "Open");
  EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-5f);
}

TEST_F(AnimFixture, PlainPlayAskedEveryFrameLetsTheStateGoOn) {
  // Asked every frame, as a sliding shelf or an idle pose is: it must move, not stay on its
  // first pose.
  for (int i = 0; i < 30; ++i) {
    anim->Play("Open");
    Frames(1);
  }
  EXPECT_EQ(anim->currentState(), "Open");
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 45.f, 0.1f);

  // A looping state goes on past its first pass; another state is entered at its start.
  anim->Play("Walk");
  Frames(150);
  anim->Play("Walk");
  EXPECT_NEAR(anim->stateTime(), 2.5f, 1e-3f);
  anim->Play("Open");
  EXPECT_EQ(anim->currentState(), "Open");
  EXPECT_EQ(anim->stateTime(), 0.f);

  // A finished non-looping state asked again holds its end.
  Frames(90);
  anim->Play("Open");
  EXPECT_EQ(anim->normalizedTime(), 1.f);
}

TEST_F(AnimFixture, UnknownStateIsLoggedOnce) {
  Log::Clear();
  for (int i = 0; i < 3; ++i) {
    anim->Play("Opne");
    anim->PlayFromStart("Opne");
  }
  const std::string line = "unknown animation state 'Opne' in controller 'Door' on Door";
  EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(), line), 1);
  EXPECT_EQ(anim->currentState(), "Closed");
}

TEST_F(AnimFixture, TriggersFireOnceAndResetTriggersDoNot) {
  struct Case {
    bool reset;
    const char* after1;  // state after one frame
    bool stillSet;
  };
  for (Case c : {Case{false, "Open", false}, Case{true, "Closed", false}}) {
    SCOPED_TRACE(c.reset);
    anim->Play("Closed");
    anim->SetTrigger("open");
    if (c.reset) anim->ResetTrigger("open");
    Frames(1);
    EXPECT_EQ(anim->currentState(), c.after1);
    EXPECT_EQ(anim->GetTrigger("open"), c.stillSet);
  }

  // Consumed: going back to Closed does not bounce straight to Open again.
  anim->SetTrigger("close");
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Closed");
  Frames(5);
  EXPECT_EQ(anim->currentState(), "Closed");

  // A trigger with no transition out of the current state waits until one exists.
  anim->SetTrigger("close");
  Frames(3);
  EXPECT_EQ(anim->currentState(), "Closed");
  EXPECT_TRUE(anim->GetTrigger("close"));
}

TEST_F(AnimFixture, FlagsAndExitTimeDriveTransitions) {
  anim->SetBool("Jumpscare", true);
  Frames(1);
  EXPECT_EQ(anim->currentState(), "Scare");
  // The flag holds, but an any-state transition does not restart the state it leads to.
  Frames(15);
  EXPECT_NEAR(anim->normalizedTime(), 15.f / 30.f, 1e-3f);
  Frames(15);  // 0.5 s: exit time reached, on to the looping walk
  EXPECT_EQ(anim->currentState(), "Walk");
  anim->SetBool("Jumpscare", false);
  Frames(150);  // 2.5 s of a 2 s loop keeps counting
  EXPECT_EQ(anim->currentState(), "Walk");
  EXPECT_NEAR(anim->normalizedTime(), 1.25f, 1e-2f);
}

TEST_F(AnimFixture, SpeedScalesProgressAndTimeScaleZeroFreezes) {
  struct Case {
    float speed, timeScale, expected;  // normalized time of "Open" after 12 frames (0.2 s)
  };
  for (Case c :
       {Case{1.f, 1.f, 0.2f}, Case{2.f, 1.f, 0.4f}, Case{0.5f, 1.f, 0.1f}, Case{1.f, 0.5f, 0.1f},
        Case{1.f, 0.f, 0.f}, Case{0.f, 1.f, 0.f}, Case{10.f, 1.f, 1.f}}) {
    SCOPED_TRACE(::testing::Message() << c.speed << " x " << c.timeScale);
    anim->speed = c.speed;
    engine.setTimeScale(c.timeScale);
    anim->PlayFromStart("Open");
    Frames(12);
    EXPECT_NEAR(anim->normalizedTime(), c.expected, 1e-3f);
  }
}

TEST_F(AnimFixture, DisabledAnimatorDoesNotAdvanceAndRestartsFreshWhenEnabledAgain) {
  anim->Play("Open");
  Frames(6);
  const float t = anim->normalizedTime();
  anim->setEnabled(false);
  anim->SetTrigger("close");
  Frames(30);
  EXPECT_EQ(anim->currentState(), "Open");
  EXPECT_EQ(anim->normalizedTime(), t);
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 90.f * t, 0.05f);

  // Deactivating the object counts as a disable: on the way back the controller's
  // defaults return, flags included.
  anim->setEnabled(true);
  anim->SetBool("Jumpscare", true);
  door->SetActive(false);
  door->SetActive(true);
  EXPECT_EQ(anim->currentState(), "Closed");
  EXPECT_FALSE(anim->GetBool("Jumpscare"));
  EXPECT_FALSE(anim->GetTrigger("close"));

  anim->keepStateOnDisable = true;
  anim->Play("Walk");
  anim->setEnabled(false);
  anim->setEnabled(true);
  EXPECT_EQ(anim->currentState(), "Walk");
}

TEST_F(AnimFixture, TrackPosesTheNamedChildAndHoldsTheEnd) {
  anim->Play("Open");
  Frames(90);  // past the end of a 1 s clip
  EXPECT_NEAR(hinge->transform.localPosition.y, 2.f, 1e-4f);
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 90.f, 1e-2f);
  EXPECT_EQ(door->transform.localPosition, Vec3(0.f));  // only the child is keyed
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.f);

  // A finished state no longer writes the pose: other code may move the piece.
  hinge->transform.localPosition = Vec3(5.f);
  Frames(2);
  EXPECT_EQ(hinge->transform.localPosition, Vec3(5.f));

  // A track whose child is missing is skipped; the others still play.
  auto c = std::make_shared<AnimatorController>();
  AnimatorState& s = c->AddState("Lower", 1.f);
  s.tracks.push_back(TransformTrack("Ghost").Position(0, {0, 0, 0}).Position(1, {9, 9, 9}));
  s.tracks.push_back(TransformTrack().Position(0, {0, 0, 0}).Position(1, {0, -3, 0}));
  Object& platform = engine.scene()->Create("Platform");
  auto& a = platform.AddComponent<Animator>(c);
  Frames(30);
  EXPECT_NEAR(platform.transform.localPosition.y, -1.5f, 1e-3f);
  EXPECT_EQ(a.currentState(), "Lower");
}

// Animators step after Update and routines and before LateUpdate: a trigger set in Update
// is taken the same frame, and LateUpdate sees the new pose.
struct Driver : Component {
  Animator* target = nullptr;
  Object* hinge = nullptr;
  std::string seenState;
  float seenYaw = -1.f;
  void Update() override { target->SetTrigger("open"); }
  void LateUpdate() override {
    seenState = target->currentState();
    seenYaw = hinge->transform.localEulerAngles().y;
  }
};

TEST_F(AnimFixture, StepsBetweenUpdateAndLateUpdate) {
  auto& d = engine.scene()->Create("Driver").AddComponent<Driver>();
  d.target = anim;
  d.hinge = hinge;
  hinge->transform.setLocalEulerAngles({0, 30, 0});
  Frames(1);
  EXPECT_EQ(d.seenState, "Open");
  EXPECT_NEAR(d.seenYaw, 0.f, 1e-3f);  // the swing's first key, written before LateUpdate
}

TEST_F(AnimFixture, ScenarioFieldsAndCopies) {
  const ClassInfo* info = Registry::instance().find("Animator");
  ASSERT_NE(info, nullptr);
  info->fields.at("state").set(*anim, FieldValue(std::string("Open")));
  Frames(6);
  EXPECT_EQ(std::get<std::string>(info->fields.at("state").get(*anim)), "Open");
  EXPECT_NEAR(std::get<float>(info->fields.at("normalizedTime").get(*anim)), 0.1f, 1e-3f);
  anim->SetBool("Jumpscare", true);
  anim->SetFloat("Blend", 0.5f);  // undeclared: kept on this animator
  EXPECT_EQ(std::get<std::string>(info->fields.at("parameters").get(*anim)),
            "open=unset close=unset Jumpscare=true Blend=0.5");
  anim->SetBool("Jumpscare", false);

  // A spawned copy shares the controller and starts from its default state.
  Object& copy = engine.scene()->Instantiate(*door);
  Animator* ca = copy.GetComponent<Animator>();
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->currentState(), "Closed");
  EXPECT_FALSE(ca->HasParameter("Blend"));
  ca->SetTrigger("open");
  Frames(31);  // the transition frame enters "Open" at 0, then 30 frames = 0.5 s
  EXPECT_NEAR(copy.FindChild("Hinge")->transform.localEulerAngles().y, 45.f, 0.1f);
  EXPECT_EQ(anim->currentState(), "Open");  // the original went on by itself
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 90.f * (0.1f + 31.f / 60.f), 0.2f);
}

TEST_F(AnimFixture, ClipPlayerPlaysANamedClipOnce) {
  auto& player = door->AddComponent<AnimationClipPlayer>();
  AnimationClip clip;
  clip.name = "MicroDoorOpen";
  clip.tracks.push_back(TransformTrack("Hinge").Rotation(0, {0, 0, 0}).Rotation(0.5f, {0, -80, 0}));
  player.AddClip(clip);
  anim->setEnabled(false);  // leave the hinge to the clip player

  EXPECT_FALSE(player.Play("NOS_Attack"));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(player.Play("MicroDoorOpen"));
  Frames(15);
  EXPECT_TRUE(player.IsPlaying("MicroDoorOpen"));
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 320.f, 0.1f);
  Frames(16);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_NEAR(hinge->transform.localEulerAngles().y, 280.f, 0.05f);

  // Time scale 0 holds a clip too.
  player.Play("MicroDoorOpen");
  engine.setTimeScale(0.f);
  Frames(60);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.time(), 0.f);
}

TEST_F(AnimFixture, BoneControllerIsOnlyAFlag) {
  auto& rig = door->AddComponent<BoneController>();
  const Vec3 before = hinge->transform.localPosition;
  rig.setEnabled(false);
  Frames(2);
  rig.setEnabled(true);
  Frames(2);
  EXPECT_TRUE(rig.enabled());
  EXPECT_EQ(hinge->transform.localPosition, before);
  EXPECT_NE(Registry::instance().find("BoneController"), nullptr);
}

}  // namespace
}  // namespace lh
