// Doors, door 4's lock, drawers and lockers: the toggles, the two look rays and the locked text.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/settings/Settings.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/interaction/DrawersInteraction.hpp"
#include "game/interaction/Interact.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// World position of the look ray, which points along +z. The player stands at the origin, so the
// ray's local offset in Build is also its world position.
constexpr Vec3 kEye{0.f, 1.5f, 0.f};

using DI = DoorInteraction;
using DR = DrawersInteraction;
// Index i is door i + 1 here, in kDoors and in kDoorOps. The three tables are read with the same
// index, so their order must stay in step.
const std::array<Ref<Object> DI::*, 12> kDoorButtons = {
    &DI::DoorButton1, &DI::DoorButton2,  &DI::DoorButton3,  &DI::DoorButton4,
    &DI::DoorButton5, &DI::DoorButton6,  &DI::DoorButton7,  &DI::DoorButton8,
    &DI::DoorButton9, &DI::DoorButton10, &DI::DoorButton11, &DI::DoorButton12};
const std::array<Ref<Door> DI::*, 12> kDoors = {
    &DI::raycastedDoor1, &DI::raycastedDoor2,  &DI::raycastedDoor3,  &DI::raycastedDoor4,
    &DI::raycastedDoor5, &DI::raycastedDoor6,  &DI::raycastedDoor7,  &DI::raycastedDoor8,
    &DI::raycastedDoor9, &DI::raycastedDoor10, &DI::raycastedDoor11, &DI::raycastedDoor12};
// Button operations by their registered names, as the buttons run them.
const std::array<const char*, 12> kDoorOps = {"Door1", "Door2",  "Door3",  "Door4Normal",
                                              "Door5", "Door6",  "Door7",  "Door8",
                                              "Door9", "Door10", "Door11", "Door12"};
// Taking typeid through the reference gives the component's real class, so this one helper serves
// both doors and drawers. The name must be registered for that class, since the lookup has no
// fallback.
void PressOp(Component& c, const std::string& op) {
  Registry::instance().find(typeid(c))->ops.at(op)(c);
}
// Ties the tag seen by the ray to the button it shows, the part it moves and the operation that
// moves it. Lockers share the type because they run the same Drawers script.
struct DrawerRow {
  const char* tag;
  Ref<Object> DR::*button;
  Ref<Drawers> DR::*target;
  const char* op;
};
const DrawerRow kDrawerRows[] = {
    {"lodaoldinne", &DR::DrawerButton1, &DR::Drawer1raycasted, "Drawer1"},
    {"lodaoldinne2", &DR::DrawerButton2, &DR::Drawer2raycasted, "Drawer2"},
    {"lodaoldinne3", &DR::DrawerButton3, &DR::Drawer3raycasted, "Drawer3"},
    {"lodaoldinne4", &DR::DrawerButton4, &DR::Drawer4raycasted, "Drawer4"},
    {"lodaoldinne5", &DR::DrawerButton5, &DR::Drawer5raycasted, "Drawer5"},
    {"lodaoldinne6", &DR::DrawerButton6, &DR::Drawer6raycasted, "Drawer6"},
    {"lodaoldinne7", &DR::DrawerButton7, &DR::Drawer7raycasted, "Drawer7"},
    {"lodaoldinne8", &DR::DrawerButton8, &DR::Drawer8raycasted, "Drawer8"},
    {"slock", &DR::LockerButton, &DR::Locker1raycasted, "Locker1"},
    {"slock1", &DR::Locker2Button, &DR::Locker2raycasted, "Locker2"},
    {"slock2", &DR::Locker3Button, &DR::Locker3raycasted, "Locker3"},
};

// Each call builds a new controller, so no two doors or drawers share one. Open and Close last 1
// s, long enough for a test to interrupt a swing halfway.
std::shared_ptr<AnimatorController> OpenClose() {
  auto c = std::make_shared<AnimatorController>("door");
  c->AddState("Idle", 0.f);
  c->AddState("Open", 1.f);
  c->AddState("Close", 1.f);
  return c;
}

