// Around the chasers: respawn after a knock-down, the ragdoll copy, doors that chasers open
// and their cooldown, the chase music, the inside/outside tracker and the cosmic plates.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/enemies/AddForce.hpp"
#include "game/enemies/ChaseTheme.hpp"
#include "game/enemies/CosmicExplosionDuration.hpp"
#include "game/enemies/CosmicPlate.hpp"
#include "game/enemies/DoorOpenCooldown.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/RagdollManager.hpp"
#include "game/enemies/TobrekRespawn.hpp"
#include "game/interaction/Door.hpp"
#include "tests/game/enemies/EnemyFixture.hpp"

namespace lh::test {
namespace {

// Builds small scenes around the chasers and checks the parts that react to them over time:
// respawners, ragdoll copies, doors, music, zone flags and plates. The fixture's helpers make a
// ragdoll template, countdown displays and a wired respawner, and KnockDown puts a chaser into the
// state from which a respawner counts. Other tests call trigger handlers directly or set chaser
// flags by hand, then run frames to let the listeners catch up. The pitio flags and the day
// counter come from the base fixture and are shared by the music, tracker and sight-range tests.
class AroundChasersTest : public EnemyFixture {
 protected:
  // Long waits in coarse steps (respawn countdowns run for minutes).
  void Coarse(float seconds) {
    // The 1e-4 of slack keeps rounding in the summed steps from adding a frame: for 1 s, t stands
    // just above 1.0 after ten steps and the loop ends there.
    for (float t = 0.f; t < seconds - 1e-4f; t += 0.1f) engine.Frame(0.1f);
  }
  Animator& Display(const std::string& name) {
    auto ctrl = std::make_shared<AnimatorController>(name);
    ctrl->AddState("blank");
    // The states are named by number because the tests compare currentState with strings such as
    // "13" or "7".
    for (int i = 1; i <= 15; ++i) ctrl->AddState(std::to_string(i), 1.f);
    return scene().Create(name).AddComponent<Animator>(ctrl);
  }
  // A ragdoll template: a body pushed over on its first frame, smoking and hidden later.
  Object& RagdollTemplate(const std::string& name) {
    Object& t = scene().Create(name);
    // The template stays inactive, so its push and its timers do not run on the original. Whoever
    // makes a copy has to activate it.
    t.SetActive(false);
    t.layer = kActorLayer;
    auto& body = t.AddComponent<Rigidbody>();
    body.mass = 50.f;
    // Gravity is off in the template and expected to be on in a running copy, which shows that the
    // copy's own start-up turned it on.
    body.useGravity = false;
    t.AddComponent<BoxCollider>(Vec3(0.5f, 1.8f, 0.3f), Vec3(0.f, 1.f, 0.f));
    auto& smoke = scene().Create("Smoke", &t).AddComponent<ParticleSystem>();
    t.AddComponent<AddForce>();
    auto& rm = t.AddComponent<RagdollManager>();
    rm.Ragdoll = Ref<Object>(&t);
    rm.Smoke = Ref<ParticleSystem>(&smoke);
    return t;
  }
  // What the projectile hit does before the respawner takes over.
  void KnockDown(Chaser& c, ChaserRespawner& r, Object& ragdoll) {
    Object& o = c.object();
    // The copy takes the chaser's position and rotation, so the ragdoll appears where the chaser
    // stood and faces the same way. It is switched on here because the template is inactive.
    scene().Instantiate(ragdoll, o.transform.position(), o.transform.rotation()).SetActive(true);
    o.SetActive(false);
    c.chasing = false;
    // This flag means "knocked down, counting". The respawner works from it and clears it on the
    // return, so it is set last, when the chaser is already off.
    r.EnemyOnOf = true;
  }
  template <class R>
  void WireRespawner(R& r, Chaser& c, Object& spawn) {
    r.SpawnPoint = Ref<Object>(&spawn);
    // Each call creates a fresh set of displays under the same five names. With two respawners in
    // a scene a lookup by name would be ambiguous, so such a test reads the display through the
    // respawner's own field.
    r.Gez = Ref<Animator>(&Display("Gez"));
    r.Gno = Ref<Animator>(&Display("Gno"));
    r.Gha = Ref<Animator>(&Display("Gha"));
    r.Gex = Ref<Animator>(&Display("Gex"));
    r.GNm = Ref<Animator>(&Display("GNm"));
    r.AI = c.ai;
  }
};

TEST_F(AroundChasersTest, KnockedDownVorlaReturnsAfterTheDifficultysCountdown) {
  struct Case {
    int difficulty;
    float returnsAfter;  // < 0: never
    const char* display;
    const char* state;
    bool ragdollGoneFirst;  // hidden by its own timer before the return
  } cases[] = {{5, 15.f, "GNm", "13", false},
               {3, 30.f, "Gex", "4", true},
               {0, 120.f, "Gez", "1", true},
               {4, -1.f, nullptr, nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // The test framework has already run SetUp once; calling it again gives each case a newly
    // set-up fixture instead of the leftovers of the case before.
    SetUp();
    SetDifficulty(c.difficulty);
    Vorla& v = AddChaser<Vorla>("Vorla", NavPos(5) + Vec3(0, 0, 5));
    v.detectionDistance = 1.f;
    Object& spawn = Point("SpawnVorla", NavPos(1) + Vec3(0, 0, 5));
    auto& r = scene().Create("EnemySpawner").AddComponent<EnemySpawner>();
    r.Vorla = Ref<Object>(&v.object());
    r.VorlaAI = Ref<game::Vorla>(&v);
    WireRespawner(r, v, spawn);
    Object& ragdoll = RagdollTemplate("ragdollvorla");
    Frames(2);
    // Cleared by hand so that finding it true after the return proves it was set again.
    v.walking = false;
    KnockDown(v, r, ragdoll);
    ASSERT_NE(scene().Find("ragdollvorla(Clone)"), nullptr);
    Frames(1);
    EXPECT_FALSE(v.ai->enabled());
    if (c.display) {
      EXPECT_EQ(scene().Find(c.display)->GetComponent<Animator>()->currentState(), c.state);
    }
    const float limit = c.returnsAfter < 0.f ? 200.f : c.returnsAfter;
    // Stops half a second before the return is due, and the 1 s further down steps across it. For
    // 15 s that means still down at about 14.5 s and back by about 15.5 s.
    Coarse(limit - 0.5f);
    EXPECT_FALSE(v.object().activeSelf());
    EXPECT_TRUE(r.EnemyOnOf);
    // A ragdoll hides itself roughly 25 to 27 s after it appears. It is therefore gone before a
    // return at 30 s or 120 s, but still lying there at 15 s, where the return itself has to
    // remove it.
    if (c.ragdollGoneFirst) {
      EXPECT_EQ(scene().Find("ragdollvorla(Clone)"), nullptr);
    }
    Coarse(1.f);
    if (c.returnsAfter < 0.f) {
      EXPECT_FALSE(v.object().activeSelf());
      EXPECT_TRUE(r.EnemyOnOf);
      // On this difficulty the timer goes on counting past 200 s without bringing the chaser back,
      // so the flag stays raised as well.
      EXPECT_GT(r.EnemyTimer, 200.f);
      continue;
    }
    EXPECT_TRUE(v.object().activeSelf());
    EXPECT_TRUE(v.enabled());
    EXPECT_TRUE(v.ai->enabled());
    EXPECT_TRUE(v.walking);
    EXPECT_FALSE(r.EnemyOnOf);
    // The timer must go back to zero, or the next knock-down would start with its countdown
    // already used up.
    EXPECT_FLOAT_EQ(r.EnemyTimer, 0.f);
    EXPECT_EQ(scene().Find("ragdollvorla(Clone)"), nullptr);
    // Back at the spawn point (16 m from where it fell), and already walking on from it.
    EXPECT_LT(glm::length(v.object().transform.position() - spawn.transform.position()), 2.f);
  }
}

TEST_F(AroundChasersTest, EachRespawnerShowsItsOwnCountdownStateAndFindsItsOwnRagdoll) {
  SetDifficulty(2);
  Tobrek& t = AddChaser<Tobrek>("Tobrek", NavPos(2) + Vec3(0, 0, 5));
  NOS& n = AddChaser<NOS>("NOS", NavPos(8) + Vec3(0, 0, 5));
  t.detectionDistance = n.detectionDistance = 1.f;
  Object& spawn = Point("Spawn", NavPos(5) + Vec3(0, 0, 8));
  auto& rt = scene().Create("TobrekRespawn").AddComponent<TobrekRespawn>();
  rt.Tobrek = Ref<Object>(&t.object());
  rt.TobrekAI = Ref<game::Tobrek>(&t);
  WireRespawner(rt, t, spawn);
  auto& rn = scene().Create("NosRespawn").AddComponent<NosRespawn>();
  rn.Nos = Ref<Object>(&n.object());
  rn.NOSai = Ref<game::NOS>(&n);
  WireRespawner(rn, n, spawn);
  Object& rtT = RagdollTemplate("ragdolltobrek");
  Object& rnT = RagdollTemplate("ragdollNos");
  Frames(2);
  KnockDown(t, rt, rtT);
  KnockDown(n, rn, rnT);
  Frames(1);
  // Both respawners run on the same difficulty and both use Gha, yet each plays its own state: "7"
  // for Tobrek and "11" for NOS.
  EXPECT_EQ(rt.Gha->currentState(), "7");
  EXPECT_EQ(rn.Gha->currentState(), "11");
  // Returning one leaves the other's ragdoll alone.
  rt.EnemyTimer = 61.f;
  // Stops the NOS countdown while Tobrek's has been moved past its end, so one return happens in
  // the next frames and the NOS ragdoll has to survive it.
  rn.EnemyOnOf = false;
  Frames(1);
  Seconds(0.2f);
  EXPECT_TRUE(t.object().activeSelf());
  EXPECT_EQ(scene().Find("ragdolltobrek(Clone)"), nullptr);
  EXPECT_NE(scene().Find("ragdollNos(Clone)"), nullptr);
}

TEST_F(AroundChasersTest, RagdollIsPushedAlongItsFacingStillsAfterASecondThenSmokesAndHides) {
  Object& tmpl = RagdollTemplate("ragdollvorla");
  // A yaw of 90 degrees turns the copy's forward from +z to +x, so a push along a fixed world axis
  // would fail the check on v.x or v.z.
  Object& copy = scene().Instantiate(tmpl, {0.f, 0.f, -5.f}, Euler(0.f, 90.f, 0.f));
  copy.SetActive(true);
  auto* body = copy.GetComponent<Rigidbody>();
  Frames(3);
  const Vec3 v = body->velocity();
  EXPECT_GT(v.x, 1.f);  // 100 N s on 50 kg along +x, the copy's forward
  EXPECT_NEAR(v.z, 0.f, 0.1f);
  EXPECT_TRUE(body->useGravity);
  // The push gives 100 / 50 = 2 m/s. Falling below 0.5 m/s just after the first second shows that
  // the body is brought to rest.
  Seconds(1.1f);
  EXPECT_LT(glm::length(body->velocity()), 0.5f);
  // About 25.2 s have now passed: smoke is playing and the body still shows. The next wait leads
  // to about 27.3 s, when it must be hidden.
  Seconds(24.f);
  // Looked up below the copy, so this is the copy's own smoke and not the template's.
  auto* smoke = copy.FindChild("Smoke")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_TRUE(copy.activeSelf());
  Seconds(2.1f);
  EXPECT_FALSE(copy.activeSelf());
}

TEST_F(AroundChasersTest, ChaserReplaysTheDoorOpeningAndTheCooldownHoldsTheColliderOff) {
  auto ctrl = std::make_shared<AnimatorController>("door");
  ctrl->AddState("Close", 1.f);
  ctrl->AddState("Open", 1.f);
  std::vector<EnemyOpenDoor*> doors;
  for (int i = 0; i < 11; ++i) {
    Object& d = scene().Create("Door" + std::to_string(i + 1));
    // Eleven doors, one for each Script slot of the cooldown, stand 2 m apart from x -15 to x 5.
    d.transform.localPosition = {-15.f + 2.f * i, 0.f, 15.f};
    d.AddComponent<Animator>(ctrl);
    auto& obstacle = d.AddComponent<NavMeshObstacle>();
    obstacle.size = {1.f, 2.f, 0.2f};
    auto& door = d.AddComponent<Door>();
    auto& e = d.AddComponent<EnemyOpenDoor>();
    e.DoorScript = Ref<Door>(&door);
    doors.push_back(&e);
  }
  Object& colObj = scene().Create("CooldownCol");
  auto& col = colObj.AddComponent<BoxCollider>(Vec3(1.f));
  auto& cd = scene().Create("DoorOpenCooldown").AddComponent<DoorOpenCooldown>();
  Ref<EnemyOpenDoor>* slots[] = {&cd.Script,  &cd.Script2,  &cd.Script3, &cd.Script4,
                                 &cd.Script5, &cd.Script6,  &cd.Script7, &cd.Script8,
                                 &cd.Script9, &cd.Script10, &cd.Script11};
  for (int i = 0; i < 11; ++i) *slots[i] = Ref<EnemyOpenDoor>(doors[i]);
  cd.Col = Ref<Collider>(&col);
  Object& activator = scene().Create("Activator");
  activator.tag = "DoorActivator";
  auto& act = activator.AddComponent<BoxCollider>(Vec3(0.5f));
  act.isTrigger = true;
  Object& stranger = scene().Create("Stranger");
  auto& other = stranger.AddComponent<BoxCollider>(Vec3(0.5f));
  Frames(1);
  // The fourth door sits in Script4, so the test also shows that the cooldown watches more than
  // its first slot.
  EnemyOpenDoor& e = *doors[3];
  EXPECT_FALSE(e.Nav->enabled());  // open for the agents only once a chaser opened it

  e.OnTriggerEnter(other);  // only "DoorActivator" opens
  EXPECT_FALSE(e.Open);
  e.OnTriggerEnter(act);
  // No frame has run since the call: the flag, the door and the obstacle change inside the
  // handler. The cooldown polls instead, which is why the collider is checked after one more
  // frame.
  EXPECT_TRUE(e.Open);
  EXPECT_TRUE(e.DoorScript->doorOpen);
  EXPECT_TRUE(e.Nav->enabled());
  Frames(1);
  EXPECT_FALSE(col.enabled());
  Seconds(0.5f);
  Animator& anim = *e.DoorScript->doorAnim;
  EXPECT_EQ(anim.currentState(), "Open");
  // More than 0.3 s into the clip, so the reading below 0.1 s after the second trigger can come
  // only from a restart.
  EXPECT_GT(anim.stateTime(), 0.3f);
  e.OnTriggerEnter(act);  // walking into an open door plays the opening again
  Frames(1);
  EXPECT_LT(anim.stateTime(), 0.1f);
  Seconds(1.2f);
  EXPECT_FALSE(e.Open);
  // About 1.7 s after the first opening and 1.2 s after the second the collider is still off; 2 s
  // later both are more than 3 s back and it is on again.
  EXPECT_FALSE(col.enabled());  // 3 s from the last frame a door reported an opening
  Seconds(2.f);
  EXPECT_TRUE(col.enabled());
  EXPECT_TRUE(e.DoorScript->doorOpen);  // the door itself stays open
}

TEST_F(AroundChasersTest, AChaserBodyWalkingIntoTheSensorUnderADoorOpensIt) {
  // As the house builds it: the sensor is a layer-8 trigger standing in the doorway, the
  // chaser's own kinematic capsule carries the "DoorActivator" tag.
  auto ctrl = std::make_shared<AnimatorController>("door");
  ctrl->AddState("Close", 1.f);
  ctrl->AddState("Open", 1.f);
  Object& hinge = scene().Create("Door1");
  hinge.transform.localPosition = {-10.f, 0.f, 5.f};
  hinge.AddComponent<Animator>(ctrl);
  auto& door = hinge.AddComponent<Door>();
  Object& sensor = scene().Create("Door1Sensor");
  sensor.layer = 8;
  sensor.transform.localPosition = hinge.transform.localPosition;
  sensor.AddComponent<BoxCollider>(Vec3(1.2f, 2.f, 1.6f)).isTrigger = true;
  auto& obstacle = sensor.AddComponent<NavMeshObstacle>();
  obstacle.size = Vec3(0.05f, 2.f, 0.05f);
  auto& e = sensor.AddComponent<EnemyOpenDoor>();
  e.DoorScript = Ref<Door>(&door);
  Vorla& v = AddChaser<Vorla>("Vorla", {-10.f, 0.f, -2.f});
  v.object().tag = "DoorActivator";
  v.object().layer = 8;
  v.object().AddComponent<CapsuleCollider>(0.3f, 2.f, Vec3(0.f, 1.f, 0.f));
  // With the chaser 7 m away nothing may open yet, which rules out a sensor that fires by itself.
  Frames(2);
  EXPECT_FALSE(e.Open);
  bool opened = false;
  for (int f = 0; f < 120 && !opened; ++f) {
    // Setting the position each frame overrides the agent's own walking. The path runs from z -2
    // to about 4.94, just short of the hinge at z 5, in steps of about 0.06 m, too short to jump
    // over the sensor.
    v.object().transform.setPosition({-10.f, 0.f, -2.f + 7.f * f / 120.f});
    Frames(1);
    opened = e.Open;
  }
  EXPECT_TRUE(opened);
  EXPECT_TRUE(door.doorOpen);
  EXPECT_TRUE(obstacle.enabled());
  EXPECT_EQ(door.doorAnim->currentState(), "Open");
}

TEST_F(AroundChasersTest, ChaseMusicFollowsHowManyChasersChase) {
  Object& holder = scene().Create("Chasers");
  holder.SetActive(false);  // only their flags are read
  auto& v = holder.AddComponent<Vorla>();
  auto& t = holder.AddComponent<Tobrek>();
  auto& n = holder.AddComponent<NOS>();
  Object& music = scene().Create("ChaseTheme");
  auto& theme = music.AddComponent<ChaseTheme>();
  theme.VorlaAI = Ref<Vorla>(&v);
  theme.TobrekAI = Ref<Tobrek>(&t);
  theme.NosAI = Ref<NOS>(&n);
  theme.ChaseThemes = Sound(music, "chase");
  theme.AmbSound = Sound(music, "amb");
  theme.AmbMus = Sound(music, "ambmus");
  theme.Outsidee = Sound(music, "outside");
  theme.Script = Ref<PITIO>(pitio);
  struct Case {
    const char* what;
    bool v, t, n;
    float start, after2s;
  } cases[] = {
      {"none", false, false, false, 0.7f, 0.3f},
      {"one jumps to 0.7 and holds", true, false, false, 0.f, 0.7f},
      {"two hold too", true, false, true, 0.f, 0.7f},
      {"all three climb", true, true, true, 0.f, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    v.chasing = c.v;
    t.chasing = c.t;
    n.chasing = c.n;
    // Each case sets its own starting volume, so the result does not depend on the case before.
    // Without a chase the volume falls by 0.2 per second: 0.7 becomes 0.3 after 2 s.
    theme.ChaseThemes->setVolume(c.start);
    Seconds(2.f);
    EXPECT_NEAR(theme.ChaseThemes->volume(), c.after2s, 0.02f);
  }
  v.chasing = t.chasing = n.chasing = false;
  theme.ChaseThemes->setVolume(0.7f);
  // At 0.2 per second a volume of 0.7 needs exactly 3.5 s to reach zero.
  Seconds(3.5f);
  EXPECT_NEAR(theme.ChaseThemes->volume(), 0.f, 0.01f);

  // Outside: the ambience fades in without a chase and is ducked to one frame's fade in one.
  pitio->Outside = true;
  for (auto* s : {&theme.AmbSound, &theme.AmbMus, &theme.Outsidee}) (*s)->setVolume(0.f);
  Seconds(1.f);
  EXPECT_NEAR(theme.Outsidee->volume(), 0.3f, 0.02f);
  EXPECT_NEAR(theme.AmbSound->volume(), 0.3f, 0.02f);
  EXPECT_NEAR(theme.AmbMus->volume(), 0.6f, 0.02f);
  v.chasing = true;
  Frames(1);
  // In a chase the volume is dropped and then gains one frame's fade: 0.3 / 60 = 0.005 here and
  // 0.6 / 60 = 0.01 for AmbMus, instead of the 0.3 and 0.6 reached before.
  EXPECT_NEAR(theme.Outsidee->volume(), 0.3f / 60.f, 1e-4f);
  EXPECT_NEAR(theme.AmbMus->volume(), 0.6f / 60.f, 1e-4f);
}

TEST_F(AroundChasersTest, InsideOutsideZonesDecideOnlyOnDayOne) {
  Object& out = scene().Create("Out");
  out.tag = "outsidetrigger";
  auto& outCol = out.AddComponent<BoxCollider>(Vec3(1.f));
  Object& in = scene().Create("In");
  in.tag = "insidetrigger";
  auto& inCol = in.AddComponent<BoxCollider>(Vec3(1.f));
  Frames(1);
  EXPECT_FALSE(pitio->Outside);
  EXPECT_FALSE(pitio->Inside);
  pitio->OnTriggerEnter(outCol);
  Frames(1);
  EXPECT_TRUE(pitio->Outside);
  EXPECT_FALSE(pitio->Inside);
  pitio->OnTriggerEnter(inCol);
  // Checked without running a frame: entering one zone sets its flag and clears the other in the
  // same call.
  EXPECT_FALSE(pitio->Outside);
  EXPECT_TRUE(pitio->Inside);

  // From day two on the tracker forces "inside" every frame, so a zone can change the flags just
  // until its next update.
  days->DaysCounter = 2.f;
  pitio->OnTriggerEnter(outCol);
  EXPECT_TRUE(pitio->Outside);  // for the rest of this frame at most
  Frames(1);
  EXPECT_FALSE(pitio->Outside);
  EXPECT_TRUE(pitio->Inside);
}

TEST_F(AroundChasersTest, ChasersSightRangeFollowsTheTracker) {
  Vorla& v = AddChaser<Vorla>("Vorla", NavPos(5) + Vec3(0, 0, 5));
  v.detectionDistance = 12.f;
  Frames(1);
  EXPECT_FLOAT_EQ(v.detectionDistance, 12.f);  // neither flag yet: the scene's value stays
  pitio->Outside = true;
  Frames(1);
  EXPECT_FLOAT_EQ(v.detectionDistance, 40.f);
  days->DaysCounter = 3.f;
  // Two frames are enough whichever updates first: the tracker has to switch to inside before the
  // chaser can read that and take 30.
  Frames(2);
  EXPECT_FLOAT_EQ(v.detectionDistance, 30.f);
}

TEST_F(AroundChasersTest, CosmicPlateFallsBackwardsOnAHitAndStaysUntagged) {
  Object& plate = scene().Create("Plate");
  plate.tag = "itempanel";
  plate.transform.localPosition = {0.f, 1.5f, -15.f};
  auto& body = plate.AddComponent<Rigidbody>();
  // Kinematic and without gravity, the plate hangs still until a hit releases it.
  body.isKinematic = true;
  body.useGravity = false;
  plate.AddComponent<BoxCollider>(Vec3(1.f, 1.f, 0.1f));
  auto& cp = plate.AddComponent<CosmicPlate>();
  cp.Plate = Ref<Object>(&plate);
  Object& bullet = scene().Create("Bullet");
  bullet.tag = "bullet";
  auto& bulletCol = bullet.AddComponent<SphereCollider>(0.1f);
  Object& blast = scene().Create("Blast");
  blast.tag = "CosmicExplosion";
  auto& blastCol = blast.AddComponent<SphereCollider>(1.f);
  Object& junk = scene().Create("Junk");
  auto& junkCol = junk.AddComponent<SphereCollider>(0.1f);
  Frames(1);
  // An untagged collider must leave the plate as it is, tag included.
  cp.OnTriggerEnter(junkCol);
  EXPECT_EQ(plate.tag, "itempanel");
  cp.OnTriggerEnter(bulletCol);
  EXPECT_FALSE(body.isKinematic);
  EXPECT_EQ(plate.tag, "Untagged");
  Frames(10);
  const float z1 = plate.transform.position().z;
  EXPECT_LT(z1, -15.f);         // pushed against its forward (+z)
  cp.OnTriggerEnter(blastCol);  // hit again by the blast: pushed again, still untagged
  Frames(10);
  EXPECT_LT(plate.transform.position().z, z1);
  EXPECT_EQ(plate.tag, "Untagged");
}

TEST_F(AroundChasersTest, CosmicExplosionIsGoneAfterItsLife) {
  Object& tmpl = scene().Create("CosmicExplosion");
  tmpl.SetActive(false);
  tmpl.AddComponent<CosmicExplosionDuration>().life = 0.5f;
  scene().Instantiate(tmpl).SetActive(true);
  // The clone's 0.5 s life lies between the two checks at 0.4 s and 0.6 s. The template is
  // inactive, and the search uses the "(Clone)" name so as not to mistake it for the copy.
  Seconds(0.4f);
  EXPECT_NE(scene().Find("CosmicExplosion(Clone)"), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(scene().Find("CosmicExplosion(Clone)"), nullptr);
}

}  // namespace
}  // namespace lh::test
