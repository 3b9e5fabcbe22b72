// Pictures of every area of the house as the player sees it with his flashlight, and a chaser
// close up, for looking at how the house is drawn (before and after a change to the
// renderer). Run by hand under Xvfb with LH_AREA_SHOTS=<directory>; LH_AREA_QUALITY=0..2 picks
// the quality level (default medium).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/scenes/SceneList.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

struct Area {
  const char* file;
  Vec3 feet;
  Vec3 target;
  float pitch;  // degrees down
};

// Floor levels: ground 0, upstairs 3, basement -2.4.
const Area kAreas[] = {
    {"bedroom.png", {-3.f, 3.05f, -1.f}, {-8.f, 3.5f, -5.5f}, 12.f},
    {"hall.png", {0.f, 0.05f, -6.f}, {0.f, 1.f, 5.f}, 5.f},
    {"living-room.png", {-2.8f, 0.05f, -1.f}, {-9.f, 0.8f, -6.f}, 10.f},
    {"kitchen.png", {3.f, 0.05f, 6.f}, {9.f, 0.8f, 1.f}, 10.f},
    {"back-stair.png", {9.3f, 0.05f, -1.2f}, {9.3f, 2.f, 5.f}, -12.f},
    {"study.png", {9.2f, 3.05f, 6.4f}, {3.f, 3.5f, 1.f}, 12.f},
    {"dining-room.png", {-3.f, 0.05f, 6.f}, {-9.f, 0.8f, 1.f}, 10.f},
    {"basement.png", {4.f, -2.35f, -7.f}, {8.f, -1.5f, 5.f}, 8.f},
    {"garage.png", {11.f, 0.05f, -1.f}, {17.f, 0.8f, -6.f}, 8.f},
    {"yard.png", {-16.f, 0.05f, 12.f}, {5.f, 1.f, 8.f}, 2.f},
    {"yard-porch.png", {1.f, 0.05f, 12.5f}, {6.f, 1.5f, 7.f}, 2.f},
};

class AreaShots : public HouseGame {
 protected:
  AreaShots() : HouseGame(11) {}
  void SetUp() override {
    const char* d = std::getenv("LH_AREA_SHOTS");
    if (!d) GTEST_SKIP() << "set LH_AREA_SHOTS to a directory for the png files";
    dir = d;
    std::filesystem::create_directories(dir);
    if (const char* q = std::getenv("LH_AREA_QUALITY"))
      QualitySettings::SetQualityLevel(std::atoi(q));
    Load(House::Normal());
    Run(10.0);  // the opening camera
  }
  void TearDown() override { QualitySettings::SetQualityLevel(1); }
  void Shoot(const std::string& file) { ShootOneFrame(engine, dir + "/" + file); }
  std::string dir;
};

TEST_F(AreaShots, EveryArea) {
  ParkChasers();
  for (const Area& a : kAreas) {
    SCOPED_TRACE(a.file);
    Stand(a.feet, a.target, a.pitch);
    Run(2.f / 60.f);
    Stand(a.feet, a.target, a.pitch);
    Shoot(a.file);
  }
}

TEST_F(AreaShots, AChaserCloseUp) {
  Get("Tobrek").SetActive(false);
  Get("NOS").SetActive(false);
  Object& vorla = Get("Vorla");
  const Vec3 feet{0.f, 0.05f, -4.f}, there{0.f, 0.05f, -1.2f};
  vorla.GetComponent<NavMeshAgent>()->Warp(there);
  vorla.GetComponent<NavMeshAgent>()->isStopped = true;
  Stand(feet, there, -4.f);
  Run(2.f / 60.f);
  Stand(feet, vorla.transform.position(), -4.f);
  Shoot("chaser.png");
}

// A chaser walking down the hall toward the player, and the ghost standing in it.
TEST_F(AreaShots, AChaserWalkingAndTheGhost) {
  Get("Tobrek").SetActive(false);
  Get("NOS").SetActive(false);
  Object& vorla = Get("Vorla");
  vorla.GetComponent<Vorla>()->setEnabled(false);
  auto& agent = *vorla.GetComponent<NavMeshAgent>();
  agent.Warp({0.f, 0.05f, 3.5f});
  agent.speed = 1.6f;
  agent.isStopped = false;
  agent.SetDestination({0.f, 0.05f, -5.f});
  vorla.GetComponent<Animator>()->SetTrigger("walk");
  const Vec3 feet{0.f, 0.05f, -5.5f};
  Stand(feet, {0.f, 1.f, 0.f}, 0.f);
  Run(2.6);
  Stand(feet, vorla.transform.position(), 2.f);
  Shoot("chaser-walking.png");

  // Stopped a metre and a half away, looking over the hall.
  agent.Warp({0.f, 0.05f, -4.f});
  agent.isStopped = true;
  vorla.transform.setRotation(Euler(0.f, 180.f, 0.f));
  vorla.GetComponent<Animator>()->SetTrigger("idle");
  Run(1.0);
  Stand(feet, vorla.transform.position() + Vec3(0.f, 1.9f, 0.f), -12.f);
  Shoot("chaser-close.png");

  vorla.SetActive(false);
  engine.settings().SetInt("Quilleth", 1);  // chosen: the day keeps it in the house
  Object& ghost = Get("Quilleth");
  ghost.SetActive(true);
  ghost.GetComponent<QuillethAI>()->setEnabled(false);
  ghost.GetComponent<NavMeshAgent>()->Warp({0.f, 0.05f, -3.f});
  ghost.GetComponent<NavMeshAgent>()->isStopped = true;
  ghost.transform.setRotation(Euler(0.f, 180.f, 0.f));
  Run(0.5);
  Stand(feet, ghost.transform.position(), -8.f);
  Shoot("ghost.png");
}

}  // namespace
}  // namespace lh::test
