// The shotgun's fire interval, what a bullet does to each tag it touches, and the chasers'
// hit volumes.
#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/TobrekRespawn.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/puzzles/Bullet.hpp"
#include "game/puzzles/BulletController.hpp"
#include "game/puzzles/BulletShoot.hpp"
#include "game/puzzles/BulletShootNOS.hpp"
#include "game/puzzles/BulletShootTobrek.hpp"
#include "game/puzzles/Shotgun.hpp"
#include "tests/game/puzzles/PuzzleRig.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Fires a wired-up shotgun in a small scene and checks what the bullet hits, and puts bullets and
// blasts straight into the chasers' hit volumes. SetUp keeps a bullet and an explosion as
// templates under an inactive parent; a shot copies the bullet, a burst copies the explosion, and
// the tests find the copies by their "(Clone)" names. Because that search goes by name, a test
// that fires repeatedly must clear what each round leaves behind. KnockDown runs one scenario for
// three chaser types, and the last test joins both halves with a real shot.
class ShotgunTest : public PuzzleRig {
 protected:
  // Seconds a bullet lasts when it hits nothing. It must stay above the 0.5 s that the longest
  // flights here take, or a bullet could expire before reaching its wall.
  static constexpr float kLife = 2.f;

  void SetUp() override {
    PuzzleRig::SetUp();
    // Held until SetUp returns, so every reference below is assigned before the guard lets go.
    auto guard = scene().DeferLifecycle();
    templates = &Obj("Templates", false);
    Object& blast = scene().Create("Explosion", templates);
    blast.tag = "CosmicExplosion";
    Object& bullet = scene().Create("Bullet", templates);
    bullet.tag = "bullet";
    bullet.AddComponent<SphereCollider>(0.05f);
    bullet.AddComponent<Rigidbody>().useGravity = false;
    Bullet& b = bullet.AddComponent<Bullet>();
    b.life = kLife;
    b.CosmicExplosion = Ref<Object>(&blast);
    // This names the template itself, yet the fired copy is what has to vanish: the template must
    // survive for the next shot.
    b.Bullett = Ref<Object>(&bullet);

    muzzle = &Obj("BulletSpawn");
    muzzle->transform.localPosition = {0.f, 1.f, 0.f};  // fires along +z
    gun = &Obj("Shotgun").AddComponent<Shotgun>();
    gun->bulletSpawnPoint = Ref<Object>(muzzle);
    gun->bulletPrefab = Ref<Object>(&bullet);
    gun->ShootSound = Ref<AudioSource>(&Sound("ShootSound"));
    gun->Shotgunanim = Ref<Animator>(&Anim("GunAnim", {"Shooting", "Loading"}));
    gun->Player = Ref<Animator>(&Anim("PlayerAnim", {"Shoot"}));
    gun->CanShootButton = Ref<Object>(&Obj("CanShootButton"));
    // The buttons start in the ready state, one shown and one hidden; a shot swaps them and the
    // end of the interval swaps them back.
    gun->CantShootButton = Ref<Object>(&Obj("CantShootButton", false));
    gun->Pip = Ref<AudioSource>(&Sound("Pip"));
    gun->Blocker = Ref<Object>(&Obj("Blocker"));
  }
  Object* Shot() { return scene().Find("Bullet(Clone)"); }
  Object* Blast() { return scene().Find("Explosion(Clone)"); }
  // A wall 1.5 m ahead of the muzzle.
  Object& Wall(const std::string& tag) {
    Object& w = Obj("Wall");
    w.tag = tag;
    w.transform.localPosition = {0.f, 1.f, 1.5f};
    // The box is 0.5 deep, so its near face is at 1.5 - 0.25 = 1.25. A bullet of radius 0.05
    // touches it with its centre at about z = 1.2.
    w.AddComponent<BoxCollider>(Vec3(2.f, 2.f, 0.5f));
    return w;
  }

  Object* templates = nullptr;
  Object* muzzle = nullptr;
  Shotgun* gun = nullptr;
};

