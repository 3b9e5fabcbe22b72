// How a run ends: the car escape and its four conditions, the end zone, the game-over scene
// and its way back to the menu, and the cosmic explosion counted as a capture.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "game/flow/CEManager.hpp"
#include "game/flow/CarEnd.hpp"
#include "game/flow/Escape.hpp"
#include "game/flow/GameOver.hpp"
#include "game/flow/Gotoscene.hpp"
#include "game/flow/Load.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "tests/game/flow/CineFixture.hpp"
#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Wires an Escape to everything it reads and switches. The four conditions are spread over three
// components: two flags on Locks, one on the Interact and one on the garage lever. A test sets
// those flags, calls EscapeCar directly and reads back either the refusal (message and text timer
// on) or the departure (animation started; player mover, platform, buttons and enemies off).
class CineEscape : public CineFixture {
 protected:
  void SetUp() override {
    CineFixture::SetUp();
    // Keeps the lifecycle waiting until the puzzle components are disabled and every reference
    // below is set.
    auto guard = scene().DeferLifecycle();
    // The puzzle state the button reads, without the puzzles' own frame logic.
    locks = &Make("Locks").AddComponent<Locks>();
    pickup = &Make("Pickup").AddComponent<Interact>();
    lever = &Make("Lever").AddComponent<LeverUPGarageRoom>();
    // A disabled component's fields can still be read and written, so the flags keep the values a
    // test gives them.
    for (Component* c : {static_cast<Component*>(locks), static_cast<Component*>(pickup),
                         static_cast<Component*>(lever)})
      c->setEnabled(false);
    Object& car = Make("Car");
    // The controller must know this state by name, since the tests ask whether the animator is in
    // it; Anim puts "Idle" first, so the car does not begin there.
    goCar = &Anim(car, {"CarEscape"});
    platform = &Anim(Make("Platform"), {"Platform"});
    chara = &Make("PlayerMover").AddComponent<CharacterController>();
    // Starts hidden while the buttons and enemies start active, so a refusal and an escape each
    // leave a visible change.
    message = &Make("CantEscapeyet", false);
    settingsButton = &Make("SettingsButton");
    startButton = &Make("StartButton");
    exitButton = &Make("CarExitButton");
    for (auto& e : enemies) e = &Make("Enemy");
    escape = &car.AddComponent<Escape>();
    Escape& e = *escape;
    e.LockScript = Ref<Locks>(locks);
    e.SettingsButton = Ref<Object>(settingsButton);
    e.CantEscapeyet = Ref<Object>(message);
    e.GoCar = Ref<Animator>(goCar);
    e.Pickup = Ref<Interact>(pickup);
    e.LeverUp = Ref<LeverUPGarageRoom>(lever);
    e.Chara = Ref<CharacterController>(chara);
    e.StartButton = Ref<Object>(startButton);
    e.CarExitButton = Ref<Object>(exitButton);
    e.PlatForm = Ref<Animator>(platform);
    e.Vorla = Ref<Object>(enemies[0]);
    e.Tobrek = Ref<Object>(enemies[1]);
    e.Nos = Ref<Object>(enemies[2]);
    e.Quilleth = Ref<Object>(enemies[3]);
  }

  Locks* locks = nullptr;
  Interact* pickup = nullptr;
  LeverUPGarageRoom* lever = nullptr;
  Escape* escape = nullptr;
  Animator* goCar = nullptr;
  Animator* platform = nullptr;
  CharacterController* chara = nullptr;
  Object *message = nullptr, *settingsButton = nullptr, *startButton = nullptr,
         *exitButton = nullptr;
  Object* enemies[4] = {};
};

