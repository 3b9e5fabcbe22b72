// Loose props: noise for the chasers, falling when shot or bumped, hit sounds, the push on
// start, random placement and the restore volume under the world.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/Batorcane.hpp"
#include "game/interaction/ObjectFallSound.hpp"
#include "game/interaction/ObjectRandomSpawn1.hpp"
#include "game/interaction/PManager.hpp"
#include "game/interaction/PianoSound.hpp"
#include "game/interaction/Restore.hpp"
#include "game/interaction/rivNerTavla.hpp"
#include "game/interaction/rivObjects.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Holds three chasers, the noise marker and two slabs that differ in tag and place. Most tests
// call a prop's handler directly and then read the chasers' goitem flags, the marker, the sounds
// or the body.
class PropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "props", [](Scene&) {});
    engine.LoadScene(0);
    Scene& s = scene();
    // Held until SetUp returns, so the chasers are already disabled when it is released. Objects
    // made later in a test body are outside it.
    auto guard = s.DeferLifecycle();
    Object& enemies = s.Create("Enemies");
    vorla = &enemies.AddComponent<Vorla>();
    tobrek = &enemies.AddComponent<Tobrek>();
    nos = &enemies.AddComponent<NOS>();
    for (Component* c : {static_cast<Component*>(vorla), static_cast<Component*>(tobrek),
                         static_cast<Component*>(nos)})
      c->setEnabled(false);
    marker = &s.Create("ItemLastSeen");
    // Slabs are one unit thick, so a centre at -0.5 puts the top at height 0. The floor covers x
    // from -10 to 10 and the lawn x from 30 to 50.
    floor = &Slab("Floor", "other", {0.f, -0.5f, 0.f});
    lawn = &Slab("Lawn", "ground", {40.f, -0.5f, 0.f});
  }
  Scene& scene() { return *engine.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  Object& Slab(const std::string& name, const std::string& tag, Vec3 at) {
    Object& o = scene().Create(name);
    o.tag = tag;
    o.transform.localPosition = at;
    o.AddComponent<BoxCollider>(Vec3(20.f, 1.f, 20.f));
    return o;
  }
  AudioSource& Sound(Object& on) {
    AudioSource& a = on.AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
    a.playOnAwake = false;
    a.Stop();  // added after the scene woke: it may already have started
    return a;
  }
  // The box is 0.3 high, so a prop resting on a slab has its centre at 0.15. Pass kinematic for
  // things that must hang in place until something releases them.
  Object& Prop(const std::string& name, Vec3 at, bool kinematic = false) {
    Object& o = scene().Create(name);
    o.transform.localPosition = at;
    o.AddComponent<BoxCollider>(Vec3(0.3f));
    o.AddComponent<Rigidbody>().isKinematic = kinematic;
    return o;
  }
  // Placed well away from the props and given no collider, so it meets them just through the
  // handler calls a test makes. A test that needs a trigger contact adds the collider itself.
  Object& Tagged(const std::string& tag) {
    Object& o = scene().Create(tag + "Thing");
    o.tag = tag;
    o.transform.localPosition = {0.f, 50.f, 50.f};
    return o;
  }
  // Fills in the object and its collider and nothing more, so it suits handlers that look at what
  // was hit, not at the other details of the contact.
  Collision Hit(Object& other) {
    Collision c;
    c.object = &other;
    c.collider = other.GetComponent<Collider>();
    return c;
  }
  // Resets the three flags together, so that one found set afterwards comes from the latest event.
  void ClearNoise() { vorla->goitem = nos->goitem = tobrek->goitem = false; }

  Engine engine{9};
  Vorla* vorla = nullptr;
  Tobrek* tobrek = nullptr;
  NOS* nos = nullptr;
  Object* marker = nullptr;
  Object* floor = nullptr;
  Object* lawn = nullptr;
};