// Builds one player with both interaction scripts on a shared look ray, and parks every target out
// of its way. A test brings targets in with Ahead, runs a frame so that the rays are cast, then
// reads the buttons.
class DoorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "doors", [](Scene&) {});
    engine.LoadScene(0);
    {
      // Holds back the lifecycle calls until Build has wired every reference. The inner block ends
      // the guard before the first frame runs.
      auto guard = scene().DeferLifecycle();
      Build();
    }
    Frames(1);
  }
  Scene& scene() { return *engine.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  Object& Hidden(const std::string& name) {
    Object& o = scene().Create(name);
    o.SetActive(false);
    return o;
  }
  // A 0.4 cube that starts parked, so the ray meets nothing until a test moves something in front
  // of it.
  Object& Solid(const std::string& name, const std::string& tag) {
    Object& o = scene().Create(name);
    o.tag = tag;
    o.AddComponent<BoxCollider>(Vec3(0.4f));
    Away(o);
    return o;
  }
  // Well off the +z line from the eye. Parked objects overlap one another there, which doesn't
  // matter to the ray.
  static void Away(Object& o) { o.transform.setPosition({30.f, -20.f, 30.f}); }
  // Distance is measured to the near face: the centre goes half a cube, 0.2, further. Ahead(o, 2)
  // puts the centre at z = 2.2 and the face at 2.0.
  static void Ahead(Object& o, float distance) {
    o.transform.setPosition(kEye + Vec3(0.f, 0.f, distance + 0.2f));
  }
  // Takes a zero-based index, as DoorN does: Button(3) belongs to door 4.
  Object& Button(int door) { return *(doors->*kDoorButtons[door]); }
  Door& DoorN(int door) { return *(doors->*kDoors[door]); }
  int DoorButtonsUp() {
    int n = 0;
    for (int i = 0; i < 12; ++i) n += Button(i).activeSelf();
    return n;
  }

  void Build() {
    Scene& s = scene();
    Object& player = s.Create("Player");
    Object& ray = s.Create("SeeRay", &player);
    ray.transform.localPosition = kEye;
    pickup = &player.AddComponent<Interact>();
    pickup->SeeRay = Ref<Object>(&ray);
    pickup->setEnabled(false);  // only its old-key flag is read here
    doors = &player.AddComponent<DoorInteraction>();
    drawers = &player.AddComponent<DrawersInteraction>();
    // One ray object serves both scripts, so a single target ahead is tested by each of them
    // against its own reach.
    doors->SeeRay = drawers->SeeRay = Ref<Object>(&ray);
    doors->Pickup = Ref<Interact>(pickup);
    for (int i = 0; i < 12; ++i) {
      Object& d = Solid("Door" + std::to_string(i + 1), "Door" + std::to_string(i + 1));
      d.AddComponent<Animator>(OpenClose());
      // The obstacle starts disabled to match a closed door; opening enables it and closing
      // disables it again.
      d.AddComponent<NavMeshObstacle>().setEnabled(false);
      doors->*kDoors[i] = Ref<Door>(&d.AddComponent<Door>());
      doors->*kDoorButtons[i] = Ref<Object>(&Hidden("DoorButton" + std::to_string(i + 1)));
    }
    // The lock is a target of its own beside door 4, told apart from it by its tag.
    lockedObj = &Solid("Door4Lock", "Locked");
    doors->Lockedbut = Ref<Object>(&Hidden("Lockedbut"));
    doors->DoorIsLockedText = Ref<Object>(&Hidden("DoorIsLockedText"));
    doors->DoorlockedCol = Ref<Object>(&s.Create("DoorlockedCol"));
    AudioSource& rattle =
        s.Create("LockedSound").AddComponent<AudioSource>(Synth::Get(SynthSound::DoorLockRattle));
    rattle.playOnAwake = false;
    doors->Locked = Ref<AudioSource>(&rattle);
    for (const DrawerRow& row : kDrawerRows) {
      Object& d = Solid(std::string("Drawer_") + row.tag, row.tag);
      d.AddComponent<Animator>(OpenClose());
      drawers->*row.target = Ref<Drawers>(&d.AddComponent<Drawers>());
      drawers->*row.button = Ref<Object>(&Hidden(std::string("Button_") + row.tag));
    }
    // Carries a tag that neither script knows, so a test can tell a hit on something irrelevant
    // from a ray that hits nothing.
    wall = &Solid("Wall", "Untagged");
  }

  Engine engine{3};
  // Set by Build and not owned here: the scene holds the objects, so these last only as long as it
  // stays loaded.
  Interact* pickup = nullptr;
  DoorInteraction* doors = nullptr;
  DrawersInteraction* drawers = nullptr;
  Object* lockedObj = nullptr;
  Object* wall = nullptr;
};