// The first four cases each clear one flag, which shows that no condition is skipped. The
// successful case has to stay last: it switches off the buttons, enemies, mover and platform, and
// the loop does not switch them on again, so a refusal after it would find them already off.
TEST_F(CineEscape, RefusedForEachMissingConditionAndTakenWithAllFour) {
  struct Case {
    const char* what;
    bool carOnGround, blockerRemoved, secretKey, garageOpened;
  } cases[] = {
      {"rope not cut", false, true, true, true},
      {"blocker still there", true, false, true, true},
      {"secret key not in hand", true, true, false, true},
      {"garage closed", true, true, true, false},
      {"nothing done", false, false, false, false},
      {"all four", true, true, true, true},
  };
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message and the timer are the marks a refusal leaves. They are cleared for each case so
    // that a pass cannot come from the previous refusal, and so that the successful case can show
    // they stay off.
    message->SetActive(false);
    locks->textTimerOnOff = false;
    locks->CarOnGround = c.carOnGround;
    locks->RemovedBlocker = c.blockerRemoved;
    pickup->HasSecretKey = c.secretKey;
    lever->GarageOpened = c.garageOpened;
    // One value drives all the checks below. With the rope not cut it is false: message and timer
    // on, car not started, the rest untouched. With all four flags set, each of those turns round.
    const bool all = c.carOnGround && c.blockerRemoved && c.secretKey && c.garageOpened;
    EXPECT_EQ(escape->CanEscape(), all);

    escape->EscapeCar();
    EXPECT_EQ(message->activeSelf(), !all);
    EXPECT_EQ(locks->textTimerOnOff, !all);  // the shared timer hides the message again
    // Checked with no frame in between, so EscapeCar itself must put the animator into the state;
    // setting the bool alone would not be enough.
    EXPECT_EQ(goCar->IsInState("CarEscape"), all);
    EXPECT_EQ(goCar->GetBool("Escape"), all);
    EXPECT_EQ(chara->enabled(), !all);
    EXPECT_EQ(platform->enabled(), !all);
    EXPECT_EQ(settingsButton->activeSelf(), !all);
    EXPECT_EQ(startButton->activeSelf(), !all);
    EXPECT_EQ(exitButton->activeSelf(), !all);
    for (Object* e : enemies) EXPECT_EQ(e->activeSelf(), !all);
  }
}

TEST_F(CineEscape, ARefusedPressCanBeRepeatedAndChangesNothingElse) {
  // Three of the four conditions hold; the key is left at its default, so each press below is
  // refused for that reason alone.
  locks->CarOnGround = locks->RemovedBlocker = lever->GarageOpened = true;
  Frames(1);
  // Locks is disabled, so its frame logic does not run during these 15 frames and the message is
  // still up afterwards.
  for (int i = 0; i < 3; ++i) {
    escape->EscapeCar();
    Frames(5);
  }
  EXPECT_TRUE(message->activeSelf());
  EXPECT_FALSE(goCar->IsInState("CarEscape"));
  // Supplying the one missing condition is enough for the next press, so a refusal must not leave
  // the button blocked.
  pickup->HasSecretKey = true;  // picked up again
  escape->EscapeCar();
  EXPECT_TRUE(goCar->IsInState("CarEscape"));
}

TEST_F(CineFixture, EndZoneSwitchesToTheEndingOnlyForTheCar) {
  // Held through a pointer so that it can be released in mid-test, once the zone is wired but
  // before the first frame.
  auto guard = std::make_unique<Scene::LifecycleGuard>(scene());
  CarEnd& end = Make("EndZone").AddComponent<CarEnd>();
  Object* shown[3] = {&Make("EndingEnemies", false), &Make("EndingCam", false),
                      &Make("EndingCanvas", false)};
  Object* bullet = &Make("Bullet", false);
  Object* hidden[5] = {&Make("Car"), &Make("Player"), &Make("Enemies"), &Make("Canvas"),
                       &Make("CarPlayer")};
  end.Car = Ref<Object>(hidden[0]);
  end.Player = Ref<Object>(hidden[1]);
  end.Enemies = Ref<Object>(hidden[2]);
  end.Canvas = Ref<Object>(hidden[3]);
  end.CarPlayer = Ref<Object>(hidden[4]);
  end.EndingEnemies = Ref<Object>(shown[0]);
  end.EndingCam = Ref<Object>(shown[1]);
  end.EndingCanvas = Ref<Object>(shown[2]);
  end.Bullet = Ref<Object>(bullet);
  // The colliders sit on objects of their own, apart from the "Player" and "Car" that the zone
  // hides. Only their tags tell the zone who has entered.
  Object& walker = Make("Walker");
  walker.tag = "Player";
  Collider& walkerCol = walker.AddComponent<BoxCollider>();
  Object& car = Make("CarBody");
  car.tag = "car";
  Collider& carCol = car.AddComponent<BoxCollider>();
  guard.reset();
  Frames(1);

  // The wrong visitor goes first, while everything is still in its starting state; after the car
  // has entered, a wrongly accepted walker would change nothing visible.
  end.OnTriggerEnter(walkerCol);
  for (Object* o : hidden) EXPECT_TRUE(o->activeSelf());
  for (Object* o : shown) EXPECT_FALSE(o->activeSelf());
  end.OnTriggerEnter(carCol);
  for (Object* o : hidden) EXPECT_FALSE(o->activeSelf());
  for (Object* o : shown) EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(bullet->activeSelf());
}

