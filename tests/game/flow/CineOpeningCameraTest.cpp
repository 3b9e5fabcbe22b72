// The opening camera of each day, on the player's own rig: what the player can do, and what
// is on screen, at 0, 4.1, 8.6 and 8.8 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "game/flow/StartCam.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/handObjectMoves.hpp"
#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {
namespace {

std::shared_ptr<AnimatorController> States(std::initializer_list<const char*> names) {
  auto c = std::make_shared<AnimatorController>("states");
  c->AddState("Idle", 1.f);
  for (const char* n : names) c->AddState(n, 1.f);
  return c;
}

class CineOpeningCamera : public PlayerRig {
 protected:
  void SetUp() override {
    PlayerRig::SetUp();
    Build();
  }

  void Build() {
    Scene& s = scene();
    auto guard = s.DeferLifecycle();
    Object& ui = *control->Joystick->parent();
    auto obj = [&](const char* name, Object* parent = nullptr) -> Object& {
      return s.Create(name, parent);
    };
    Object& mgr = obj("StartCameraManager");
    cam = &mgr.AddComponent<StartCam>();
    StartCam& c = *cam;
    startCamera = &obj("StartCamera");
    startCamera->SetActive(false);
    cameraAnim = &startCamera->AddComponent<Animator>(States({"StartAnimation"}));
    black = &obj("BlackScreen", &ui);
    black->SetActive(false);
    blackAnim = &black->AddComponent<Animator>(States({"black"}));
    for (int i = 0; i < 5; ++i) {
      titles[i] = &obj(("Day" + std::to_string(i + 1) + "Text").c_str(), &ui);
      titles[i]->SetActive(false);
    }
    crosshair = &obj("Crosshair", &ui);
    panel = &obj("Panel", &ui);
    mainCam = camera;  // the player's camera object is the main camera here
    underbed = &obj("BlackScreenUnderbed", &ui);
    drops = &obj("Drops", &ui);
    drops->SetActive(false);
    Object& hands = obj("HandItems");
    hands.SetActive(false);
    handItems = &hands.AddComponent<handObjectMoves>();
    handItems->setEnabled(false);
    follower = &obj("Posss").AddComponent<CameraFollow>();
    follower->setEnabled(false);
    for (auto*& a : agents) {
      a = &obj("Chaser").AddComponent<NavMeshAgent>();
      a->setEnabled(false);
    }
    for (AddforceItems* p : pushes) p->setEnabled(false);

    c.StartCamera = Ref<Object>(startCamera);
    Ref<Object>* t[] = {&c.Day1Text, &c.Day2Text, &c.Day3Text, &c.Day4Text, &c.Day5Text};
    for (int i = 0; i < 5; ++i) *t[i] = Ref<Object>(titles[i]);
    c.CameraAnim = Ref<Animator>(cameraAnim);
    c.Joystick = control->Joystick;
    c.SettingsButton = control->SettingsButton;
    c.CrouchStandController = control->CrouchStandController;
    c.Crosshair = Ref<Object>(crosshair);
    c.Panel = Ref<Object>(panel);
    c.MainCam = Ref<Object>(mainCam);
    c.Days = Ref<DaysManager>(days);
    c.BlackScreen = Ref<Object>(black);
    c.BlackScreenAnim = Ref<Animator>(blackAnim);
    c.HandItems = Ref<handObjectMoves>(handItems);
    c.Player = Ref<Object>(player);
    c.PlayerScript = Ref<CharacterControl>(control);
    c.BlackScreenUnderbed = Ref<Object>(underbed);
    c.Drops = Ref<Object>(drops);
    c.TouchSceeen = Ref<FixedTouchField>(look);
    Ref<AddforceItems>* af[] = {&c.Addforce1, &c.Addforce2, &c.Addforce3, &c.Addforce4,
                                &c.Addforce5, &c.Addforce6, &c.Addforce7, &c.Addforce8,
                                &c.Addforce9, &c.Addforce10};
    for (int i = 0; i < 10; ++i) *af[i] = Ref<AddforceItems>(pushes[i]);
    c.FollowPlayerPos = Ref<CameraFollow>(follower);
    c.GAI = Ref<NavMeshAgent>(agents[0]);
    c.GRAI = Ref<NavMeshAgent>(agents[1]);
    c.NOSAaI = Ref<NavMeshAgent>(agents[2]);
  }

  // Frames of 1/60 s until t seconds have passed since the first frame (when the camera starts),
  // pushing the view with look input every frame.
  void RunTo(double t) {
    while (engine.time().time < t0 + t - 1e-6) {
      control->LookAxis = {2.f, -2.f};
      Frames(1);
    }
  }
  void Begin() {
    bridge->setEnabled(false);  // the test drives the look axes itself
    Frames(1);
    t0 = engine.time().time;
  }
  float Yaw() const { return player->transform.eulerAngles().y; }
  bool ControlsShown() const {
    return control->Joystick->activeSelf() && control->SettingsButton->activeSelf() &&
           crosshair->activeSelf() && control->CrouchStandController->activeSelf();
  }
  bool ControlsHidden() const {
    return !control->Joystick->activeSelf() && !control->SettingsButton->activeSelf() &&
           !crosshair->activeSelf() && !control->CrouchStandController->activeSelf();
  }
  bool WorldMoving() const {
    for (AddforceItems* p : pushes)
      if (!p->enabled()) return false;
    return follower->enabled() && agents[0]->enabled() && agents[1]->enabled() &&
           agents[2]->enabled();
  }

