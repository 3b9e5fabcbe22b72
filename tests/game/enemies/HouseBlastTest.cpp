// The cosmic explosion on the real house: a real blast (the template's copy, "(Clone)" in its
// name) left where it overlaps the player, a chaser or the ghost, met through the physics
// world. It captures the player, whose tumbling blast camera is put back at the next day
// start; it knocks a chaser down as a shot does; it sends the ghost back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class HouseBlastTest : public ::testing::Test {
 protected:
  void Load(int difficulty, int quilleth) {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.settings().SetInt("Difficulty", difficulty);
    engine.settings().SetInt("Nos", 1);
    engine.settings().SetInt("Quilleth", quilleth);
    RegisterScenes(engine);
    ASSERT_TRUE(engine.LoadScene(2));
  }
  Scene& scene() { return *engine.scene(); }
  Object& Get(const std::string& name) {
    Object* o = scene().FindAny(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) engine.Frame(1.f / 60.f);
  }
  // A blast as a shot leaves it: a copy of the template, at a point.
  Object& Blast(Vec3 at) {
    Object& b = scene().Instantiate(Get("CosmicExplosion"), at, Quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(b.name, "CosmicExplosion(Clone)");
    return b;
  }
  Engine engine{7};
};

TEST_F(HouseBlastTest, ABlastOverThePlayerCapturesHimAndTheDayStartPutsItsCameraBack) {
  Load(4, 0);  // Practice: nobody else catches him
  Seconds(9.5f);
  for (const char* name : {"Vorla", "Tobrek", "NOS"}) Get(name).SetActive(false);
  Object& player = Get("Player");
  DaysManager& days = *scene().FindComponent<DaysManager>();
  ASSERT_EQ(days.DaysCounter, 1.f);
  Object& cam = *days.JumpscareCam5;
  Rigidbody& rig = *days.Jumpscare5Rig;
  // Half a metre in front of him at chest height, as a shot at his feet leaves it.
  Blast(player.transform.position() + player.transform.forward() * 0.5f + Vec3(0.f, 1.f, 0.f));
  Seconds(0.1f);
  EXPECT_EQ(days.DaysCounter, 2.f) << "the blast did not capture him";
  EXPECT_EQ(player.tag, "Untagged");
  EXPECT_TRUE(cam.activeInHierarchy());
  EXPECT_FALSE(rig.isKinematic);
  Seconds(1.f);
  // The next day starts with the blast camera off and held still again.
  Seconds(10.f);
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
    Load(1, 0);
    Seconds(9.5f);
    Object& chaser = Get(c.chaser);
    ASSERT_TRUE(chaser.activeSelf());
    for (const Case& other : cases)  // alone under the blast
      if (&other != &c) Get(other.chaser).SetActive(false);
    Blast(chaser.transform.position() + Vec3(0.f, 1.f, 0.f));
    Seconds(0.1f);
    EXPECT_FALSE(chaser.activeSelf());
    EXPECT_NE(scene().Find(c.ragdoll), nullptr);
    int counting = 0;
    for (ChaserRespawner* r : scene().FindComponents<ChaserRespawner>()) counting += r->EnemyOnOf;
    EXPECT_EQ(counting, 1) << "no countdown for its return";
  }
}

TEST_F(HouseBlastTest, ABlastOverTheGhostSendsItBack) {
  Load(1, 1);
  for (const char* name : {"Vorla", "Tobrek", "NOS"}) Get(name).SetActive(false);
  Seconds(9.5f);
  Object& ghost = Get("Quilleth");
  QuillethAI& ai = *ghost.GetComponent<QuillethAI>();
  const Vec3 home = ai.teleportDestinations2->transform.position();
  // Out walking toward the player, away from its return point.
  Seconds(4.f);
  ghost.transform.setPosition(Get("nav3").transform.position());
  Seconds(0.1f);
  ASSERT_GT(glm::distance(ghost.transform.position(), home), 2.f);
  Blast(ghost.transform.position() + Vec3(0.f, 1.f, 0.f));
  Seconds(0.1f);
  EXPECT_LT(glm::distance(ghost.transform.position(), home), 0.3f) << "not sent back";
}

}  // namespace
}  // namespace lh::test
