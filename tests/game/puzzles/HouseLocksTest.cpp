// The locks on the real house: the player stands by each fixture, looks at it, sees its
// prompt, presses it with and without the item, and the fixture visibly opens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerEvent.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/puzzles/BearTrap.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// The chasers and the ghost stay out of it: a capture or the ghost's gaze would move the
// player between the steps.
class HouseLocksTest : public HouseGame {
 protected:
  explicit HouseLocksTest(House house = House::Fresh())
      : HouseGame(house.NoGhost().SkipOpening().ParkChasers()) {}
  void SetUp() override {
    HouseGame::SetUp();
    player = &Get("Player");
    inv = player->GetComponent<Interact>();
    control = player->GetComponent<CharacterControl>();
    locks = scene().FindComponent<Locks>();
    garage = scene().FindComponent<LeverUPGarageRoom>();
    ASSERT_TRUE(inv && control && locks && garage);
    for (Component* c : player->GetComponents<Component>())
      if (c->className() == "Lookat") c->setEnabled(false);
  }
  // Where the look ray aims at a fixture: the middle of its collider.
  Vec3 Aim(Object& target) {
    if (auto* c = target.GetComponent<Collider>()) {
      const Aabb b = c->bounds();
      return (b.min + b.max) * 0.5f;
    }
    return target.transform.position();
  }
  Object* Hit() {
    Object& eye = *locks->SeeRay;
    RaycastHit hit;
    if (!Physics::Raycast(scene(), eye.transform.position(), eye.transform.forward(), 3.f, ~256u,
                          hit))
      return nullptr;
    return hit.object;
  }
  // Walks round the fixture for a spot on the floor from which the look ray meets it first,
  // as a player searching with the flashlight would, and stands there looking at it.
  bool Approach(const std::string& name) {
    Object& target = Get(name);
    const Vec3 aim = Aim(target);
    for (float dist : {1.4f, 2.f, 1.0f})
      for (int k = 0; k < 16; ++k) {
        const float a = glm::radians(22.5f * float(k));
        Vec3 p = aim + Vec3(std::sin(a), 0.f, std::cos(a)) * dist;
        RaycastHit floor;
        if (!Physics::Raycast(scene(), {p.x, aim.y + 0.2f, p.z}, -kUp, 3.5f, ~256u, floor))
          continue;
        if (floor.distance < 0.25f) continue;  // inside furniture
        p.y = floor.point.y;
        StandAndLook(p, aim);
        if (Hit() == &target) {
          // LH_PRINT_SPOTS=1 prints the spots as scenario steps (scenarios/house_locks.lhs).
          if (std::getenv("LH_PRINT_SPOTS"))
            printf("place Player %.2f %.2f %.2f %.0f\nlook-at %s\n", p.x, p.y, p.z,
                   player->transform.eulerAngles().y, name.c_str());
          return true;
        }
      }
    ADD_FAILURE() << "no spot to see " << name << " from";
    return false;
  }
  // What the look ray meets now, for the failure message.
  std::string Seen() {
    Object& eye = *locks->SeeRay;
    RaycastHit hit;
    if (!Physics::Raycast(scene(), eye.transform.position(), eye.transform.forward(), 3.f, ~256u,
                          hit))
      return "nothing";
    return hit.object->name + " (tag " + hit.object->tag + ")";
  }
  void ExpectPrompt(const std::string& button) {
    EXPECT_TRUE(Get(button).activeSelf()) << button << " hidden; the ray meets " << Seen()
                                          << "; yaw " << player->transform.eulerAngles().y;
  }
  // A tap on the prompt, as a finger presses it.
  void Press(const std::string& button) { EXPECT_EQ(Tap(button), button) << "tapping " << button; }
  float Y(const std::string& name) { return Get(name).transform.position().y; }

  Object* player = nullptr;
  Interact* inv = nullptr;
  CharacterControl* control = nullptr;
  Locks* locks = nullptr;
  LeverUPGarageRoom* garage = nullptr;
};