// Door 4 goes through its plain toggle here, which asks for no key.
TEST_F(DoorsTest, EveryDoorToggleFlipsStateAnimationAndObstacle) {
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i + 1);
    Door& d = DoorN(i);
    EXPECT_EQ(d.doorAnim.get(), d.object().GetComponent<Animator>());  // found when created
    PressOp(*doors, kDoorOps[i]);
    EXPECT_TRUE(d.doorOpen);
    EXPECT_EQ(d.doorAnim->currentState(), "Open");
    EXPECT_TRUE(d.Nav->enabled());
    // Ten frames are about 0.17 s, so the 1 s opening is still running when the second press cuts
    // it short.
    Frames(10);
    PressOp(*doors, kDoorOps[i]);
    EXPECT_FALSE(d.doorOpen);
    EXPECT_EQ(d.doorAnim->currentState(), "Close");
    EXPECT_FLOAT_EQ(d.doorAnim->stateTime(), 0.f);  // no cooldown, from the start
    EXPECT_FALSE(d.Nav->enabled());
  }
}

// Both presses fall in the same frame, so the flag and the animation state must change within the
// call itself.
TEST_F(DoorsTest, DrawersAndLockersToggleWithoutAnObstacle) {
  for (const DrawerRow& row : kDrawerRows) {
    SCOPED_TRACE(row.tag);
    Drawers& d = *(drawers->*row.target);
    PressOp(*drawers, row.op);
    EXPECT_TRUE(d.DrawerOpen);
    EXPECT_EQ(d.DrawerAnim->currentState(), "Open");
    PressOp(*drawers, row.op);
    EXPECT_FALSE(d.DrawerOpen);
    EXPECT_EQ(d.DrawerAnim->currentState(), "Close");
  }
}

TEST_F(DoorsTest, DoorFourNeedsTheOldKeyAndTheLockedTextKeepsItsThreeSeconds) {
  Door& d4 = DoorN(3);
  doors->Door4();
  EXPECT_FALSE(d4.doorOpen);
  EXPECT_TRUE(doors->DoorIsLockedText->activeSelf());
  EXPECT_TRUE(doors->Locked->isPlaying());
  EXPECT_TRUE(doors->textTimerOnOff);
  Frames(120);  // 2 s; a second try does not restart the timer
  doors->Door4();
  // 175 frames have now passed, about 2.92 s since the first try. Ten more make 3.08 s, when a
  // timer restarted by the second try would have counted only 1.08 s.
  Frames(55);
  EXPECT_TRUE(doors->DoorIsLockedText->activeSelf());
  Frames(10);  // past 3.0 s since the first try
  EXPECT_FALSE(doors->DoorIsLockedText->activeSelf());
  EXPECT_FALSE(doors->textTimerOnOff);
  EXPECT_FLOAT_EQ(doors->textTimer, 0.f);

  pickup->HasOldKey = true;
  // Put up by hand, because the timer has already hidden it and the next check needs Door4 itself
  // to take it down.
  doors->DoorIsLockedText->SetActive(true);
  doors->Door4();
  EXPECT_TRUE(d4.doorOpen);
  EXPECT_FALSE(doors->DoorIsLockedText->activeSelf());
  EXPECT_FALSE(doors->DoorlockedCol->activeSelf());
  EXPECT_TRUE(pickup->HasOldKey);  // the key stays in hand

  // A new day: the key was dropped and the reset closed the door. The blocker stays gone,
  // the keyed toggle is locked again, the plain one is not.
  pickup->HasOldKey = false;
  // Clears only the flag, which is what the toggles go by; the animation is left in Open.
  d4.doorOpen = false;
  doors->Door4();
  EXPECT_FALSE(d4.doorOpen);
  EXPECT_TRUE(doors->DoorIsLockedText->activeSelf());
  EXPECT_FALSE(doors->DoorlockedCol->activeSelf());
  doors->Door4Normal();
  EXPECT_TRUE(d4.doorOpen);
}