TEST_F(ShotgunTest, ShotLaunchesABulletAndTheGunIsBackFiveSecondsLater) {
  Frames(1);
  muzzle->transform.setRotation(Euler(0.f, 90.f, 0.f));  // fires along +x
  gun->SHHOOOT();
  Object* shot = Shot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->tag, "bullet");
  EXPECT_NEAR(glm::length(shot->transform.position() - Vec3(0.f, 1.f, 0.f)), 0.f, 1e-4f);
  Frames(1);
  const Vec3 v = shot->GetComponent<Rigidbody>()->velocity();
  // All 10 m/s lie on x and none on z, so the launch follows the muzzle's rotation at the moment
  // of the shot and not a fixed world axis.
  EXPECT_NEAR(v.x, 10.f, 1e-3f);
  EXPECT_NEAR(v.z, 0.f, 1e-3f);
  EXPECT_TRUE(gun->ShootSound->isPlaying());
  EXPECT_TRUE(gun->Shotgunanim->IsInState("Loading"));
  EXPECT_TRUE(gun->Player->IsInState("Shoot"));
  EXPECT_FALSE(gun->CanShootButton->activeSelf());
  EXPECT_TRUE(gun->CantShootButton->activeSelf());
  EXPECT_FALSE(gun->Blocker->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(gun->Blocker->activeSelf());
  // About 4.9 s after the shot the gun must still be locked; the 0.15 s added below passes 5 s,
  // which pins the interval from both sides.
  Seconds(4.4f);
  EXPECT_FALSE(gun->CanShootButton->activeSelf());
  EXPECT_FALSE(gun->Pip->isPlaying());
  Seconds(0.15f);
  EXPECT_TRUE(gun->CanShootButton->activeSelf());
  EXPECT_FALSE(gun->CantShootButton->activeSelf());
  EXPECT_TRUE(gun->Pip->isPlaying());
}