TEST_F(PropsTest, AFallingObjectCallsVorlaAndNosToWhereItLandsEveryTime) {
  Object& vase = Prop("Vase", {0.f, 2.f, 0.f});
  AudioSource& thud = Sound(vase);
  ObjectFallSound& fall = vase.AddComponent<ObjectFallSound>();
  fall.TouchSound = Ref<AudioSource>(&thud);
  fall.VorlaAI = Ref<Vorla>(vorla);
  fall.NOSAI = Ref<NOS>(nos);
  fall.LastSeen = Ref<Object>(marker);
  // Dropped by physics onto a floor.
  for (int i = 0; i < 120 && !vorla->goitem; ++i) Frames(1);
  // The loop above stops at the first noise or after 120 frames, two simulated seconds. A vase
  // that stays silent therefore fails here instead of hanging the test.
  EXPECT_TRUE(vorla->goitem && nos->goitem);
  EXPECT_FALSE(tobrek->goitem);  // deaf to noises
  EXPECT_TRUE(thud.isPlaying());
  EXPECT_LT(glm::distance(marker->transform.position(), vase.transform.position()), 0.5f);

  // Three more landings: each repeats everything; the marker ends at the last one.
  for (Vec3 at : {Vec3(1.f, 0.f, 1.f), Vec3(2.f, 0.f, -1.f), Vec3(-3.f, 0.f, 2.f)}) {
    // Without clearing the flags and stopping the sound, the first landing would satisfy the
    // checks for the later ones.
    ClearNoise();
    thud.Stop();
    vase.transform.setPosition(at);
    fall.OnCollisionEnter(Hit(*floor));
    EXPECT_TRUE(vorla->goitem && nos->goitem);
    EXPECT_TRUE(thud.isPlaying());
  }
  // Exact equality is possible because the positions are set by hand and no physics step runs
  // between the move and the handler call.
  EXPECT_EQ(marker->transform.position(), Vec3(-3.f, 0.f, 2.f));

  // The lawn makes no such noise.
  ClearNoise();
  thud.Stop();
  // Same handler and same vase as before; what differs is the surface, tagged "ground" where the
  // floor is tagged "other".
  fall.OnCollisionEnter(Hit(*lawn));
  EXPECT_FALSE(vorla->goitem || nos->goitem);
  EXPECT_FALSE(thud.isPlaying());
  EXPECT_EQ(marker->transform.position(), Vec3(-3.f, 0.f, 2.f));
}

// A prop standing on the floor where it was placed makes its resting contact as the scene
// starts: that is no fall. Knocked off and landing elsewhere, it is heard; put back on its
// place, its contact there is no fall either.
TEST_F(PropsTest, AnObjectRestingWhereItWasPlacedHasNotFallen) {
  Object& vase = Prop("Vase", {0.f, 0.15f, 0.f});  // its base on the floor's top
  AudioSource& thud = Sound(vase);
  ObjectFallSound& fall = vase.AddComponent<ObjectFallSound>();
  fall.TouchSound = Ref<AudioSource>(&thud);
  fall.VorlaAI = Ref<Vorla>(vorla);
  fall.NOSAI = Ref<NOS>(nos);
  fall.LastSeen = Ref<Object>(marker);
  // One simulated second, enough frames for the resting contact to be reported and, if it were
  // taken for a fall, to be heard.
  Frames(60);
  EXPECT_FALSE(vorla->goitem || nos->goitem);
  EXPECT_FALSE(thud.isPlaying());

  vase.transform.setPosition({2.f, 1.5f, 0.f});  // knocked up and away: it falls
  for (int i = 0; i < 120 && !vorla->goitem; ++i) Frames(1);
  EXPECT_TRUE(vorla->goitem && nos->goitem);
  // The vase was released at x 2, so a marker beyond 1.5 shows that it went to the landing and not
  // to the original place at x 0.
  EXPECT_GT(marker->transform.position().x, 1.5f);

  ClearNoise();
  vase.transform.setPosition({0.f, 0.15f, 0.f});  // back on its place
  // The resting place has to be remembered from the start, not replaced by the last landing, for
  // this contact to stay silent. Calling the handler without a frame keeps the vase exactly on
  // that place.
  fall.OnCollisionEnter(Hit(*floor));
  EXPECT_FALSE(vorla->goitem || nos->goitem);
}

