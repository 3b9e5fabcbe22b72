// The enemies as the house wires them, on the real house: the knock-down countdown on screen,
// the ghost's health bar following the ghost option, the doors' cooldown on the chasers'
// door openers, a chaser running through a door its sensor swings again, the chasers'
// footsteps and the cosmic plates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/AddForce.hpp"
#include "game/enemies/ChaserFootsteps.hpp"
#include "game/enemies/CosmicPlate.hpp"
#include "game/enemies/DoorOpenCooldown.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/RagdollManager.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/interaction/Door.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/puzzles/BulletShoot.hpp"
#include "game/puzzles/BulletShootNOS.hpp"
#include "game/puzzles/BulletShootTobrek.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HouseEnemies : public HouseGame {
 protected:
  std::string Label(const std::string& name) { return Get(name).GetComponent<Text>()->text; }
  // What a projectile hit does before the respawner takes over.
  template <class R>
  void KnockDown(const std::string& chaser) {
    Get(chaser).SetActive(false);
    scene().FindComponent<R>()->EnemyOnOf = true;
  }
};

TEST_F(HouseEnemies, KnockDownCountdownIsOnScreenPerChaserAndClearsOnTheReturn) {
  Load(House::Nightmare().BothChasers().Nos().Ghost());  // Nightmare: 15 s
  Frames(5);
  for (const char* d : {"VorlaGNm", "TobrekGNm", "NOSGNm", "VorlaGez"}) EXPECT_EQ(Label(d), "");
  KnockDown<EnemySpawner>("Vorla");
  Run(5.f);
  KnockDown<NosRespawn>("NOS");
  Run(1.f);
  // Both rows count at once, each from its own knock-down.
  EXPECT_EQ(Label("VorlaGNm"), "Vorla is down - back in 9 s");
  EXPECT_EQ(Label("NOSGNm"), "NOS is down - back in 14 s");
  EXPECT_EQ(Label("TobrekGNm"), "");
  EXPECT_EQ(Label("VorlaGez"), "");  // only the difficulty's own display runs
  Run(9.5f);
  EXPECT_TRUE(Get("Vorla").activeSelf());
  EXPECT_EQ(Label("VorlaGNm"), "");
  EXPECT_NE(Label("NOSGNm"), "");
  Run(5.5f);
  EXPECT_TRUE(Get("NOS").activeSelf());
  EXPECT_EQ(Label("NOSGNm"), "");
}

TEST_F(HouseEnemies, AShotChaserLeavesTheFigureThatFallsSmokesAndHides) {
  Load(House::Normal().BothChasers().Nos().NoGhost());
  Object* templates[] = {Get("VorlaHit").GetComponent<BulletShoot>()->DeadEnemy.get(),
                         Get("TobrekHit").GetComponent<BulletShootTobrek>()->DeadEnemy.get(),
                         Get("NOSHit").GetComponent<BulletShootNOS>()->DeadEnemy.get()};
  for (Object* t : templates) {
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(t->name);
    EXPECT_NE(t->GetComponent<AddForce>(), nullptr);
    EXPECT_NE(t->GetComponent<RagdollManager>(), nullptr);
  }
}

TEST_F(HouseEnemies, APracticeKnockDownShowsNoCountdown) {
  Load(House::Practice().BothChasers().Nos().Ghost());
  Frames(5);
  KnockDown<EnemySpawner>("Vorla");
  Run(3.f);
  for (const char* d : {"VorlaGez", "VorlaGno", "VorlaGha", "VorlaGex", "VorlaGNm"})
    EXPECT_EQ(Label(d), "") << d;
}

TEST_F(HouseEnemies, TheHealthBarIsOnScreenOnlyWithTheGhostAndTheControls) {
  for (int quilleth : {1, 0}) {
    SCOPED_TRACE(quilleth);
    Load(House::Normal().BothChasers().Nos().Ghost(quilleth == 1));
    Frames(3);
    EXPECT_EQ(Get("Quilleth").activeSelf(), quilleth == 1);
    Object& bar = Get("HealthSlider");
    EXPECT_EQ(bar.activeSelf(), quilleth == 1);
    EXPECT_FALSE(bar.activeInHierarchy());  // the opening camera has the screen
    Run(9.f);
    EXPECT_EQ(bar.activeInHierarchy(), quilleth == 1);  // with the controls
  }
}

