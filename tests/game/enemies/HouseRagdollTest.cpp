// A knocked-down chaser on the real house: a real blast over each chaser leaves its body,
// which falls the way the chaser faced and lies on the floor where it stood, then smokes
// 25 s after the knock-down and is hidden 2 s later.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/enemies/RagdollManager.hpp"
#include "game/player/CharacterControl.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HouseRagdollTest : public HouseGame {
 protected:
  // Height of the floor under a point: the first solid thing a ray from 0.3 m above it meets
  // on the way down (zones and chasers aside).
  float FloorUnder(Vec3 p) {
    for (const RaycastHit& hit : Physics::RaycastAll(scene(), p + Vec3(0.f, 0.3f, 0.f),
                                                     Vec3(0.f, -1.f, 0.f), 3.f, ~(1u << 8)))
      if (!hit.collider->isTrigger) return hit.point.y;
    ADD_FAILURE() << "no floor under " << p.x << " " << p.y << " " << p.z;
    return 0.f;
  }
};

TEST_F(HouseRagdollTest, ABlastedChaserFallsOnTheFloorWhereItStoodThenSmokesAndHidesOnTime) {
  // Normal: the chasers come back after 90 s, long after their bodies are gone.
  Load(House::Normal().Nos().NoGhost().SkipOpening());
  struct Down {
    const char* chaser;
    const char* copy;
    const char* headBone;  // its skeleton's head, an object
    Vec3 stood{0.f}, facing{0.f};
    Ragdoll* body = nullptr;
  } downs[] = {{"Vorla", "ragdollvorla(Clone)", "ragdollvorlaHead"},
               {"Tobrek", "ragdolltobrek(Clone)", "ragdolltobrekHead"},
               {"NOS", "ragdollNos(Clone)", "ragdollNosHead"}};
  for (Down& d : downs) {
    Object& chaser = Get(d.chaser);
    ASSERT_TRUE(chaser.activeSelf()) << d.chaser;
    d.stood = chaser.transform.position();
    d.facing = chaser.transform.forward();
    scene().Instantiate(Get("CosmicExplosion"), d.stood + Vec3(0.f, 1.f, 0.f),
                        Quat(1.f, 0.f, 0.f, 0.f));
    Run(0.1f);
    ASSERT_FALSE(chaser.activeSelf()) << d.chaser << " was not knocked down";
    Object* copy = scene().Find(d.copy);
    ASSERT_NE(copy, nullptr) << d.chaser;
    d.body = copy->GetComponent<Ragdoll>();
    ASSERT_NE(d.body, nullptr) << d.chaser;
  }
  Run(4.f);
  for (Down& d : downs) {
    SCOPED_TRACE(d.chaser);
    const Ragdoll& rd = *d.body;
    ASSERT_TRUE(rd.built());
    Vec3 centre(0.f);
    for (int i = 0; i < static_cast<int>(rd.bones.size()); ++i) {
      SCOPED_TRACE(rd.bones[i].name);
      for (Vec3 end : {rd.Head(i), rd.Tail(i)}) {
        ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
        const float floor = FloorUnder(end);
        EXPECT_GT(end.y, floor - 0.03f) << "sunk into the floor";
        EXPECT_LT(end.y, floor + 0.8f) << "not lying down";
      }
      centre += (rd.Head(i) + rd.Tail(i)) * 0.5f * rd.bones[i].mass;
    }
    centre /= rd.totalMass();
    const Vec3 moved = centre - d.stood;
    EXPECT_LT(glm::length(Vec3(moved.x, 0.f, moved.z)), 2.5f) << "not where it stood";
    EXPECT_GT(glm::dot(rd.Tail(rd.FindBone("Head")) - d.stood, d.facing), 0.5f)
        << "did not fall the way it faced";
    // The figure went down with its bodies: its skeleton's head lies on the head's body.
    const Object* bone = rd.object().FindChild(d.headBone);
    ASSERT_NE(bone, nullptr);
    EXPECT_LT(glm::distance(bone->transform.position(), rd.Head(rd.FindBone("Head"))), 0.15f);
  }
  // 25 s after the knock-down it smokes where the body lies; 2 s later it is gone.
  Run(25.f - 4.f - 0.3f - 0.15f);
  for (Down& d : downs) {
    SCOPED_TRACE(d.chaser);
    ASSERT_NE(scene().Find(d.copy), nullptr);
    EXPECT_LT(glm::length(d.body->velocity()), 0.02f) << "still moving";
    EXPECT_FALSE(d.body->object().GetComponent<RagdollManager>()->Smoke->isPlaying());
  }
  Run(0.5f);
  for (Down& d : downs) {
    SCOPED_TRACE(d.chaser);
    const ParticleSystem& smoke = *d.body->object().GetComponent<RagdollManager>()->Smoke;
    EXPECT_TRUE(smoke.isPlaying());
    const Ragdoll& rd = *d.body;
    const Vec3 chest = (rd.Head(1) + rd.Tail(1)) * 0.5f;
    EXPECT_LT(glm::distance(smoke.transform().position(), chest), 0.5f)
        << "the smoke is not where the body lies";
  }
  Run(2.f);
  for (Down& d : downs) {
    SCOPED_TRACE(d.chaser);
    EXPECT_EQ(scene().Find(d.copy), nullptr) << "not hidden";
    EXPECT_FALSE(d.body->built()) << "its bones are still in the world";
  }
}

