// The garage (battery socket, wall lever, door) and the four planks.
#include <gtest/gtest.h>

#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/puzzles/Planks.hpp"
#include "tests/game/puzzles/PuzzleRig.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Garage fixture: a ray source stands midway between a wall lever at z = +2 and a battery socket
// at z = -2, so turning it half round swaps the target. Prompts start hidden, while the items in
// hand start shown, so each expected change is visible. Inventory and lock state are set directly
// by the tests.
class GarageTest : public PuzzleRig {
 protected:
  void SetUp() override {
    PuzzleRig::SetUp();
    // Holds back Awake until SetUp returns, so the components wake with their references already
    // assigned.
    auto guard = scene().DeferLifecycle();
    // The inactive parent keeps Interact and Locks from updating. They serve as plain state here,
    // which is why textTimerOnOff can still be read as true after a message is raised.
    Object& holder = Obj("Holder", false);
    inv = &scene().Create("Inventory", &holder).AddComponent<Interact>();
    locks = &scene().Create("Locks", &holder).AddComponent<Locks>();

    eye = &Obj("SeeRay");
    eye->transform.localPosition = {0.f, 1.f, 0.f};
    Object& lever = Obj("WallLever");
    lever.tag = "LeverUP";
    lever.transform.localPosition = {0.f, 1.f, 2.f};
    Object& socket = Obj("BatterySocket");
    socket.tag = "placebattery";
    socket.transform.localPosition = {0.f, 1.f, -2.f};
    socket.AddComponent<BoxCollider>(Vec3(0.5f));

    G = &Obj("Garage").AddComponent<LeverUPGarageRoom>();
    LeverUPGarageRoom& g = *G;
    g.Lever = Ref<Animator>(&Anim("LeverAnim", {"LeverUp2"}));
    g.GarageDoor = Ref<Animator>(&Anim("GarageDoor", {"OpenGarageDoor"}));
    g.GarageDooooor = Ref<Animator>(&Anim("GarageDooooor", {"Garagedoor"}));
    g.SeeRay = Ref<Object>(eye);
    g.LeverButton = Ref<Object>(&Obj("LeverButton", false));
    g.GarageSound = Ref<AudioSource>(&Sound("GarageSound"));
    g.LeverCol = Ref<Collider>(&lever.AddComponent<BoxCollider>(Vec3(0.5f)));
    g.LeverCol->setEnabled(false);  // switched on before the first frame
    g.NeedBatteryText = Ref<Object>(&Obj("NeedBatteryText", false));
    g.BatteryButton = Ref<Object>(&Obj("BatteryButton", false));
    g.RingBattery = Ref<Object>(&Obj("RingBattery", false));
    g.PlacedBattery = Ref<Object>(&Obj("PlacedBattery", false));
    g.HandBattery = Ref<Object>(&Obj("HandBattery"));
    g.DropBattery = Ref<Object>(&Obj("DropBattery"));
    g.Pickup = Ref<Interact>(inv);
    g.PuzzleScript = Ref<Locks>(locks);
    g.BatteryTrigger = Ref<Object>(&socket);
    g.Obs = Ref<NavMeshObstacle>(&Obj("Obs").AddComponent<NavMeshObstacle>());
    g.PlaceSound = Ref<AudioSource>(&Sound("PlaceSound"));
  }
  // Yaw 0 looks along +z at the lever and yaw 180 along -z at the socket. The frame afterwards
  // lets the garage script cast its ray in the new direction before a test reads the prompts.
  void LookAt(bool lever) {
    eye->transform.setRotation(lever ? Identity() : Euler(0.f, 180.f, 0.f));
    Frames(1);
  }

  LeverUPGarageRoom* G = nullptr;
  Interact* inv = nullptr;
  Locks* locks = nullptr;
  Object* eye = nullptr;
};