TEST_F(PropsTest, ThePianoCallsBothListeningChasersToThePiano) {
  Object& piano = scene().Create("Piano");
  piano.transform.localPosition = {5.f, 0.f, -7.f};
  PianoSound& p = piano.AddComponent<PianoSound>();
  p.Piano = Ref<Object>(&piano);
  p.LastSeen = Ref<Object>(marker);
  p.VorlaAI = Ref<Vorla>(vorla);
  p.NosferatuAI = Ref<NOS>(nos);
  // A chaser that is already called must not keep the marker from moving to the new noise.
  vorla->goitem = true;  // already on its way somewhere else
  // The marker starts away from the piano, so the equality at the end can hold only if the call
  // moved it.
  marker->transform.setPosition({1.f, 1.f, 1.f});
  p.VorlaComeToPiano();
  EXPECT_TRUE(vorla->goitem && nos->goitem);
  EXPECT_FALSE(tobrek->goitem);
  EXPECT_EQ(marker->transform.position(), piano.transform.position());
}

TEST_F(PropsTest, PicturesFallOnlyForBulletsAndTheBlast) {
  struct Case {
    const char* tag;
    bool falls;
  } cases[] = {{"bullet", true}, {"CosmicExplosion", true}, {"Player", false}, {"other", false}};
  for (const Case& c : cases) {
    // Four tags by two kinds of contact make eight cases, so both handlers must apply the same
    // rule.
    for (bool trigger : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.tag << (trigger ? " trigger" : " collision"));
      // A new kinematic picture for each case, since one that has been released would stay
      // released and spoil the next check. No frames run, so the pictures sharing this position do
      // not disturb each other.
      Object& pic = Prop("Picture", {0.f, 3.f, 5.f}, true);
      rivNerTavla& r = pic.AddComponent<rivNerTavla>();
      r.sOUND = Ref<AudioSource>(&Sound(pic));
      Object& other = Tagged(c.tag);
      Collider& col = other.AddComponent<BoxCollider>(Vec3(0.1f));
      if (trigger)
        r.OnTriggerEnter(col);
      else
        r.OnCollisionEnter(Hit(other));
      // Falling means that the body is no longer kinematic; gravity itself is not simulated here.
      EXPECT_EQ(!pic.GetComponent<Rigidbody>()->isKinematic, c.falls);
      EXPECT_EQ(r.sOUND->isPlaying(), c.falls);
    }
  }
}