TEST_F(DoorsTest, DoorButtonsFollowTheRayAndGoOnAMissWhileOtherPromptsStay) {
  for (int i = 0; i < 12; ++i) {
    Object& d = DoorN(i).object();
    Ahead(d, 2.f);
    Frames(1);
    EXPECT_TRUE(Button(i).activeSelf()) << i + 1;
    EXPECT_EQ(DoorButtonsUp(), 1);
    Away(d);
  }
  Ahead(*lockedObj, 2.f);
  // Within the drawers' reach of 5, so only the nearer lock keeps its button off.
  Ahead(drawers->Drawer3raycasted->object(), 4.f);  // behind the lock: not the nearest
  Frames(1);
  EXPECT_TRUE(doors->Lockedbut->activeSelf());
  EXPECT_EQ(DoorButtonsUp(), 0);
  Away(*lockedObj);
  Ahead(DoorN(6).object(), 2.f);
  Frames(1);
  EXPECT_FALSE(doors->Lockedbut->activeSelf());
  EXPECT_FALSE(drawers->DrawerButton3->activeSelf());

  // Looking into open space: door buttons go, Lockedbut and drawer buttons keep their state.
  Away(DoorN(6).object());
  // At 4 the drawer is past the doors' reach but inside the drawers' reach, so the same ray is a
  // miss for one script and a hit for the other.
  Ahead(drawers->Drawer3raycasted->object(), 4.f);
  Frames(1);
  ASSERT_TRUE(drawers->DrawerButton3->activeSelf());
  // Both are switched on by hand so that the coming miss has something to clear and something to
  // leave alone.
  doors->Lockedbut->SetActive(true);
  Button(0).SetActive(true);
  Away(drawers->Drawer3raycasted->object());
  Frames(1);
  EXPECT_EQ(DoorButtonsUp(), 0);
  EXPECT_TRUE(doors->Lockedbut->activeSelf());
  EXPECT_TRUE(drawers->DrawerButton3->activeSelf());
}

// A target at 4.5 lies between the two reaches: a door there shows nothing, a locker shows its
// button.
TEST_F(DoorsTest, DrawersReachFiveUnitsAndDoorsThree) {
  Ahead(DoorN(0).object(), 4.5f);
  Frames(1);
  EXPECT_EQ(DoorButtonsUp(), 0);
  Away(DoorN(0).object());
  Ahead(drawers->Locker2raycasted->object(), 4.5f);
  Frames(1);
  EXPECT_TRUE(drawers->Locker2Button->activeSelf());
  Away(drawers->Locker2raycasted->object());
  Ahead(drawers->Drawer8raycasted->object(), 5.2f);
  Frames(1);  // beyond 5: a miss, the locker button stays
  EXPECT_TRUE(drawers->Locker2Button->activeSelf());
  EXPECT_FALSE(drawers->DrawerButton8->activeSelf());
  // Unlike a miss, a hit on an unknown tag clears every drawer and locker button, including the
  // one left up by the frame before.
  Ahead(*wall, 1.f);
  Frames(1);
  for (const DrawerRow& row : kDrawerRows) EXPECT_FALSE((drawers->*row.button)->activeSelf());
}

TEST_F(DoorsTest, PlayerTakenFreezesTheButtonsAndTheLockedTextTimer) {
  doors->Door4();
  // Set before any frame runs, so the timer started by Door4 has counted nothing yet and must
  // still read exactly 0 later.
  doors->playerTaken = drawers->playerTaken = true;
  Ahead(DoorN(1).object(), 1.f);
  // 4 s, longer than the 3 s after which the text would normally go.
  Frames(240);
  EXPECT_FALSE(Button(1).activeSelf());
  EXPECT_TRUE(doors->DoorIsLockedText->activeSelf());
  EXPECT_FLOAT_EQ(doors->textTimer, 0.f);
  doors->playerTaken = false;
  Frames(1);
  EXPECT_TRUE(Button(1).activeSelf());
}

}  // namespace
}  // namespace lh::test