  StartCam* cam = nullptr;
  Object* startCamera = nullptr;
  Animator* cameraAnim = nullptr;
  Object* black = nullptr;
  Animator* blackAnim = nullptr;
  Object* titles[5] = {};
  Object* crosshair = nullptr;
  Object* panel = nullptr;
  Object* mainCam = nullptr;
  Object* underbed = nullptr;
  Object* drops = nullptr;
  handObjectMoves* handItems = nullptr;
  CameraFollow* follower = nullptr;
  NavMeshAgent* agents[3] = {};
  double t0 = 0.0;
};

TEST_F(CineOpeningCamera, DayOneHoldsThePlayerFor8Point6SecondsThenHandsBackStepByStep) {
  Begin();
  // Step 1 at once: black screen over the opening camera, controls and main camera gone.
  EXPECT_TRUE(titles[0]->activeSelf());
  EXPECT_FALSE(titles[1]->activeSelf());
  EXPECT_TRUE(black->activeSelf());
  EXPECT_TRUE(startCamera->activeSelf());
  EXPECT_TRUE(blackAnim->IsInState("black"));
  EXPECT_TRUE(drops->activeSelf());
  EXPECT_FALSE(underbed->activeSelf());
  EXPECT_FALSE(mainCam->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(ControlsHidden());
  EXPECT_EQ(cam->RoutineCount("Camera"), 1);

  RunTo(4.0);
  EXPECT_FALSE(cameraAnim->IsInState("StartAnimation"));
  RunTo(4.2);
  EXPECT_TRUE(cameraAnim->IsInState("StartAnimation"));

  // Up to 8.6 s, however hard the player pushes, the view stays where it started.
  RunTo(8.5);
  EXPECT_FALSE(control->canMove);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(control->rotationX, 0.f);
  EXPECT_TRUE(ControlsHidden());
  EXPECT_TRUE(startCamera->activeSelf());

  // A finger resting on the look field must not turn into a jump when control returns.
  look->Pressed = true;
  RunTo(8.65);
  EXPECT_FALSE(look->Pressed);
  EXPECT_TRUE(control->canMove);
  EXPECT_FLOAT_EQ(control->lookXLimit, 0.f);
  EXPECT_FALSE(startCamera->activeSelf());
  EXPECT_FALSE(black->activeSelf());
  EXPECT_TRUE(mainCam->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(ControlsShown());
  EXPECT_TRUE(handItems->enabled());
  EXPECT_TRUE(handItems->object().activeSelf());
  EXPECT_FALSE(WorldMoving());

  // Between 8.6 and 8.8 s the player turns but the view stays level.
  RunTo(8.75);
  EXPECT_GT(Yaw(), 1.f);
  EXPECT_FLOAT_EQ(control->rotationX, 0.f);

  // 8.8 s, ghost off: the pitch limit is normal and the world moves again.
  RunTo(8.9);
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);
  EXPECT_TRUE(WorldMoving());
  RunTo(9.5);
  EXPECT_GT(control->rotationX, 1.f);
  EXPECT_EQ(cam->RoutineCount("Camera"), 0);
}

TEST_F(CineOpeningCamera, WithTheGhostChosenTheViewStaysLevelButTheWorldStillMoves) {
  engine.settings().SetInt(SettingsKeys::Quilleth, 1);
  Begin();
  RunTo(9.5);
  EXPECT_FLOAT_EQ(control->lookXLimit, 0.f);
  EXPECT_FLOAT_EQ(control->rotationX, 0.f);
  EXPECT_TRUE(WorldMoving());
  // What the ghost's logic (or the day routine) writes later is what holds.
  control->lookXLimit = 75.f;
  RunTo(10.f);
  EXPECT_GT(control->rotationX, 1.f);
}

TEST_F(CineOpeningCamera, ALaterDayShowsItsOwnTitleAndCameraNewRunsTheSameSteps) {
  days->DaysCounter = 3.f;
  Begin();
  EXPECT_TRUE(titles[2]->activeSelf());
  EXPECT_FALSE(titles[0]->activeSelf());
  EXPECT_FLOAT_EQ(control->lookXLimit, 0.f);
  RunTo(9.0);
  ASSERT_TRUE(control->canMove);

  // The day routine's start of the next day: the same sequence under its other name.
  days->DaysCounter = 4.f;
  t0 = engine.time().time;
  ASSERT_TRUE(cam->StartRoutine("CameraNew"));
  EXPECT_FALSE(control->canMove);
  EXPECT_TRUE(black->activeSelf());
  EXPECT_TRUE(startCamera->activeSelf());
  EXPECT_TRUE(ControlsHidden());
  const float yaw = Yaw();
  RunTo(8.5);
  EXPECT_FALSE(control->canMove);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  EXPECT_TRUE(cameraAnim->IsInState("StartAnimation"));
  RunTo(8.9);
  EXPECT_TRUE(control->canMove);
  EXPECT_TRUE(ControlsShown());
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);
}

TEST_F(CineOpeningCamera, PausedTimeHoldsTheSequence) {
  Begin();
  RunTo(5.0);
  engine.setTimeScale(0.f);
  Frames(600);  // 10 real seconds
  EXPECT_FALSE(control->canMove);
  EXPECT_TRUE(startCamera->activeSelf());
  engine.setTimeScale(1.f);
  RunTo(8.7);
  EXPECT_TRUE(control->canMove);
}

}  // namespace
}  // namespace lh::test