TEST_F(HouseRagdollTest, AChaserShotMidStrideFallsFromThatStride) {
  Load(House::Normal().NoNos().NoGhost().SkipOpening());
  Get("Tobrek").SetActive(false);
  Object& vorla = Get("Vorla");
  // Walking its patrol: wait for a long step, one foot well ahead of the other.
  Object& footL = *vorla.FindChild("VorlaFootL");
  Object& footR = *vorla.FindChild("VorlaFootR");
  auto stride = [&] {
    const Vec3 apart = footL.transform.position() - footR.transform.position();
    return std::abs(glm::dot(apart, vorla.transform.forward()));
  };
  for (int i = 0; i < 600 && stride() < 0.3f; ++i) Frames(1);
  ASSERT_GE(stride(), 0.3f) << "never saw it take a long step";
  scene().Instantiate(Get("CosmicExplosion"), vorla.transform.position() + Vec3(0.f, 1.f, 0.f),
                      Quat(1.f, 0.f, 0.f, 0.f));
  for (int i = 0; i < 10 && vorla.activeSelf(); ++i) Frames(1);
  ASSERT_FALSE(vorla.activeSelf());
  const Ragdoll& rd = *scene().Find("ragdollvorla(Clone)")->GetComponent<Ragdoll>();
  // Every body starts on the chaser's bone it carries, the feet where the feet were.
  for (int i = 0; i < static_cast<int>(rd.bones.size()); ++i) {
    const std::string part = rd.bones[i].pivot.substr(std::string("ragdollvorla").size());
    const Object& bone = *vorla.FindChild("Vorla" + part);
    EXPECT_LT(glm::distance(rd.Head(i), bone.transform.position()), 0.02f) << part;
  }
  for (const char* side : {"L", "R"}) {
    const Vec3 foot = vorla.FindChild(std::string("VorlaFoot") + side)->transform.position();
    EXPECT_LT(glm::distance(rd.Tail(rd.FindBone(std::string("Shin") + side)), foot), 0.02f) << side;
  }
}

// A picture for a person to look at: Vorla shot in the hall, lying where it fell 4 s later,
// seen from 2.5 m. Run by hand under Xvfb with LH_RAGDOLL_SHOT=<file.png>.
TEST_F(HouseRagdollTest, ScreenshotOfAFallenBody) {
  const char* path = std::getenv("LH_RAGDOLL_SHOT");
  if (!path) GTEST_SKIP() << "set LH_RAGDOLL_SHOT to the png file to write";
  Load(House::Hard().NoNos().NoGhost().SkipOpening());
  Get("Tobrek").SetActive(false);
  Run(1.5);
  Object& vorla = Get("Vorla");
  const Vec3 there{-1.2f, 0.f, -6.f};
  vorla.GetComponent<NavMeshAgent>()->setEnabled(false);
  vorla.transform.setPosition(there);
  vorla.transform.setRotation(Euler(0.f, 90.f, 0.f));  // falls across the view
  Run(0.05f);
  scene().Instantiate(Get("CosmicExplosion"), there + Vec3(0.f, 1.f, 0.f),
                      Quat(1.f, 0.f, 0.f, 0.f));
  Run(4.f);
  const Ragdoll& rd = *scene().Find("ragdollvorla(Clone)")->GetComponent<Ragdoll>();
  const Vec3 body = (rd.Head(1) + rd.Tail(1)) * 0.5f;
  Object& player = Get("Player");
  auto* control = player.GetComponent<CharacterControl>();
  const Vec3 at = Vec3(body.x, 0.05f, body.z) + Vec3(0.f, 0.f, 2.5f);
  player.transform.setPosition(at);
  player.transform.setRotation(LookRotation(Vec3(0.f, 0.f, -1.f)));
  control->rotationX = 35.f;
  control->playerCamera->object().transform.localRotation = Euler(35.f, 0.f, 0.f);
  Run(0.05f);
  lh::test::ShootOneFrame(engine, path);
}

}  // namespace
}  // namespace lh::test