TEST_F(PropsTest, BumpedPropsFallForThePlayerAndSoundOnEveryTouch) {
  Object& lamp = Prop("Lamp", {0.f, 1.f, 3.f}, true);
  rivObjects& r = lamp.AddComponent<rivObjects>();
  r.Sound = Ref<AudioSource>(&Sound(lamp));
  Object& ghost = Tagged("quil");
  // A touch by another tag comes first, while the lamp is still fixed, so a wrong release would
  // show.
  r.OnCollisionEnter(Hit(ghost));
  EXPECT_TRUE(lamp.GetComponent<Rigidbody>()->isKinematic);
  EXPECT_FALSE(r.Sound->isPlaying());
  Object& player = Tagged("Player");
  Collider& body = player.AddComponent<BoxCollider>(Vec3(0.5f));
  r.OnTriggerEnter(body);
  EXPECT_FALSE(lamp.GetComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(r.Sound->isPlaying());
  // The lamp is already loose at this point. Stopping the sound first proves that the second touch
  // plays it again, and that touch arrives as a collision where the first was a trigger.
  r.Sound->Stop();
  r.OnCollisionEnter(Hit(player));
  EXPECT_TRUE(r.Sound->isPlaying());
}

TEST_F(PropsTest, HitSoundsBySurfaceAndBulletMisses) {
  Object& bat = scene().Create("Bat");
  Batorcane& b = bat.AddComponent<Batorcane>();
  AudioSource& boards = Sound(scene().Create("Boards"));
  AudioSource& grass = Sound(scene().Create("Grass"));
  b.HitSoundfloor = Ref<AudioSource>(&boards);
  b.HitSoundgrass = Ref<AudioSource>(&grass);
  b.OnCollisionEnter(Hit(Tagged("Untagged")));
  EXPECT_FALSE(boards.isPlaying() || grass.isPlaying());
  // The lawn has to come before the floor. Nothing stops the sounds in between, so after a floor
  // hit the boards could still be playing and the check that they are silent would fail.
  b.OnCollisionEnter(Hit(*lawn));
  EXPECT_TRUE(grass.isPlaying());
  EXPECT_FALSE(boards.isPlaying());
  b.OnCollisionEnter(Hit(*floor));
  EXPECT_TRUE(boards.isPlaying());

  Object& target = scene().Create("Target");
  PManager& pm = target.AddComponent<PManager>();
  AudioSource& fail = Sound(target);
  Object& bulletFlag = scene().Create("BulletIcon");
  pm.Failed = Ref<AudioSource>(&fail);
  pm.Bullet = Ref<Object>(&bulletFlag);
  Object& shot = Tagged("bullet");
  // Two conditions are tried apart and then together: a bullet with the icon inactive, the icon
  // active with another tag, and finally a bullet with the icon active. The last alone may sound.
  bulletFlag.SetActive(false);
  pm.OnCollisionEnter(Hit(shot));
  EXPECT_FALSE(fail.isPlaying());
  bulletFlag.SetActive(true);
  pm.OnCollisionEnter(Hit(Tagged("Player")));
  EXPECT_FALSE(fail.isPlaying());
  pm.OnCollisionEnter(Hit(shot));
  EXPECT_TRUE(fail.isPlaying());
}

TEST_F(PropsTest, APushPropFliesAwayFromThePlayerOnlyTheFirstTimeItIsEnabled) {
  // The test neither tags this object nor assigns it to the component, so the later check on
  // push.player shows that the component found it by itself.
  Object& player = scene().Create("Player");
  player.transform.localPosition = {0.f, 0.f, 0.f};
  Object& box = Prop("Box", {0.f, 0.5f, 2.f});
  // Without gravity, any velocity the box has comes from the push, and it also stays clear of the
  // floor.
  box.GetComponent<Rigidbody>()->useGravity = false;
  AddforceItems& push = box.AddComponent<AddforceItems>();
  // Disabled before a frame runs, so the two frames that follow must leave the box at rest.
  push.setEnabled(false);
  Frames(2);
  EXPECT_EQ(box.GetComponent<Rigidbody>()->velocity(), Vec3(0.f));
  push.setEnabled(true);
  Frames(2);
  const Vec3 v = box.GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.z, 1.f);  // away from the player, along +z
  // The box lies straight ahead of the player, so the direction between them has no x part. It
  // does have a height part of 0.5, which is not checked.
  EXPECT_NEAR(v.x, 0.f, 1e-3f);
  EXPECT_EQ(push.player.get(), &player);
  push.setEnabled(false);
  // The speed from the first push has to be cleared, or it would look like a second one after the
  // component is enabled again.
  box.GetComponent<Rigidbody>()->Stop();
  Frames(1);
  push.setEnabled(true);
  Frames(2);
  EXPECT_NEAR(glm::length(box.GetComponent<Rigidbody>()->velocity()), 0.f, 1e-3f);
}