TEST_F(CineFixture, GameOverStillsTheEnemiesAndDropsThePlayerOnlyAfter13Seconds) {
  Rigidbody& body = Make("Player").AddComponent<Rigidbody>();
  // Set to the opposite of what the game over does, so that the switch to kinematic can be seen.
  body.isKinematic = false;
  GameOver& over = Make("GameOver").AddComponent<GameOver>();
  Animator* models[3] = {&Anim(Make("Vorla"), {}), &Anim(Make("Tobrek"), {}),
                         &Anim(Make("NOS"), {})};
  Animator& jumper = Anim(Make("Jumper"), {});
  over.PlayerRig = Ref<Rigidbody>(&body);
  over.Enemy = Ref<Animator>(&jumper);
  over.Vorla = Ref<Animator>(models[0]);
  over.Tobrek = Ref<Animator>(models[1]);
  over.NOS = Ref<Animator>(models[2]);
  Frames(1);
  // Leaves movement triggers pending, as from a chase. No frame runs before the checks, so if they
  // are gone it is GameoverVoid that cleared them, not the animator using them up.
  for (Animator* a : models)
    for (const char* t : {"walk", "search", "sprint"}) a->SetTrigger(t);

  // Taken after the first frame, so the 13 seconds count from the call and not from the start of
  // the scene.
  const double t0 = Now();
  over.GameoverVoid();
  EXPECT_TRUE(body.isKinematic);
  for (Animator* a : models) {
    EXPECT_TRUE(a->GetTrigger("idle"));
    for (const char* t : {"walk", "search", "sprint"}) EXPECT_FALSE(a->GetTrigger(t)) << t;
  }
  // Stops two 0.05 s steps short of 13 s, and the next run ends two steps past it, so the test
  // does not depend on the exact frame in which the wait ends.
  RunTo(t0, 12.9);
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(jumper.GetBool("Jumpscare"));
  RunTo(t0, 13.1);
  EXPECT_FALSE(body.isKinematic);
  EXPECT_TRUE(jumper.GetBool("Jumpscare"));
}

TEST_F(CineFixture, GameOverButtonsLoadTheMenu) {
  Gotoscene& go = Make("Button").AddComponent<Gotoscene>();
  PressInFrame([&] { go.GoToScene(); });
  EXPECT_EQ(SceneIndex(), 0);
  // Back to the house first: the menu is already current, so without this the second button would
  // pass even if it loaded nothing.
  engine.LoadScene(2);
  Frames(1);
  Load& load = Make("Button").AddComponent<Load>();
  PressInFrame([&] { load.LoadScene(); });
  EXPECT_EQ(SceneIndex(), 0);
}

// The blast reaching the player, on the player's own rig so the capture is the real one.
class CineBlastCapture : public PlayerRig {
 protected:
  void SetUp() override {
    PlayerRig::SetUp();
    Scene& s = scene();
    // Defers the lifecycle until the blast zone, its camera and the day manager's extra references
    // are all connected.
    auto guard = s.DeferLifecycle();
    Object& zone = s.Create("BlastZone", player);
    // The quarter turn also tells the zone's forward from the world's: a push that ignored the
    // rotation would show up on another axis.
    zone.transform.setRotation(AngleAxis(90.f, kUp));  // the camera tumbles along +x
    ce = &zone.AddComponent<CEManager>();
    jsCamObj = &s.Create("JumpscareCamera");
    jsCamObj->SetActive(false);
    jsCamObj->transform.localPosition = {6.f, 2.f, 6.f};  // clear of every other collider
    jsRig = &jsCamObj->AddComponent<Rigidbody>();
    // Kinematic keeps the camera at its built pose until the blast frees it. With gravity off as
    // well, the speed measured later comes from the push alone.
    jsRig->isKinematic = true;
    jsRig->useGravity = false;
    jsCamObj->AddComponent<BoxCollider>(Vec3(0.2f));
    jsCam = &jsCamObj->AddComponent<Camera>();
    jsCam->setEnabled(false);
    camCol = &camera->AddComponent<BoxCollider>(Vec3(0.2f));
    camCol->setEnabled(false);
    follow[0] = &s.Create("Posss").AddComponent<CameraFollow>();
    follow[1] = &s.Create("Poss").AddComponent<CameraFollow>();
    blast = &s.Create("CosmicExplosion");
    blast->tag = "CosmicExplosion";
    blastCol = &blast->AddComponent<BoxCollider>();
    Object& ball = s.Create("Ball");
    ball.tag = "bullet";
    ballCol = &ball.AddComponent<BoxCollider>();
    footsteps = &s.Create("FootSteps");
    blackout = &s.Create("Canvas2");
    blackout->SetActive(false);
    // The day routine switches these two, so their state shows that the blast went through the
    // real capture and not only through the camera change.
    days->FootSteps = Ref<Object>(footsteps);
    days->Canvas2 = Ref<Object>(blackout);

    ce->PlayerScript = Ref<CharacterControl>(control);
    ce->JumpscareCamera = Ref<Object>(jsCamObj);
    ce->JSRig = Ref<Rigidbody>(jsRig);
    ce->JSCam = Ref<Camera>(jsCam);
    ce->Player = Ref<Object>(player);
    ce->CamCol = Ref<Collider>(camCol);
    ce->Posssss = Ref<CameraFollow>(follow[0]);
    ce->Poss = Ref<CameraFollow>(follow[1]);
    ce->ForcePower = 3.f;
  }