// A hit swaps one prompt for the other, but a miss changes nothing: with the ray along +x, where
// no collider stands, the battery prompt and its ring stay up.
TEST_F(GarageTest, PromptsFollowTheLookAndStayWhenNothingIsHit) {
  LookAt(true);
  EXPECT_TRUE(G->LeverButton->activeSelf());
  EXPECT_FALSE(G->BatteryButton->activeSelf());
  LookAt(false);
  EXPECT_FALSE(G->LeverButton->activeSelf());
  EXPECT_TRUE(G->BatteryButton->activeSelf());
  EXPECT_TRUE(G->RingBattery->activeSelf());
  eye->transform.setRotation(Euler(0.f, 90.f, 0.f));  // at nothing
  Frames(2);
  EXPECT_TRUE(G->BatteryButton->activeSelf());
  EXPECT_TRUE(G->RingBattery->activeSelf());
}

// The first call has no battery and may change nothing but the message and its timer flag. The
// second must use the battery up.
TEST_F(GarageTest, BatteryIsNeededThenUsedUpAndTheSocketLeavesThePrompts) {
  LookAt(false);
  G->PlaceBattery();
  EXPECT_TRUE(G->NeedBatteryText->activeSelf());
  EXPECT_TRUE(locks->textTimerOnOff);  // the shared timer hides it
  EXPECT_FALSE(G->PlacedBattery->activeSelf());
  EXPECT_TRUE(G->Obs->enabled());

  inv->HasBattery = true;
  G->PlaceBattery();
  EXPECT_FALSE(inv->HasBattery);
  EXPECT_TRUE(G->PlacedBattery->activeSelf());
  EXPECT_FALSE(G->HandBattery->activeSelf());
  EXPECT_FALSE(G->DropBattery->activeSelf());
  // Prompts are chosen by tag, so clearing it retires the socket although its collider stays in
  // front of the ray. The buttons go out on the next frame's look, not inside PlaceBattery.
  EXPECT_EQ(G->BatteryTrigger->tag, "Untagged");
  // The obstacle goes off as the battery is placed, before any pull has raised the door.
  EXPECT_FALSE(G->Obs->enabled());
  EXPECT_TRUE(G->PlaceSound->isPlaying());
  Frames(1);
  EXPECT_FALSE(G->BatteryButton->activeSelf());
  EXPECT_FALSE(G->RingBattery->activeSelf());
}

// The waits bracket the six seconds: 2 s, one frame in LookAt and 3.9 s come to just over 5.9 s,
// with the collider still off; another 0.2 s passes 6 s and it is back on.
TEST_F(GarageTest, PullWithoutBatteryOnlyJoltsThenTheLeverReturnsAfterSixSeconds) {
  LookAt(true);
  ASSERT_TRUE(G->LeverCol->enabled());
  G->OpenGarage();
  EXPECT_TRUE(G->GarageSound->isPlaying());
  EXPECT_TRUE(G->Lever->IsInState("LeverUp2"));
  EXPECT_TRUE(G->GarageDoor->IsInState("OpenGarageDoor"));
  EXPECT_TRUE(G->GarageDooooor->IsInState("Idle"));
  EXPECT_FALSE(G->GarageOpened);
  EXPECT_FALSE(G->LeverButton->activeSelf());
  EXPECT_FALSE(G->LeverCol->enabled());
  // The battery goes in while the lever is still out of reach.
  Seconds(2.f);
  inv->HasBattery = true;
  G->PlaceBattery();
  // Facing the lever brings no prompt while its collider is off, because the ray has nothing to
  // hit there.
  LookAt(true);
  EXPECT_FALSE(G->LeverButton->activeSelf());
  Seconds(3.9f);
  EXPECT_FALSE(G->LeverCol->enabled());
  Seconds(0.2f);
  EXPECT_TRUE(G->LeverCol->enabled());
  Frames(2);  // the ray sees the collider again
  EXPECT_TRUE(G->LeverButton->activeSelf());
  G->OpenGarage();
  EXPECT_TRUE(G->GarageOpened);
  EXPECT_TRUE(G->GarageDooooor->IsInState("Garagedoor"));
}

TEST_F(GarageTest, EachPullRestartsTheJoltButTheDoorKeepsRising) {
  inv->HasBattery = true;
  Frames(1);
  G->PlaceBattery();
  G->OpenGarage();
  Seconds(1.f);
  G->OpenGarage();  // a second pull (from code: the lever is still out)
  // No frame runs between the second pull and these checks, so a restarted state reads exactly 0,
  // while the rising door still shows the 1 s since the first pull.
  EXPECT_NEAR(G->GarageDoor->stateTime(), 0.f, 1e-6f);
  EXPECT_NEAR(G->Lever->stateTime(), 0.f, 1e-6f);
  EXPECT_NEAR(G->GarageDooooor->stateTime(), 1.f, 0.05f);
  EXPECT_TRUE(G->GarageOpened);
}