TEST_F(ShotgunTest, BulletExplodesOnTheListedTagsAndFliesThroughTheRest) {
  // The near misses show that tags are compared whole and by case: "Door12" bursts the bullet, but
  // "Door13" and "door1" do not.
  struct Case {
    const char* tag;
    bool explodes;
  } cases[] = {
      {"other", true},   {"Untagged", true}, {"Player", true},   {"Door1", true},
      {"Door12", true},  {"vorla", true},    {"tobrek", true},   {"CosmicExplosion", true},
      {"Maniac", true},  {"ground", true},   {"bullet", false},  {"lock", false},
      {"Door13", false}, {"door1", false},   {"Battery", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Object& wall = Wall(c.tag);
    Frames(1);
    // The rounds follow each other well inside five seconds, so this loop relies on SHHOOOT
    // launching at each call, whatever the buttons show.
    gun->SHHOOOT();
    // At 10 m/s this is 4 m of flight, well past the wall's far face at 1.75, so a bullet that
    // still exists has gone through.
    Seconds(0.4f);
    if (c.explodes) {
      EXPECT_EQ(Shot(), nullptr);
      ASSERT_NE(Blast(), nullptr);
      EXPECT_NEAR(Blast()->transform.position().z, 1.2f, 0.25f);  // at the wall's face
    } else {
      EXPECT_NE(Shot(), nullptr);
      EXPECT_EQ(Blast(), nullptr);
      // Together with the 0.4 s already flown this makes 2.4 s, beyond the 2 s life.
      Seconds(kLife);
      EXPECT_EQ(Shot(), nullptr);  // its life ran out
      EXPECT_EQ(Blast(), nullptr);
    }
    // A leftover wall, or a blast found by name, would decide the next case's result.
    scene().Destroy(wall);
    if (Blast()) scene().Destroy(*Blast());
    Frames(1);
  }
}

TEST_F(ShotgunTest, BulletControllerRemovesItsBulletOnTheFloorOnly) {
  Ref<Object> bullet(&Obj("Stray"));
  Object& sensor = Obj("Sensor");
  sensor.transform.localPosition = {0.f, 3.f, 0.f};
  sensor.AddComponent<SphereCollider>(0.3f).isTrigger = true;
  auto& ctl = sensor.AddComponent<BulletController>();
  ctl.Bullet = bullet;
  // A trigger at rest meets moving bodies only, so the surfaces here are kinematic boxes.
  Object& lock = Body("Lock", {0.f, 3.f, 0.f}, "lock").object();
  // The lock comes first because the removal can happen only once: the stray has to be intact when
  // the floorboard arrives.
  Frames(3);
  EXPECT_FALSE(ctl.BulletGone);
  EXPECT_TRUE(bullet);
  // Taken away so that the "other" body alone can cause the reaction checked next.
  scene().Destroy(lock);
  Body("Floorboard", {0.f, 3.f, 0.f}, "other");
  Frames(3);
  EXPECT_TRUE(ctl.BulletGone);
  EXPECT_FALSE(bullet);
}

// As the house has it: the controller's trigger rides on the fired bullet and the wall is a
// plain static "other" collider, as the house's floors and walls are.
TEST_F(ShotgunTest, BulletControllerOnTheBulletSeesAStaticWall) {
  Object* bullet = scene().FindAny("Bullet");
  ASSERT_NE(bullet, nullptr);
  Object& sensor = scene().Create("BulletSensor", bullet);
  // The sensor's front is 0.3 + 0.08 = 0.38 ahead of the bullet's centre, the bullet's own only
  // 0.05. That leaves 0.33 m of flight in which the controller has reacted and the bullet has not
  // yet burst.
  sensor.transform.localPosition = {0.f, 0.f, 0.3f};  // ahead: it meets the wall first
  sensor.AddComponent<SphereCollider>(0.08f).isTrigger = true;
  sensor.layer = 8;
  // What it removes stands elsewhere, so the controller outlives its own reaction.
  Ref<Object> stray(&Obj("Stray"));
  sensor.AddComponent<BulletController>().Bullet = stray;
  Wall("other");
  Frames(1);
  gun->SHHOOOT();
  Object* shot = Shot();
  ASSERT_NE(shot, nullptr);
  // Taken from the fired copy, since the template's controller never flies. The handle turns false
  // if the bullet goes and takes the controller with it.
  Ref<BulletController> ctl(shot->GetComponentInChildren<BulletController>());
  ASSERT_TRUE(ctl);
  // Stops on the frame the flag goes up; running on would let the bullet burst and lose the
  // controller before it can be read.
  for (int i = 0; i < 12 && ctl && !ctl->BulletGone; ++i) Frames(1);
  ASSERT_TRUE(ctl);
  EXPECT_TRUE(ctl->BulletGone);
  EXPECT_FALSE(stray);
}

// With the house's sensor on the bullet (as large as the bullet), a shot into a floor or wall
// tagged "other" still bursts there wherever the wall stands, though the controller takes the
// bullet away too.
TEST_F(ShotgunTest, BulletWithItsControllerStillBurstsOnAnOtherWall) {
  Object* bullet = scene().FindAny("Bullet");
  ASSERT_NE(bullet, nullptr);
  Object& sensor = scene().Create("BulletSensor", bullet);
  sensor.AddComponent<SphereCollider>(0.05f).isTrigger = true;
  sensor.layer = 8;
  sensor.AddComponent<BulletController>().Bullet = Ref<Object>(bullet);
  // The uneven distances shift where within a frame's step the bullet meets the wall, so that the
  // burst and the controller's removal are tried at different timings.
  for (float z : {1.5f, 1.53f, 1.57f, 1.6f, 1.65f, 1.7f, 1.8f, 2.f, 2.3f}) {
    SCOPED_TRACE(z);
    Object& wall = Wall("other");
    // Moved before a frame runs, so the bullet never meets the wall at its default place.
    wall.transform.localPosition = {0.f, 1.f, z};
    Frames(1);
    gun->SHHOOOT();
    Seconds(0.5f);
    EXPECT_EQ(Shot(), nullptr);
    ASSERT_NE(Blast(), nullptr);
    scene().Destroy(wall);
    scene().Destroy(*Blast());
    Frames(1);
  }
}

// The three hit volumes behave alike; each gets its own chaser, ragdoll and respawner.
template <class Shoot, class AI, class Spawner, class Link>
void KnockDown(ShotgunTest& t, Link link) {
  // The components share the field names used below, so one body serves all three; a failed ASSERT
  // leaves only this function, not the calling test.
  Scene& s = t.scene();
  Object& brains = t.Obj("Brains", false);  // the AI stays out of the frame loop
  AI& mind = s.Create("AI", &brains).template AddComponent<AI>();
  Spawner& respawn = s.Create("Respawn", &brains).template AddComponent<Spawner>();
  Object& enemy = t.Obj("Chaser");
  Object& body = t.Obj("Hips", true, &enemy);
  body.transform.localPosition = {4.f, 1.f, 4.f};
  // A turn of 30 degrees makes the ragdoll's rotation check meaningful; with none, a copy that
  // ignored the body's pose would pass.
  body.transform.localRotation = Euler(0.f, 30.f, 0.f);
  Object& volume = t.Obj("HitVolume", true, &enemy);
  volume.transform.localPosition = {4.f, 1.f, 4.f};
  volume.AddComponent<BoxCollider>(Vec3(1.f, 2.f, 1.f)).isTrigger = true;
  Object& ragdoll = s.Create("Ragdoll", s.FindAny("Templates"));
  Shoot& hit = volume.AddComponent<Shoot>();
  hit.Enemy = Ref<Object>(&enemy);
  hit.DeadEnemy = Ref<Object>(&ragdoll);
  hit.EnemyT = Ref<Object>(&body);
  // Fills in the two fields whose names or types differ between the hit volumes: the chaser's AI
  // and its respawner.
  link(hit, mind, respawn);
  mind.chasing = true;

  // Something that is neither a bullet nor a blast walks through.
  Object& other = t.Body("Crate", {4.f, 1.f, 4.f}, "other").object();
  // Made dynamic, with gravity off so that it stays inside the volume while the frames run.
  other.GetComponent<Rigidbody>()->isKinematic = false;
  other.GetComponent<Rigidbody>()->useGravity = false;
  t.Frames(2);
  EXPECT_TRUE(enemy.activeSelf());
  EXPECT_TRUE(mind.chasing);
  s.Destroy(other);

  for (const char* tag : {"bullet", "CosmicExplosion"}) {
    SCOPED_TRACE(tag);
    // The first round leaves the chaser hidden, its chase ended and the respawner switched on, so
    // all three are put back before the second tag.
    enemy.SetActive(true);
    mind.chasing = true;
    respawn.EnemyOnOf = false;
    Rigidbody& shot = t.Body(tag, {4.f, 1.f, 4.f}, tag);
    shot.isKinematic = false;
    shot.useGravity = false;
    t.Frames(2);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_FALSE(mind.chasing);
    EXPECT_TRUE(respawn.EnemyOnOf);
    Object* copy = s.Find("Ragdoll(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(glm::length(copy->transform.position() - body.transform.position()), 0.f, 1e-4f);
    EXPECT_NEAR(copy->transform.eulerAngles().y, 30.f, 1e-2f);
    // A ragdoll left here would satisfy the next search by name, and a shot left in the volume
    // could knock the chaser down again.
    s.Destroy(*copy);
    s.Destroy(shot.object());
  }
}

TEST_F(ShotgunTest, BulletOrBlastInAHitVolumeKnocksVorlaDown) {
  KnockDown<BulletShoot, Vorla, EnemySpawner>(*this,
                                              [](BulletShoot& k, Vorla& ai, EnemySpawner& sp) {
                                                k.VorlaScript = Ref<Vorla>(&ai);
                                                k.Spawn = Ref<EnemySpawner>(&sp);
                                              });
}
TEST_F(ShotgunTest, BulletOrBlastInAHitVolumeKnocksTobrekDown) {
  KnockDown<BulletShootTobrek, Tobrek, TobrekRespawn>(
      *this, [](BulletShootTobrek& k, Tobrek& ai, TobrekRespawn& sp) {
        k.TobrekScript = Ref<Tobrek>(&ai);
        k.Tobreka = Ref<TobrekRespawn>(&sp);
      });
}
TEST_F(ShotgunTest, BulletOrBlastInAHitVolumeKnocksNosDown) {
  KnockDown<BulletShootNOS, NOS, NosRespawn>(*this, [](BulletShootNOS& k, NOS& ai, NosRespawn& sp) {
    k.NOSScript = Ref<NOS>(&ai);
    k.Nosss = Ref<NosRespawn>(&sp);
  });
}

TEST_F(ShotgunTest, FiredBulletThroughAHitVolumeKnocksTheChaserDown) {
  Object& brains = Obj("Brains", false);
  Vorla& mind = scene().Create("AI", &brains).AddComponent<Vorla>();
  EnemySpawner& respawn = scene().Create("Respawn", &brains).AddComponent<EnemySpawner>();
  Object& enemy = Obj("Chaser");
  Object& volume = Obj("HitVolume", true, &enemy);
  volume.transform.localPosition = {0.f, 1.f, 3.f};
  volume.AddComponent<BoxCollider>(Vec3(1.f, 2.f, 1.f)).isTrigger = true;
  // The wall's near face is at 3.3 - 0.25 = 3.05, inside the volume that spans 2.5 to 3.5, so the
  // bullet enters the volume before it bursts. The wall is no child of the chaser and stays solid
  // when the chaser is hidden.
  Wall("vorla").transform.localPosition = {0.f, 1.f, 3.3f};  // the body behind the volume
  BulletShoot& hit = volume.AddComponent<BulletShoot>();
  hit.Enemy = Ref<Object>(&enemy);
  hit.DeadEnemy = Ref<Object>(&scene().Create("Ragdoll", templates));
  hit.EnemyT = Ref<Object>(&volume);
  hit.VorlaScript = Ref<Vorla>(&mind);
  hit.Spawn = Ref<EnemySpawner>(&respawn);
  Frames(1);
  gun->SHHOOOT();
  // Enough for 5 m of flight; the body is about 3 m away.
  Seconds(0.5f);
  EXPECT_FALSE(enemy.activeSelf());
  EXPECT_TRUE(respawn.EnemyOnOf);
  EXPECT_NE(scene().Find("Ragdoll(Clone)"), nullptr);
  EXPECT_NE(Blast(), nullptr);  // it also burst on the chaser's body
}

}  // namespace
}  // namespace lh::test
