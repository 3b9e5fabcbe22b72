// The README's pictures, taken from the real scenes in a real window: the menu's options page
// on a phone held sideways, the bedroom door creaking open in the flashlight with its caption
// and the touch controls, and a chaser coming along the landing, calling out. Run by hand under
// Xvfb with LH_README_SHOTS=<directory>; docs/screenshots/ keeps them after `pngquant` made them
// small.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/Captions.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorSound.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/scenes/SceneList.hpp"
#include "tests/game/HouseGame.hpp"
#include "tests/game/OneFrameShot.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

class ReadmeShots : public HouseGame {
 protected:
  ReadmeShots() : HouseGame(11) {}
  void SetUp() override {
    const char* d = std::getenv("LH_README_SHOTS");
    if (!d) GTEST_SKIP() << "set LH_README_SHOTS to a directory for the png files";
    dir = d;
  }
  void Shoot(const std::string& file, int width, int height) {
    ShootOneFrame(engine, dir + "/" + file, width, height);
  }
  Captions& TheCaptions() { return Find<Captions>(); }

  std::string dir;
};

TEST_F(ReadmeShots, TheMenusOptionsPageOnAPhone) {
  engine.setSettings(std::make_unique<Settings>(""));
  RegisterScenes(engine);
  ASSERT_TRUE(engine.LoadScene(0));
  Run(0.1);
  Get("PlayButton").GetComponent<Button>()->Press();
  Run(0.5);
  ASSERT_TRUE(Get("Toggles").activeInHierarchy());
  Shoot("menu-options.png", 960, 432);
}

TEST_F(ReadmeShots, TheBedroomDoorCreaksOpen) {
  Load(House::Practice());
  Run(10.0);  // the opening camera
  Object& creak = Get("Door8Creak");
  Stand(Get("Player").transform.position(), creak.transform.position(), 5.f);
  Run(0.2);
  Get("Door8").GetComponent<DoorSound>()->DoorScript->PlayAnimationDoor();
  Run(0.35);
  ASSERT_EQ(TheCaptions().shown, "[a door creaks open]");
  Shoot("door-caption.png", 1280, 720);
}

TEST_F(ReadmeShots, AChaserComesAlongTheLanding) {
  Load(House::Normal());
  Run(10.0);
  Get("Tobrek").SetActive(false);
  Get("NOS").SetActive(false);
  Object& vorla = Get("Vorla");
  const Vec3 feet{0.f, 3.05f, -5.2f}, there{0.f, 3.0f, 0.5f};
  vorla.GetComponent<NavMeshAgent>()->Warp(there);
  vorla.transform.setRotation(Euler(0.f, 180.f, 0.f));
  Stand(feet, there, 8.f);
  Run(0.7);
  // One of the voice lines it calls out at random as it walks.
  vorla.GetComponent<Vorla>()->VorlaV1->Play();
  Run(0.3);
  Stand(Get("Player").transform.position(), vorla.transform.position(), 8.f);
  Run(1.f / 60.f);
  ASSERT_EQ(TheCaptions().shown, "[Vorla's voice]");
  Shoot("chaser.png", 1280, 720);
}

}  // namespace
}  // namespace lh::test
