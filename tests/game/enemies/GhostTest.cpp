// The ghost: approaches while unwatched, holds the gaze, drains health, is sent back when
// the player looks away or hides in a crouch zone or shoots it, and kills at zero health.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Skeleton.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/enemies/Lookat.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/QuillethCamDuration.hpp"
#include "game/enemies/QuillethRaycast.hpp"
#include "game/player/CameraFollow.hpp"
#include "tests/game/enemies/EnemyFixture.hpp"

namespace lh::test {
namespace {

// Puts a complete ghost on top of the level that EnemyFixture builds. The tests then steer it with
// two things only: which way the player faces and how much time passes. The player stands at z -2
// and the return point at z 14 on the same x, so yaw 0 looks straight at a ghost coming from there
// and yaw 180 turns his back on it.
class GhostTest : public EnemyFixture {
 protected:
  static constexpr Vec3 kReturn{-10.f, 0.f, 14.f};  // clear of the wall

  void SetUp() override {
    // The base set-up has to run first: player, control, crouch and days are all used below.
    EnemyFixture::SetUp();
    PlacePlayer({-10.f, 0.f, -2.f});
    Face(180.f);  // looking away (the camera looks along the player's +z)
    // A child of the player, so turning him with Face turns both the camera and the sight
    // component on it.
    Object& camObj = scene().Create("PlayerCam", player);
    camObj.transform.localPosition = {0.f, 1.6f, 0.f};
    cam = &camObj.AddComponent<Camera>();
    sight = &camObj.AddComponent<QuillethRaycast>();

    ghostObj = &scene().Create("Quilleth");
    ghostObj->layer = kActorLayer;
    // Well away from the return point, so the first test can tell that the ghost was really moved
    // there.
    ghostObj->transform.localPosition = {6.f, 0.f, 6.f};
    auto& agent = ghostObj->AddComponent<NavMeshAgent>();
    // High against the walking speed of 2 m/s, which it reaches in 0.04 s, so distance walked is
    // close to speed times time.
    agent.acceleration = 50.f;
    Object& body = scene().Create("QuillethBody", ghostObj);
    // Tag and collider sit on this child while the agent and QuillethAI sit on the parent; the
    // sight component is pointed at the child.
    body.tag = "quil";
    body.layer = kActorLayer;
    body.transform.localPosition = {0.f, 1.f, 0.f};
    body.transform.localScale = {0.8f, 1.f, 0.8f};
    // Its visible skin: a box of 0.8 x 2 x 0.8 m round the body, on one bone.
    auto bone = std::make_shared<Skeleton>();
    bone->AddBone("QuillethRoot", -1, {});
    auto skin = std::make_shared<SkinnedMesh>();
    for (float x : {-0.5f, 0.5f})
      for (float y : {-1.f, 1.f})
        for (float z : {-0.5f, 0.5f}) skin->vertices.push_back({.position = {x, y, z}});
    skin->Finish(1);
    auto& mesh = body.AddComponent<SkinnedMeshRenderer>(skin, bone);
    body.AddComponent<CapsuleCollider>(0.4f, 2.f);
    sight->playerObj = Ref<Object>(&body);
    sight->detectionDistance = 60.f;

    look = &player->AddComponent<Lookat>();
    look->cam = Ref<Object>(ghostObj);
    look->damping = 4.f;
    // Off to begin with, so finding it enabled later shows that the gaze switched it on.
    look->setEnabled(false);

    ghost = &ghostObj->AddComponent<QuillethAI>();
    QuillethAI& g = *ghost;
    g.ai = Ref<NavMeshAgent>(&agent);
    g.quillethMesh = Ref<SkinnedMeshRenderer>(&mesh);
    g.m_speed = 2.f;
    // The tests' waits depend on these rates. The static climbs to its 0.9 cap in 0.45 s and fades
    // in 0.9 s, inside the one second waited; health falls 20 a second and comes back at 10.
    g.staticIncreaseRate = 2.f;
    g.staticDecreaseRate = 1.f;
    g.soundIncreaseRate = 2.f;
    g.soundDecreaseRate = 1.f;
    g.healthIncreaseRate = 10.f;
    g.healthDecreaseRate = 20.f;
    g.player = Ref<Object>(player);
    g.quillethMainTransform = Ref<Object>(ghostObj);
    g.jumpscareCam = Ref<Object>(&scene().Create("GhostJumpscareCam"));
    g.jumpscareCam->SetActive(false);
    g.teleportDestinations = Ref<Object>(&Point("GhostDest", {-10.f, 0.f, 10.f}));
    g.teleportDestinations2 = Ref<Object>(&Point("GhostReturn", kReturn));
    g.raycastScript = Ref<QuillethRaycast>(sight);
    Object& overlay = scene().Create("Static");
    overlay.AddComponent<RectTransform>();
    g.staticscreen = Ref<Image>(&overlay.AddComponent<Image>());
    overlay.SetActive(false);
    // Only the colour is kept from here: the watched test finds red still 0.8 but alpha replaced
    // by the static amount, 0.9.
    g.staticOpacity = {0.8f, 0.8f, 0.8f, 1.f};
    g.staticSound = Sound(*ghostObj, "static");
    g.jumpscareSound = Sound(*ghostObj, "jumpscare");
    g.playerCam = Ref<Camera>(cam);
    g.PlayerLook = Ref<Lookat>(look);
    g.PlayerScript = Ref<CharacterControl>(control);
    Object& rig = scene().Create("JSRig");
    auto& rb = rig.AddComponent<Rigidbody>();
    // The rig, its camera and its collider start in the opposite state to the one the kill must
    // leave them in.
    rb.isKinematic = true;
    rb.useGravity = false;
    g.JSRig = Ref<Rigidbody>(&rb);
    auto& jsCam = scene().Create("JSCam").AddComponent<Camera>();
    jsCam.setEnabled(false);
    g.JSCam = Ref<Camera>(&jsCam);
    auto& follow = scene().Create("CamFollow").AddComponent<CameraFollow>();
    follow.follow_target = Ref<Object>(player);
    g.Pos = Ref<CameraFollow>(&follow);
    auto& camCol = rig.AddComponent<SphereCollider>(0.2f);
    camCol.setEnabled(false);
    g.CamCol = Ref<Collider>(&camCol);
    auto shake = std::make_shared<AnimatorController>("shake");
    shake->AddState("still");
    shake->AddBool("Shake");
    g.Shake = Ref<Animator>(&scene().Create("Shake").AddComponent<Animator>(shake));
    // Pairs the five zones by index, so crouch[2] in a test is CrouchBlocker3.
    Ref<CrouchBlock>* zones[] = {&g.CrouchBlocker1, &g.CrouchBlocker2, &g.CrouchBlocker3,
                                 &g.CrouchBlocker4, &g.CrouchBlocker5};
    for (int i = 0; i < 5; ++i) *zones[i] = Ref<CrouchBlock>(crouch[i]);
    days->switchOff.push_back(ghost);
    days->switchOff.push_back(sight);
  }