TEST_F(HouseEnemies, AChaserOpeningADoorRestsEveryChasersDoorOpenerForThreeSeconds) {
  Load(House::Normal().BothChasers().Nos().NoGhost());
  Frames(2);
  auto cools = scene().FindComponents<DoorOpenCooldown>();
  ASSERT_EQ(cools.size(), 3u);
  std::set<Collider*> cols;
  for (DoorOpenCooldown* c : cools) {
    std::set<EnemyOpenDoor*> doors;
    for (auto* s : {&c->Script, &c->Script2, &c->Script3, &c->Script4, &c->Script5, &c->Script6,
                    &c->Script7, &c->Script8, &c->Script9, &c->Script10, &c->Script11})
      doors.insert(s->get());
    doors.erase(nullptr);
    EXPECT_EQ(doors.size(), 11u);
    ASSERT_TRUE(c->Col);
    EXPECT_TRUE(c->Col->object().CompareTag("DoorActivator"));
    cols.insert(c->Col.get());
  }
  EXPECT_EQ(cols.size(), 3u);  // one per chaser

  // Vorla stepping into door 3's doorway opens it: every opener rests, then comes back.
  Object& vorla = Get("Vorla");
  vorla.GetComponent<Vorla>()->setEnabled(false);
  vorla.GetComponent<NavMeshAgent>()->setEnabled(false);
  Object& sensor = Get("Door3Sensor");
  EnemyOpenDoor& opener = *sensor.GetComponent<EnemyOpenDoor>();
  ASSERT_FALSE(opener.DoorScript->doorOpen);
  vorla.transform.setPosition(sensor.transform.TransformPoint({0.55f, 0.f, 0.f}));
  Frames(3);
  EXPECT_TRUE(opener.DoorScript->doorOpen);
  EXPECT_TRUE(opener.Open);
  for (Collider* c : cols) EXPECT_FALSE(c->enabled());
  vorla.transform.setPosition(sensor.transform.TransformPoint({0.55f, 0.f, 4.f}));
  Run(2.8f);
  EXPECT_FALSE(opener.Open);
  for (Collider* c : cols) EXPECT_FALSE(c->enabled());  // 3 s from the first "Open" frame
  Run(0.3f);
  for (Collider* c : cols) EXPECT_TRUE(c->enabled());
  EXPECT_TRUE(opener.DoorScript->doorOpen);
}

// A chaser at Nightmare's chase speed running through a door the player left open: its door
// sensor swings the leaf again from closed as it arrives, and it runs on through the doorway
// and catches him (the leaf's obstacle waits for the leaf to rest before it carves; carving
// along the swing shoved the chaser back behind the leaf for two seconds).
TEST_F(HouseEnemies, ANightmareChaserRunsOnThroughTheDoorItsSensorSwingsAgain) {
  Load(House::Nightmare().BothChasers().Nos().NoGhost());
  Frames(2);
  for (const char* other : {"Tobrek", "NOS"}) Get(other).SetActive(false);
  Object& vorla = Get("Vorla");
  Vorla& ai = *vorla.GetComponent<Vorla>();
  ASSERT_FLOAT_EQ(ai.chaseSpeed, 7.f);
  // Door 2, from the dining room into the hall (the cupboard under the ramp stands in the
  // line through door 1).
  Object& door = Get("Door2");
  const Quat closed = door.transform.rotation();
  const Vec3 mid = door.transform.position() + closed * Vec3(0.6f, 0.f, 0.f);
  const Vec3 normal = closed * Vec3(0.f, 0.f, 1.f);  // toward the side the leaf opens to
  // Off its patrol while the door opens and comes to rest (a door it passed on the way would
  // rest its door opener for 3 s).
  vorla.SetActive(false);
  door.GetComponent<Door>()->PlayAnimationDoor();
  Run(3.5f);
  vorla.transform.setPosition(mid + normal * 2.5f + Vec3(0.f, 0.05f, 0.f));
  Get("Player").transform.setPosition(mid - normal * 3.5f + closed * Vec3(0.3f, 0.f, 0.f) +
                                      Vec3(0.f, 0.05f, 0.f));
  vorla.SetActive(true);
  const EnemyOpenDoor& sensor = *Get("Door2Sensor").GetComponent<EnemyOpenDoor>();
  bool swung = false;
  int frames = 0;
  for (; frames < 120 && !ai.HitbyVorla; ++frames) {
    Frames(1);
    swung = swung || sensor.Open;
  }
  EXPECT_TRUE(swung) << "door 2's sensor never saw the chaser";
  // 6 m to within the catch distance at 7 m/s: well under a second straight through.
  EXPECT_TRUE(ai.HitbyVorla) << "still after 2 s, at (" << vorla.transform.position().x << ","
                             << vorla.transform.position().z << ")";
  EXPECT_LT(frames, 60);
}