  CEManager* ce = nullptr;
  Object* jsCamObj = nullptr;
  Rigidbody* jsRig = nullptr;
  Camera* jsCam = nullptr;
  Collider* camCol = nullptr;
  CameraFollow* follow[2] = {};
  Object* blast = nullptr;
  Collider* blastCol = nullptr;
  Collider* ballCol = nullptr;
  Object* footsteps = nullptr;
  Object* blackout = nullptr;
};

TEST_F(CineBlastCapture, TheBlastIsACaptureAndTheViewTumblesAway) {
  Frames(2);
  ce->OnTriggerEnter(*ballCol);  // a projectile is not the blast
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FLOAT_EQ(days->DaysCounter, 1.f);

  // Switched on beforehand, because the capture is recognised by their being switched off.
  for (AddforceItems* p : pushes) p->setEnabled(true);
  ce->OnTriggerEnter(*blastCol);
  // The capture: items dropped (pushes off) and the day routine under way.
  for (AddforceItems* p : pushes) EXPECT_FALSE(p->enabled());
  // Read straight after the trigger, with no frame run, so the day must advance within the call
  // itself.
  EXPECT_FLOAT_EQ(days->DaysCounter, 2.f);
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_FALSE(footsteps->activeSelf());
  // The tumble.
  EXPECT_TRUE(jsCamObj->activeSelf());
  EXPECT_TRUE(jsCam->enabled());
  EXPECT_FALSE(jsRig->isKinematic);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(camCol->enabled());
  EXPECT_FALSE(follow[0]->enabled());
  EXPECT_FALSE(follow[1]->enabled());
  EXPECT_TRUE(blast->destroyed());
}

TEST_F(CineBlastCapture, TheJumpScareCameraIsPushedAlongTheZoneForward) {
  Frames(2);
  ce->OnTriggerEnter(*blastCol);
  // The velocity is read only after frames have run, giving the physics time to act on the push.
  Frames(2);
  const Vec3 v = jsRig->velocity();
  EXPECT_NEAR(v.x, 3.f, 0.2f);  // ForcePower 3 on a 1 kg body, along the zone's forward
  EXPECT_NEAR(v.z, 0.f, 0.2f);
}

// Nothing at the day start puts the blast's camera back, so each blast starts it from its
// built pose: a second blast tumbles from the same place and speed as the first.
TEST_F(CineBlastCapture, ASecondBlastTumblesFromTheBuiltPoseAgain) {
  Frames(2);
  const Vec3 rest = jsCamObj->transform.position();
  ce->OnTriggerEnter(*blastCol);
  Frames(30);
  // Makes sure the camera has really left its place; otherwise the return checked below would
  // prove nothing.
  EXPECT_GT(jsCamObj->transform.position().x, rest.x + 1.f);

  // The first blast deactivated the player, and the blast zone is his child, so it went inactive
  // with him.
  player->SetActive(true);  // as the next day start leaves him
  // The first blast object was destroyed by its own capture, so the second needs a new one with
  // the same tag.
  blast = &scene().Create("CosmicExplosion");
  blast->tag = "CosmicExplosion";
  ce->OnTriggerEnter(blast->AddComponent<BoxCollider>());
  // Checked before any frame runs, so the trigger itself must put the camera back, to within a
  // millimetre.
  EXPECT_LT(glm::length(jsCamObj->transform.position() - rest), 1e-3f);
  Frames(2);
  // Speed left over from the first blast would bring this to about 6.
  EXPECT_NEAR(jsRig->velocity().x, 3.f, 0.2f);  // one push, not the first one's speed on top
  EXPECT_LT(jsCamObj->transform.position().x, rest.x + 0.5f);
}

}  // namespace
}  // namespace lh::test