  // Sets the yaw outright, whatever it was: 0 looks along +z, 90 along +x, 180 along -z.
  void Face(float yaw) { player->transform.setRotation(Euler(0.f, yaw, 0.f)); }
  Vec3 GhostPos() const { return ghostObj->transform.position(); }
  float GhostToPlayer() const { return glm::length(GhostPos() - player->transform.position()); }

  Camera* cam = nullptr;
  QuillethRaycast* sight = nullptr;
  Lookat* look = nullptr;
  Object* ghostObj = nullptr;
  QuillethAI* ghost = nullptr;
};

TEST_F(GhostTest, UnwatchedItStartsFromTheReturnPointAndWalksToThePlayer) {
  Frames(1);
  EXPECT_LT(glm::length(GhostPos() - kReturn), 0.3f);  // the first unwatched frame sends it back
  EXPECT_EQ(ghost->token3, 1);
  Seconds(3.f);
  // Three seconds at 2 m/s cover about 6 of the 16 m; asking for 4 leaves room for starting up.
  EXPECT_LT(GhostToPlayer(), 16.f - 4.f);
  EXPECT_FLOAT_EQ(ghost->playerHealth, 100.f);
  EXPECT_FLOAT_EQ(ghost->ai->speed, 2.f);
  EXPECT_EQ(ghost->token4, 0);
  EXPECT_FALSE(look->enabled());
}

TEST_F(GhostTest, WatchedItStandsDrainsHealthAndFillsTheScreenUntilThePlayerLooksAway) {
  // Lets it walk some 4 m off the return point, so being sent back later is a visible jump.
  Seconds(2.f);
  Face(0.f);
  Frames(2);
  ASSERT_EQ(ghost->token4, 1);
  EXPECT_TRUE(ghost->DontGoAway);
  EXPECT_TRUE(ghost->jumpscareSound->isPlaying());
  EXPECT_TRUE(look->enabled());
  EXPECT_FLOAT_EQ(control->lookXLimit, 0.f);
  EXPECT_TRUE(ghost->Shake->GetBool("Shake"));
  const Vec3 held = GhostPos();
  const float h0 = ghost->playerHealth;
  Seconds(1.f);
  EXPECT_LT(glm::length(GhostPos() - held), 0.05f);
  // The tolerance of 0.5 covers one frame of drain, 20 / 60 = 0.33.
  EXPECT_NEAR(h0 - ghost->playerHealth, 20.f, 0.5f);
  EXPECT_FLOAT_EQ(ghost->staticAmount, 0.9f);  // 2 per second, capped
  EXPECT_FLOAT_EQ(ghost->staticVolume, 1.f);
  EXPECT_FLOAT_EQ(ghost->staticSound->volume(), 1.f);
  EXPECT_TRUE(ghost->staticscreen->object().activeSelf());
  EXPECT_FLOAT_EQ(ghost->staticscreen->color.w, 0.9f);
  EXPECT_FLOAT_EQ(ghost->staticscreen->color.x, 0.8f);

  Face(180.f);  // one frame of looking away ends the gaze
  Frames(1);
  EXPECT_LT(glm::length(GhostPos() - kReturn), 0.3f);
  EXPECT_FALSE(ghost->DontGoAway);
  EXPECT_FALSE(look->enabled());
  // Looking away restores 80, whereas the bullet and the kill leave 75.
  EXPECT_FLOAT_EQ(control->lookXLimit, 80.f);
  EXPECT_FALSE(ghost->Shake->GetBool("Shake"));
  const float h1 = ghost->playerHealth;
  Seconds(1.f);
  EXPECT_NEAR(ghost->playerHealth - h1, 10.f, 0.5f);
  EXPECT_NEAR(ghost->staticAmount, 0.f, 1e-4f);
  // Health is near 90 here and needs about one second more; the rest of the wait tests the upper
  // limit.
  Seconds(5.f);
  EXPECT_FLOAT_EQ(ghost->playerHealth, 100.f);  // never above
}

TEST_F(GhostTest, AWallBeforeTheGazeLetsItWalkOnButAfterItOnlyStopsTheDrain) {
  // Player west of the wall looking east; the ghost comes from behind the wall.
  ghost->teleportDestinations2->transform.setPosition({4.f, 0.f, 7.f});
  PlacePlayer({-4.f, 0.f, 7.f});
  Face(90.f);
  Frames(1);
  const Vec3 start = GhostPos();
  // True even with the wall between them, so being in view is not enough to hold it. Without this
  // check the walk below would prove nothing.
  ASSERT_TRUE(ghost->InView());
  Seconds(0.5f);
  EXPECT_GT(glm::length(GhostPos() - start), 0.3f);  // in view but not seen: not held
  EXPECT_FLOAT_EQ(ghost->playerHealth, 100.f);
  EXPECT_EQ(ghost->token4, 0);

  // A gaze begun in the open ...
  Object& screen = scene().Create("Screen");
  screen.transform.localPosition = {-4.f, 1.5f, 12.f};
  screen.AddComponent<BoxCollider>(Vec3(3.f, 3.f, 0.2f));
  screen.SetActive(false);
  ghost->teleportDestinations2->transform.setPosition({-4.f, 0.f, 16.f});
  Face(0.f);
  // Moving the return point does not move the ghost, so the routine is started by hand to bring it
  // there, 9 m in front of him.
  ghost->StartRoutine("resetQuilleth");
  Frames(3);
  ASSERT_EQ(ghost->token4, 1);
  // ... holds it behind a wall: standing still, no drain, no recovery.
  screen.SetActive(true);
  // Lets the blocked sight take effect before health is sampled, since the comparison below is
  // exact.
  Frames(3);
  const float h = ghost->playerHealth;
  const Vec3 held = GhostPos();
  Seconds(1.f);
  EXPECT_TRUE(ghost->DontGoAway);
  EXPECT_FLOAT_EQ(ghost->playerHealth, h);
  EXPECT_LT(glm::length(GhostPos() - held), 0.05f);
}

TEST_F(GhostTest, ZeroHealthKillsOnceAndHandsTheDayOver) {
  // 100 health at 60 a second lasts 1.67 s: still alive after the 1.6 s below, dead within the
  // next 0.3 s.
  ghost->healthDecreaseRate = 60.f;
  // The jump-scare camera takes over from the player's camera once it comes on.
  auto& takeover = ghost->jumpscareCam->AddComponent<QuillethCamDuration>();
  takeover.Cam = ghost->jumpscareCam;
  takeover.MainCam = Ref<Object>(&cam->object());
  Seconds(1.f);
  Face(0.f);
  Seconds(1.6f);
  EXPECT_EQ(days->starts, 0);
  EXPECT_TRUE(cam->object().activeSelf());  // nothing switched while its camera is off
  Seconds(0.3f);
  EXPECT_EQ(days->starts, 1);
  EXPECT_LE(ghost->playerHealth, 0.f);
  EXPECT_TRUE(ghost->jumpscareCam->activeSelf());
  EXPECT_FALSE(ghost->JSRig->isKinematic);
  EXPECT_TRUE(ghost->JSCam->enabled());
  EXPECT_TRUE(ghost->CamCol->enabled());
  EXPECT_FALSE(ghost->Pos->enabled());
  EXPECT_FALSE(look->enabled());
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);
  EXPECT_FALSE(sight->detected);
  EXPECT_FALSE(ghost->enabled());
  Frames(1);
  EXPECT_FALSE(cam->object().activeSelf());
  Seconds(2.f);
  // Still one: two further seconds at zero health do not start the day again.
  EXPECT_EQ(days->starts, 1);
  // Its duration is looked at once only, so the jump-scare camera stays until the day start.
  EXPECT_TRUE(ghost->jumpscareCam->activeSelf());
  EXPECT_FALSE(cam->object().activeSelf());
}

TEST_F(GhostTest, ACrouchZoneSendsItBackEveryFrame) {
  Seconds(3.f);
  ASSERT_GT(glm::length(GhostPos() - kReturn), 2.f);
  crouch[2]->Inhole = true;
  // The zone stays occupied throughout. Sent back only once, the ghost would walk 0.3 m in about 9
  // frames, so 30 frames show it happens repeatedly.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    ASSERT_LT(glm::length(GhostPos() - kReturn), 0.3f) << "frame " << i;
  }
}