TEST_F(HouseLocksTest, BoxPanelAndPianoNeedNoItem) {
  ASSERT_TRUE(Approach("StartBox"));
  ExpectPrompt("BoxButt0on");
  const float lid = Y("StartBoxLid");
  Press("BoxButt0on");
  Run(1.5f);
  EXPECT_GT(Y("StartBoxLid"), lid + 0.2f);
  EXPECT_FALSE(Get("BoxButt0on").activeSelf());

  ASSERT_TRUE(Approach("ItemPanel"));
  ExpectPrompt("PanelButton");
  Press("PanelButton");
  EXPECT_TRUE(Get("NeedShotButton").activeSelf());
  Run(3.2f);
  EXPECT_FALSE(Get("NeedShotButton").activeSelf());

  ASSERT_TRUE(Approach("PianoDoor"));
  ExpectPrompt("PainodoorButton");
  const float yaw = Get("PianoDoor").transform.eulerAngles().y;
  Press("PainodoorButton");
  Run(1.5f);
  EXPECT_TRUE(Get("PlayPianoCol").activeSelf());
  EXPECT_GT(std::abs(std::remainder(Get("PianoDoor").transform.eulerAngles().y - yaw, 360.f)),
            60.f);
  ASSERT_TRUE(Approach("PlayPianoCol"));
  ExpectPrompt("PianoButton");
}

TEST_F(HouseLocksTest, BookAndLeverOpenTheShelfAndTheJail) {
  ASSERT_TRUE(Approach("BookPlace"));
  ExpectPrompt("BookButton");
  Press("BookButton");
  EXPECT_TRUE(Get("NeedBookText").activeSelf());
  EXPECT_FALSE(locks->SetBook);
  inv->HasTeddy = true;
  Get("HandTeddy").SetActive(true);
  const Vec3 shelf = Get("BookShelf").transform.position();
  Press("BookButton");
  EXPECT_TRUE(locks->SetBook);
  EXPECT_FALSE(inv->HasTeddy);
  EXPECT_FALSE(Get("HandTeddy").activeSelf());
  EXPECT_TRUE(Get("PlacedBook").activeSelf());
  Run(2.5f);
  EXPECT_GT(glm::length(Get("BookShelf").transform.position() - shelf), 1.f);  // slid away

  ASSERT_TRUE(Approach("LeverPlace"));
  ExpectPrompt("PlaceLeverButton");
  Press("PlaceLeverButton");
  EXPECT_TRUE(Get("CantOpenLeverText").activeSelf());
  inv->HasLever = true;
  Get("HandLever").SetActive(true);
  const float jailYaw = Get("Jail").transform.eulerAngles().y;
  Press("PlaceLeverButton");
  EXPECT_TRUE(locks->SetLever);
  EXPECT_FALSE(inv->HasLever);
  EXPECT_FALSE(Get("HandLever").activeSelf());
  EXPECT_TRUE(Get("AnimatedLever").activeSelf());
  Run(2.f);  // the lever cutscene runs; the jail swings meanwhile
  EXPECT_GT(std::abs(std::remainder(Get("Jail").transform.eulerAngles().y - jailYaw, 360.f)), 60.f);
}

TEST_F(HouseLocksTest, ScrewdriverDropsTheFirstPlate) {
  inv->HasScrew = true;
  const float plate = Y("Panel");
  for (const char* screw : {"Screw1", "Screw2"}) {
    SCOPED_TRACE(screw);
    ASSERT_TRUE(Approach(screw));
    ExpectPrompt(std::string(screw) + "Button");
    Press(std::string(screw) + "Button");
  }
  EXPECT_TRUE(locks->Screw1Removed && locks->Screw2Removed);
  Run(2.f);
  EXPECT_EQ(scene().Find("Screws1"), nullptr);
  EXPECT_EQ(scene().Find("Screws2"), nullptr);
  EXPECT_LT(Y("Panel"), plate - 0.3f);
}

TEST_F(HouseLocksTest, HammerKnocksThePlanksDown) {
  ASSERT_TRUE(Approach("Plank4"));
  ExpectPrompt("HammerButton4");
  Press("HammerButton4");
  EXPECT_TRUE(Get("NeedHammerText").activeSelf());
  inv->HasHammer = true;
  for (int i = 4; i >= 1; --i) {
    const std::string n = std::to_string(i);
    SCOPED_TRACE("plank " + n);
    ASSERT_TRUE(Approach("Plank" + n));
    ExpectPrompt("HammerButton" + n);
    const float y = Y("Plank" + n);
    Press("HammerButton" + n);
    Run(1.5f);
    if (i > 1) {  // the lowest plank is already close to the floor
      EXPECT_LT(Y("Plank" + n), y - 0.3f);
    }
    EXPECT_EQ(Get("Plank" + n).tag, "Untagged");
  }
}