TEST_F(PropsTest, RandomPlacementUsesOneOfTheSpawnPoints) {
  auto place = [&](int points) {
    Object& thing = scene().Create("Thing");
    // No spawn point lies here, so a thing still at this position was not moved. That is what the
    // case with zero points expects.
    thing.transform.localPosition = {-9.f, -9.f, -9.f};
    Object& holder = scene().Create("Spawner");
    ObjectRandomSpawn1& r = holder.AddComponent<ObjectRandomSpawn1>();
    r.oB = Ref<Object>(&thing);
    for (int i = 0; i < points; ++i) {
      Object& p = scene().Create("Point");
      p.transform.localPosition = {float(i), 0.f, 0.f};
      // The points are added after the component, so it must not choose before the frame below
      // runs.
      r.spawnPoints.push_back(Ref<Object>(&p));
    }
    Frames(1);
    return thing.transform.position();
  };
  EXPECT_EQ(place(0), Vec3(-9.f));
  EXPECT_EQ(place(1), Vec3(0.f));
  std::set<int> seen;
  // With an even choice among three points, the chance that 40 draws miss one of them is about 3 *
  // (2/3)^40, less than one in a million.
  for (int n = 0; n < 40; ++n) {
    const Vec3 at = place(3);
    EXPECT_TRUE(at.x == 0.f || at.x == 1.f || at.x == 2.f);
    seen.insert(int(at.x));
  }
  EXPECT_EQ(seen.size(), 3u);  // every point gets used
}

TEST_F(PropsTest, WhatFallsOutOfTheWorldComesBackWithEveryHandItem) {
  Object& pit = scene().Create("RestoreVolume");
  pit.transform.localPosition = {0.f, -20.f, 0.f};
  // The volume spans heights -22 to -18 and reaches 100 units to each side, so it lies under both
  // slabs and under the chair at x 70.
  pit.AddComponent<BoxCollider>(Vec3(200.f, 4.f, 200.f)).isTrigger = true;
  Restore& r = pit.AddComponent<Restore>();
  Object& spawn = scene().Create("RespawnPoint");
  spawn.transform.localPosition = {3.f, 2.f, -4.f};
  r.respawnPoint = Ref<Object>(&spawn);
  // Pointers to the fields, so that the loop can wire each of the ten. The order matters below,
  // where index 4 is the gun.
  Ref<Object>* items[] = {&r.padlock, &r.chain,  &r.battery, &r.teddy,     &r.gun,
                          &r.lever,   &r.hammer, &r.oldkey,  &r.secretkey, &r.screwdriver};
  std::vector<Object*> objs;
  for (Ref<Object>* it : items) {
    Object& o = scene().Create("Item");
    // Items get different places and no body, so they reach the spawn point only by being moved
    // there.
    o.transform.localPosition = {float(objs.size()), 1.f, 9.f};
    objs.push_back(&o);
    *it = Ref<Object>(&o);
  }
  // Destroyed after wiring, so the field still refers to an object that is gone while the other
  // nine must be restored.
  scene().Destroy(*objs[4]);  // a gone item is skipped
  // A prop falls off the edge of the lawn.
  Object& chair = Prop("Chair", {70.f, 1.f, 0.f});
  bool back = false;
  for (int i = 0; i < 400 && !back; ++i) {
    Frames(1);
    // The loop has to stop at once: the chair is still a falling body and would soon leave the
    // spawn point at height 2 for the floor. The tolerance of 0.5 covers what it moves within the
    // frame.
    back = glm::distance(chair.transform.position(), spawn.transform.position()) < 0.5f;
  }
  EXPECT_LT(glm::distance(chair.transform.position(), spawn.transform.position()), 0.5f);
  for (size_t i = 0; i < objs.size(); ++i)
    if (i != 4) {
      // Items have no body to carry them on, so unlike the chair they must match the spawn point
      // exactly. Index 4 is left out because that object was destroyed and its pointer must not be
      // used.
      EXPECT_EQ(objs[i]->transform.position(), spawn.transform.position()) << i;
    }
}

}  // namespace
}  // namespace lh::test
