// The cosmic explosion on the real house: a real blast (the template's copy, "(Clone)" in its
// name) left where it overlaps the player, a chaser or the ghost, met through the physics
// world. It captures the player, whose tumbling blast camera is put back at the next day
// start; it knocks a chaser down as a shot does; it sends the ghost back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/flow/DaysManager.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HouseBlastTest : public HouseGame {
 protected:
  // A blast as a shot leaves it: a copy of the template, at a point.
  Object& Blast(Vec3 at) {
    Object& b = scene().Instantiate(Get("CosmicExplosion"), at, Quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(b.name, "CosmicExplosion(Clone)");
    return b;
  }
};

TEST_F(HouseBlastTest, ABlastOverThePlayerCapturesHimAndTheDayStartPutsItsCameraBack) {
  // Practice: nobody else catches him.
  Load(House::Practice().Nos().NoGhost().SkipOpening().ParkChasers());
  Object& player = Get("Player");
  DaysManager& days = *scene().FindComponent<DaysManager>();
  ASSERT_EQ(days.DaysCounter, 1.f);
  Object& cam = *days.JumpscareCam5;
  Rigidbody& rig = *days.Jumpscare5Rig;
  // Half a metre in front of him at chest height, as a shot at his feet leaves it.
  Blast(player.transform.position() + player.transform.forward() * 0.5f + Vec3(0.f, 1.f, 0.f));
  Run(0.1f);
  EXPECT_EQ(days.DaysCounter, 2.f) << "the blast did not capture him";
  EXPECT_EQ(player.tag, "Untagged");
  EXPECT_TRUE(cam.activeInHierarchy());
  EXPECT_FALSE(rig.isKinematic);
  Run(1.f);
  // The next day starts with the blast camera off and held still again.
  Run(10.f);
  EXPECT_TRUE(player.activeSelf());
  EXPECT_EQ(player.tag, "Player");
  EXPECT_FALSE(cam.activeSelf());
  EXPECT_TRUE(rig.isKinematic);
  const Vec3 off = cam.transform.position() - days.JsTrans5->transform.position();
  EXPECT_LT(glm::length(off), 0.05f) << "the blast camera was left where it fell";
}

TEST_F(HouseBlastTest, ABlastOverAChaserKnocksItDownAsAShotDoes) {
  struct Case {
    const char* chaser;
    const char* ragdoll;
  } cases[] = {{"Vorla", "ragdollvorla(Clone)"},
               {"Tobrek", "ragdolltobrek(Clone)"},
               {"NOS", "ragdollNos(Clone)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chaser);
    Load(House::Normal().Nos().NoGhost().SkipOpening());
    Object& chaser = Get(c.chaser);
    ASSERT_TRUE(chaser.activeSelf());
    for (const Case& other : cases)  // alone under the blast
      if (&other != &c) Get(other.chaser).SetActive(false);
    Blast(chaser.transform.position() + Vec3(0.f, 1.f, 0.f));
    Run(0.1f);
    EXPECT_FALSE(chaser.activeSelf());
    EXPECT_NE(scene().Find(c.ragdoll), nullptr);
    int counting = 0;
    for (ChaserRespawner* r : scene().FindComponents<ChaserRespawner>()) counting += r->EnemyOnOf;
    EXPECT_EQ(counting, 1) << "no countdown for its return";
  }
}

TEST_F(HouseBlastTest, ABlastOverTheGhostSendsItBack) {
  Load(House::Normal().Nos().Ghost().ParkChasers());
  Run(9.5f);
  Object& ghost = Get("Quilleth");
  QuillethAI& ai = *ghost.GetComponent<QuillethAI>();
  const Vec3 home = ai.teleportDestinations2->transform.position();
  // Out walking toward the player, away from its return point.
  Run(4.f);
  ghost.transform.setPosition(Get("nav3").transform.position());
  Run(0.1f);
  ASSERT_GT(glm::distance(ghost.transform.position(), home), 2.f);
  Blast(ghost.transform.position() + Vec3(0.f, 1.f, 0.f));
  Run(0.1f);
  EXPECT_LT(glm::distance(ghost.transform.position(), home), 0.3f) << "not sent back";
}

}  // namespace
}  // namespace lh::test