TEST_F(HouseLocksTest, GarageOpensWithTheBatteryThenThePull) {
  ASSERT_TRUE(Approach("GarageLever"));
  ExpectPrompt("GarageLeverButton");
  const float door = Y("GarageDooooor");
  Press("GarageLeverButton");
  EXPECT_FALSE(garage->GarageOpened);
  ASSERT_TRUE(Approach("BatteryTrigger"));
  ExpectPrompt("BatterySocketButton");
  Press("BatterySocketButton");
  EXPECT_TRUE(Get("NeedBatteryText").activeSelf());
  inv->HasBattery = true;
  Press("BatterySocketButton");
  EXPECT_FALSE(inv->HasBattery);
  EXPECT_TRUE(Get("PlacedBattery").activeSelf());
  Run(6.2f);
  EXPECT_LT(std::abs(Y("GarageDooooor") - door), 0.3f);  // the pull without power only jolted it
  ASSERT_TRUE(Approach("GarageLever"));
  ExpectPrompt("GarageLeverButton");
  Press("GarageLeverButton");
  EXPECT_TRUE(garage->GarageOpened);
  Run(4.f);
  EXPECT_GT(Y("GarageDooooor"), door + 1.5f);
}

TEST_F(HouseLocksTest, PadlockKeyDropsTheBlockerAndTheCutterBringsTheCarDown) {
  ASSERT_TRUE(Approach("Padlock"));
  ExpectPrompt("UnlockPadlockButton");
  inv->HasPadlock = true;
  const float lock = Y("Padlock");
  const float blocker = Y("Blocker");
  Press("UnlockPadlockButton");
  EXPECT_TRUE(locks->RemovedBlocker);
  Run(2.f);
  EXPECT_LT(Y("Padlock"), lock - 0.3f);
  EXPECT_LT(Y("Blocker"), blocker - 0.2f);  // it goes over onto the floor
  inv->HasPadlock = false;

  ASSERT_TRUE(Approach("Rope"));
  ExpectPrompt("RopeButton");
  Press("RopeButton");
  EXPECT_TRUE(Get("NeedRopeText").activeSelf());
  inv->HasChainCutter = true;
  const float car = Y("Carel");
  Press("RopeButton");
  EXPECT_TRUE(locks->CarOnGround);
  EXPECT_FALSE(locks->ChainCutted);
  Run(3.f);
  EXPECT_LT(Y("Carel"), car - 0.5f);
  EXPECT_TRUE(Get("Dust").activeSelf());
  Frames(2);
  EXPECT_FALSE(Get("RopeButton").activeSelf());
}

class HouseExtremeLocksTest : public HouseLocksTest {
 protected:
  // Extreme shows the second plate with its screws and the chain.
  HouseExtremeLocksTest() : HouseLocksTest(House::Extreme()) {}
};

TEST_F(HouseExtremeLocksTest, SecondPlateFallsOnlyOnceTheChainIsCutToo) {
  ASSERT_TRUE(Get("ExtremeLocks").activeInHierarchy());
  inv->HasScrew = true;
  for (const char* screw : {"Screw11", "Screw22"}) {
    SCOPED_TRACE(screw);
    ASSERT_TRUE(Approach(screw));
    ExpectPrompt(std::string(screw) == "Screw11" ? "ScrewMine1Button" : "ScrewMine2Button");
    Press(std::string(screw) == "Screw11" ? "ScrewMine1Button" : "ScrewMine2Button");
  }
  const float plate = Y("Plate");
  Run(1.f);
  EXPECT_NEAR(Y("Plate"), plate, 0.01f);
  inv->HasScrew = false;
  inv->HasChainCutter = true;
  ASSERT_TRUE(Approach("Chain"));
  ExpectPrompt("ChainnButton");
  Press("ChainnButton");
  EXPECT_TRUE(locks->ChainCutted);
  EXPECT_FALSE(locks->CarOnGround);
  Run(2.f);
  EXPECT_LT(Y("Plate"), plate - 0.3f);
}

TEST_F(HouseLocksTest, TrapCatchesThePlayerAndTheHoldControlFreesHim) {
  Object& trap = Get("BearTrap1");
  EnterBearTrap* jaws = trap.GetComponentInChildren<EnterBearTrap>();
  ASSERT_NE(jaws, nullptr);
  Ref<Object> trapRef(&trap);
  Ref<AudioSource> removed = jaws->RemovedTrap;
  player->transform.setPosition(trap.transform.position());
  Frames(3);
  ASSERT_TRUE(jaws->PlayerStucked);
  EXPECT_TRUE(Get("TrapBlood").activeSelf());
  EXPECT_FALSE(control->Joystick->activeSelf());
  Object& hold = Get("Hold");
  BearTrap* control = hold.GetComponent<BearTrap>();
  ASSERT_NE(control, nullptr);
  hold.SetActive(true);  // the look ray offers it while the trap is in view
  control->OnPointerDown(PointerEvent{});
  Run(2.3f);
  EXPECT_TRUE(jaws->PlayerStucked);
  Run(0.4f);
  EXPECT_FALSE(trapRef);
  EXPECT_FALSE(Get("TrapBlood").activeSelf());
  EXPECT_TRUE(this->control->canMove);
  ASSERT_TRUE(removed);  // it stands beside the trap, so it outlives it
  EXPECT_TRUE(removed->isPlaying());
}