TEST_F(HouseEnemies, ChasersAreHeardWalkingAndNotStanding) {
  Load(House::Normal().BothChasers().Nos().NoGhost());
  Frames(2);
  Object& vorla = Get("Vorla");
  AudioSource& steps = *Get("VorlaFootsteps").GetComponent<AudioSource>();
  EXPECT_EQ(vorla.GetComponent<ChaserFootsteps>()->steps.get(), &steps);
  bool heard = false;
  for (int i = 0; i < 600 && !heard; ++i) {
    Frames(1);
    heard = steps.isPlaying();
  }
  ASSERT_TRUE(heard);
  EXPECT_GT(glm::length(vorla.GetComponent<NavMeshAgent>()->velocity()), 0.2f);
  vorla.GetComponent<Vorla>()->setEnabled(false);
  vorla.GetComponent<NavMeshAgent>()->setEnabled(false);
  // The footfall under way dies away and no other follows.
  Frames(30);
  EXPECT_FALSE(steps.isPlaying());
}

TEST_F(HouseEnemies, TheBlastKnocksTheItemPanelOffTheWall) {
  Load(House::Normal().BothChasers().Nos().NoGhost());
  Frames(2);
  Object& panel = Get("ItemPanel");
  CosmicPlate* plate = panel.GetComponent<CosmicPlate>();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->Plate.get(), &panel);
  for (const char* other : {"CosmicPlate1", "CosmicPlate2"})
    EXPECT_NE(Get(other).GetComponent<CosmicPlate>(), nullptr) << other;
  const Vec3 before = panel.transform.position();
  scene().Instantiate(Get("CosmicExplosion"), before, Quat(1.f, 0.f, 0.f, 0.f));
  Frames(3);
  EXPECT_EQ(panel.tag, "Untagged");
  EXPECT_FALSE(panel.GetComponent<Rigidbody>()->isKinematic);
  Run(1.f);
  EXPECT_LT(panel.transform.position().y, before.y - 0.3f);  // it falls
  // The blast itself lasts a moment only: it would stand in the way of every look ray.
  EXPECT_NE(scene().Find("CosmicExplosion(Clone)"), nullptr);
  Run(0.6f);
  EXPECT_EQ(scene().Find("CosmicExplosion(Clone)"), nullptr);
}

// Pictures for a person to look at: a shot chaser lying in the hall with both countdowns at
// the top of the screen, and its body smoking away 25 s later. Run by hand under Xvfb with
// LH_ENEMY_SHOTS=<directory>.
TEST_F(HouseEnemies, ScreenshotsOfAKnockDown) {
  const char* dir = std::getenv("LH_ENEMY_SHOTS");
  if (!dir) GTEST_SKIP() << "set LH_ENEMY_SHOTS to a directory for the png files";
  auto shot = [&](const std::string& file) {
    lh::test::ShootOneFrame(engine, std::string(dir) + "/" + file);
  };
  Load(House::Hard().BothChasers().Nos().NoGhost());
  Get("Tobrek").SetActive(false);  // would find the player standing there
  Run(11.f);
  Object& player = Get("Player");
  auto* control = player.GetComponent<CharacterControl>();
  const Vec3 at{-1.2f, 0.05f, -2.6f}, there{-1.2f, 0.f, -6.f};
  auto shoot = [&](const std::string& chaser, Vec3 where) {
    Object& c = Get(chaser);
    c.GetComponent<NavMeshAgent>()->setEnabled(false);
    c.transform.setPosition(where);
    c.transform.setRotation(Euler(0.f, 180.f, 0.f));
    Frames(2);
    scene().Instantiate(Get("Bullet"), where + Vec3(0.f, 1.2f, 0.f), Quat(1.f, 0.f, 0.f, 0.f));
    Frames(3);
    EXPECT_FALSE(c.activeSelf()) << chaser;
  };
  shoot("Vorla", there);
  shoot("NOS", Get("nav7").transform.position());
  auto look = [&] {
    player.transform.setPosition(at);
    player.transform.setRotation(LookRotation(there - at));
    Object& cam = control->playerCamera->object();
    control->rotationX = 25.f;
    cam.transform.localRotation = Euler(25.f, 0.f, 0.f);
    Frames(1);
  };
  look();
  Run(1.f);
  look();
  shot("knockdown.png");
  Run(24.6f);
  look();
  shot("ragdoll_smoke.png");
}

}  // namespace
}  // namespace lh::test