TEST_F(GhostTest, ABulletOrTheBlastSendsItBack) {
  Object& bullet = scene().Create("Bullet");
  bullet.tag = "bullet";
  auto& bc = bullet.AddComponent<SphereCollider>(0.1f);
  Object& other = scene().Create("Thing");
  auto& oc = other.AddComponent<SphereCollider>(0.1f);
  Seconds(2.f);
  Face(0.f);
  Frames(2);
  ASSERT_EQ(ghost->token4, 1);
  // The untagged collider goes first as the control: it must leave the ghost where it stands.
  ghost->OnTriggerEnter(oc);
  EXPECT_GT(glm::length(GhostPos() - kReturn), 2.f);
  const float h = ghost->playerHealth;
  // No frame runs after this call, so everything checked below happens inside it, including the 10
  // / 60 = 0.167 of health.
  ghost->OnTriggerEnter(bc);
  EXPECT_LT(glm::length(GhostPos() - kReturn), 0.3f);
  EXPECT_FALSE(sight->detected);
  EXPECT_FALSE(look->enabled());
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);
  EXPECT_FALSE(ghost->Shake->GetBool("Shake"));
  EXPECT_NEAR(ghost->playerHealth - h, 10.f / 60.f, 1e-3f);  // one frame of recovery
}

}  // namespace
}  // namespace lh::test