TEST_F(HouseLocksTest, ATrapHoldingThePlayerWhenADayEndsIsSpentAndHeWalksTheNextDay) {
  Object& trap = Get("BearTrap1");
  EnterBearTrap* jaws = trap.GetComponentInChildren<EnterBearTrap>();
  ASSERT_NE(jaws, nullptr);
  Ref<Object> trapRef(&trap);
  player->transform.setPosition(trap.transform.position());
  Frames(3);
  ASSERT_TRUE(jaws->PlayerStucked);
  // Caught in the jaws as a chaser takes him: the day ends and the next one starts in the
  // bedroom.
  DaysManager* days = scene().FindComponent<DaysManager>();
  ASSERT_NE(days, nullptr);
  days->StartRoutine("newDay");
  Run(10.5f);
  EXPECT_FALSE(trapRef);  // let go of him and spent, as when he frees himself
  EXPECT_FALSE(Get("TrapBlood").activeSelf());
  Run(8.5f);  // the opening camera hands the controls back
  EXPECT_TRUE(control->canMove);
  EXPECT_TRUE(control->Joystick->activeSelf());
  // Pausing and resuming keeps him free (no trap says it holds him any more).
  for (EnterBearTrap* t : scene().FindComponents<EnterBearTrap>()) EXPECT_FALSE(t->PlayerStucked);
}

TEST_F(HouseLocksTest, ShotgunFiresEveryFiveSecondsAndTheBulletBursts) {
  inv->HasShootgun = true;
  Object& gun = Get("HandShotgun");
  gun.SetActive(true);
  Get("DropShotgun").SetActive(true);  // as a pick-up shows it: the fire buttons hang under it
  Object& shoot = Get("ShootButton");
  shoot.SetActive(true);
  player->transform.setPosition(Get("LeverPlace").transform.position() + Vec3(0.f, -1.2f, -2.f));
  player->transform.setRotation(Identity());
  Frames(2);
  Press("ShootButton");
  EXPECT_NE(scene().Find("Bullet(Clone)"), nullptr);
  EXPECT_FALSE(shoot.activeSelf());
  EXPECT_TRUE(Get("ShootButtonX").activeSelf());
  Run(1.f);
  EXPECT_EQ(scene().Find("Bullet(Clone)"), nullptr);  // it met the wall ahead
  EXPECT_NE(scene().Find("CosmicExplosion(Clone)"), nullptr);
  Run(3.8f);
  EXPECT_FALSE(shoot.activeSelf());
  Run(0.3f);
  EXPECT_TRUE(shoot.activeSelf());
}

TEST_F(HouseLocksTest, CreakingPlankCallsVorlaAndNosToIt) {
  Object& plank = Get("CreackFloor1");
  plank.SetActive(true);  // which planks creak depends on the difficulty
  Object* parent = plank.parent();
  while (parent) {
    parent->SetActive(true);
    parent = parent->parent();
  }
  Vorla* vorla = scene().FindComponent<Vorla>();
  NOS* nos = scene().FindComponent<NOS>();
  ASSERT_TRUE(vorla && nos);
  vorla->goitem = nos->goitem = false;
  player->transform.setPosition(plank.transform.position() - Vec3(0.f, 0.2f, 0.f));
  Frames(3);
  EXPECT_TRUE(vorla->goitem);
  EXPECT_TRUE(nos->goitem);
  EXPECT_EQ(Get("ItemLastSeen").transform.position(), plank.transform.position());
}

// What a player sees: the padlock's prompt with its ring, and the car down on the garage
// floor after the rope is cut. Run by hand under Xvfb with LH_PUZZLE_SHOTS=<directory>.
TEST_F(HouseLocksTest, ScreenshotsOfAPromptAndOfTheCarDown) {
  const char* dir = std::getenv("LH_PUZZLE_SHOTS");
  if (!dir) GTEST_SKIP() << "set LH_PUZZLE_SHOTS to a directory for the png files";
  auto shot = [&](const std::string& file) {
    lh::test::ShootOneFrame(engine, std::string(dir) + "/" + file);
  };
  ASSERT_TRUE(Approach("Padlock"));
  ExpectPrompt("UnlockPadlockButton");
  EXPECT_TRUE(Get("RingLock").activeSelf());
  shot("padlock_prompt.png");

  ASSERT_TRUE(Approach("Rope"));
  inv->HasChainCutter = true;
  Press("RopeButton");
  Run(3.f);
  StandAndLook({11.3f, 0.f, -1.3f}, Get("Carel").transform.position());
  shot("car_down.png");
}