// Planks fixture: four kinematic bodies whose names double as their tags, with a hammer flag the
// tests set by hand.
class PlanksTest : public PuzzleRig {
 protected:
  void SetUp() override {
    PuzzleRig::SetUp();
    auto guard = scene().DeferLifecycle();
    Object& holder = Obj("Holder", false);
    inv = &scene().Create("Inventory", &holder).AddComponent<Interact>();
    // Unlike in the garage fixture, Locks is active here, since its running timer has to hide the
    // hammer message.
    locks = &Obj("Locks").AddComponent<Locks>();
    P = &Obj("Planks").AddComponent<Planks>();
    const char* tags[] = {"plank", "plank2", "plank3", "plank4"};
    Ref<Rigidbody>* refs[] = {&P->Plank1, &P->Plank2, &P->Plank3, &P->Plank4};
    for (int i = 0; i < 4; ++i)
      *refs[i] = Ref<Rigidbody>(&Body(tags[i], {float(i), 1.f + 0.4f * i, 5.f}, tags[i]));
    P->NeedHammerText = Ref<Object>(&Obj("NeedHammerText", false));
    P->Pickup = Ref<Interact>(inv);
    P->Inventory = Ref<Locks>(locks);
    P->BreakS = Ref<AudioSource>(&Sound("BreakS"));
    // What NoText touches besides the planks' message.
    Locks& l = *locks;
    for (auto* ref : {&l.NeedBookText, &l.CantOpenLeverText, &l.NeedPadlockText, &l.NeedRopeText,
                      &l.NeedShotButton, &l.NeedScrewdriverButton})
      *ref = Ref<Object>(&Obj("Message", false));
    // NoText reaches the planks' message through this link; without it the message could not be
    // cleared.
    l.PlankScript = Ref<Planks>(P);
  }
  Planks* P = nullptr;
  Interact* inv = nullptr;
  Locks* locks = nullptr;
};

TEST_F(PlanksTest, HammerKnocksEachPlankLooseAndWithoutItTheMessageShowsForThreeSeconds) {
  // The removals are called by their registered names, REMOVE1 to REMOVE4, so the registration is
  // tested along with the methods.
  const ClassInfo& planks = *Registry::instance().find("Planks");
  Ref<Rigidbody> bodies[] = {P->Plank1, P->Plank2, P->Plank3, P->Plank4};
  Frames(1);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "plank " << i + 1);
    // The previous pass leaves the hammer in hand, so it is taken away again before the refusal is
    // tested.
    inv->HasHammer = false;
    planks.ops.at("REMOVE" + std::to_string(i + 1))(*P);
    EXPECT_TRUE(P->NeedHammerText->activeSelf());
    EXPECT_TRUE(locks->textTimerOnOff);
    EXPECT_TRUE(bodies[i]->isKinematic);
    // 2.9 s and then 0.2 s more bracket the three seconds. Letting the message expire also gives
    // the next plank a hidden message to start from.
    Seconds(2.9f);
    EXPECT_TRUE(P->NeedHammerText->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(P->NeedHammerText->activeSelf());

    inv->HasHammer = true;
    // Read before the plank is freed, so the drop is measured from its resting height.
    const float y0 = bodies[i]->transform().position().y;
    planks.ops.at("REMOVE" + std::to_string(i + 1))(*P);
    EXPECT_FALSE(bodies[i]->isKinematic);
    EXPECT_EQ(bodies[i]->object().tag, "Untagged");
    EXPECT_TRUE(P->BreakS->isPlaying());
    EXPECT_TRUE(inv->HasHammer);  // the hammer stays in the hand
    Seconds(0.3f);
    EXPECT_LT(bodies[i]->transform().position().y, y0 - 0.2f);
    // Only this plank came loose.
    for (int j = i + 1; j < 4; ++j) EXPECT_TRUE(bodies[j]->isKinematic);
  }
}

}  // namespace
}  // namespace lh::test