// Before and after pictures of every lock that opens visibly, for a person to look at:
// the jail, the shelf, padlock and blocker, car, both plates, piano door, box lid, and the
// garage door jolted by a pull without the battery, then raised by a pull with it.
// Run by hand under Xvfb with LH_PUZZLE_SHOTS=<directory> (difficulty Extreme, so the second
// plate and the chain are there).
TEST_F(HouseExtremeLocksTest, ScreenshotsOfEveryOpening) {
  const char* dir = std::getenv("LH_PUZZLE_SHOTS");
  if (!dir) GTEST_SKIP() << "set LH_PUZZLE_SHOTS to a directory for the png files";
  auto shot = [&](const std::string& file) {
    lh::test::ShootOneFrame(engine, std::string(dir) + "/" + file);
  };
  // Stands back from the fixture (a longer look than the prompt needs) to see it move.
  auto view = [&](const std::string& name, const std::string& file) {
    ASSERT_TRUE(Approach(name));
    shot(file);
  };
  inv->HasScrew = true;
  view("Screw1", "plate1_before.png");
  Press("Screw1Button");
  ASSERT_TRUE(Approach("Screw2"));
  Press("Screw2Button");
  Run(2.f);
  shot("plate1_after.png");

  view("Screw11", "plate2_before.png");
  Press("ScrewMine1Button");
  ASSERT_TRUE(Approach("Screw22"));
  Press("ScrewMine2Button");
  inv->HasScrew = false;
  inv->HasChainCutter = true;
  ASSERT_TRUE(Approach("Chain"));
  Press("ChainnButton");
  Run(2.f);
  shot("plate2_after.png");
  inv->HasChainCutter = false;

  view("BookPlace", "shelf_before.png");
  inv->HasTeddy = true;
  Press("BookButton");
  Run(2.5f);
  shot("shelf_after.png");

  view("StartBox", "box_before.png");
  Press("BoxButt0on");
  Run(1.5f);
  shot("box_after.png");

  view("PianoDoor", "pianodoor_before.png");
  Press("PainodoorButton");
  Run(1.5f);
  shot("pianodoor_after.png");

  view("Padlock", "padlock_before.png");
  inv->HasPadlock = true;
  Press("UnlockPadlockButton");
  Run(2.f);
  shot("padlock_after.png");
  inv->HasPadlock = false;

  view("Rope", "car_before.png");
  inv->HasChainCutter = true;
  Press("RopeButton");
  Run(3.f);
  StandAndLook({11.3f, 0.f, -1.3f}, Get("Carel").transform.position());
  shot("car_after.png");
  inv->HasChainCutter = false;

  // The garage door seen from inside the garage, looking at its middle.
  const Vec3 door = Get("GarageDooooor").transform.position();
  ASSERT_TRUE(Approach("GarageLever"));
  const Vec3 spot = player->transform.position();
  Press("GarageLeverButton");
  Frames(12);
  StandAndLook(spot, door);
  shot("garage_jolt.png");
  Run(6.f);
  ASSERT_TRUE(Approach("BatteryTrigger"));
  inv->HasBattery = true;
  Press("BatterySocketButton");
  ASSERT_TRUE(Approach("GarageLever"));
  Press("GarageLeverButton");
  Run(4.f);
  StandAndLook(spot, door);
  shot("garage_open.png");

  // Last, as the lever's cutscene takes the camera for 11 s: once through its view, once
  // through the player's eyes when it is over.
  view("LeverPlace", "jail_before.png");
  const Vec3 jailSpot = player->transform.position();
  inv->HasLever = true;
  Press("PlaceLeverButton");
  Run(2.5f);
  shot("jail_cutscene.png");
  Run(10.f);
  StandAndLook(jailSpot, Aim(Get("LeverPlace")));
  shot("jail_after.png");

  // The shotgun in hand: its shoot button beside the walk, run and crouch buttons.
  inv->HasShootgun = true;
  Get("HandShotgun").SetActive(true);
  Get("ShootButton").SetActive(true);
  shot("shoot_button.png");
}

}  // namespace
}  // namespace lh::test
