// The hidden view's cut-down controller: its own speeds and 45-degree pitch limit, gravity
// while airborne, and nothing at all from input while canMove is off.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "game/player/CharacterControllerHidePlayer.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Drops a small character body onto a floor and drives its controller by writing the axis fields
// directly, then reads back position, rotation and pitch. Each frame is a fixed 1/60 s, so the
// distances expected follow from speed times frame count. The axis values stay set until a test
// overwrites them, so input given before a change of state is still pressing after it.
class HiddenViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "hidden", [](Scene&) {});
    engine.LoadScene(0);
    Scene& s = *engine.scene();
    // The guard lives until SetUp returns, so the collider, the controller's dimensions and the
    // camera reference are all filled in while it is held.
    auto guard = s.DeferLifecycle();
    Object& floor = s.Create("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y 0.
    floor.transform.localPosition = {0.f, -0.5f, 0.f};
    floor.AddComponent<BoxCollider>(Vec3(40.f, 1.f, 40.f));
    body = &s.Create("HiddenBody");
    body->transform.localPosition = {0.f, 2.f, 0.f};
    CharacterController& cc = body->AddComponent<CharacterController>();
    cc.radius = 0.3f;
    cc.height = 1.f;
    // Half the height as the centre puts the capsule's bottom at the object's origin, so a landed
    // body reads about y 0.
    cc.center = {0.f, 0.5f, 0.f};
    view = &body->AddComponent<CharacterControllerHidePlayer>();
    Object& cam = s.Create("HiddenCam", body);
    view->playerCamera = Ref<Camera>(&cam.AddComponent<Camera>());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }

  Engine engine{4};
  Object* body = nullptr;
  CharacterControllerHidePlayer* view = nullptr;
};

TEST_F(HiddenViewTest, SettlesUnderGravityAndWalksAtItsOwnSpeeds) {
  EXPECT_FLOAT_EQ(view->walkingSpeed, 7.5f);
  EXPECT_FLOAT_EQ(view->runningSpeed, 11.5f);
  Frames(90);
  EXPECT_NEAR(body->transform.position().y, 0.f, 0.1f);  // nothing feeds it: it just lands
  EXPECT_EQ(view->characterController.get(), body->GetComponent<CharacterController>());

  const float z0 = body->transform.position().z;
  view->RunAxis = {0.f, 1.f};
  Frames(30);
  // 30 frames are 0.5 s, so walking covers 3.75 units here and running 5.75 below; the 0.1
  // tolerance keeps the two apart.
  EXPECT_NEAR(body->transform.position().z - z0, 7.5f * 0.5f, 0.1f);
  engine.service<Input>().SetKey("left shift", true);
  const float z1 = body->transform.position().z;
  Frames(30);
  EXPECT_NEAR(body->transform.position().z - z1, 11.5f * 0.5f, 0.1f);
}

TEST_F(HiddenViewTest, PitchStopsAtFortyFiveAndCanMoveOffFreezesEverything) {
  Frames(60);
  view->LookAxis = {1.f, -10.f};
  Frames(10);
  EXPECT_FLOAT_EQ(view->rotationX, 45.f);
  // LookAxis still holds {1, -10} from above, so the frozen frames have both look and walk input
  // to ignore.
  view->canMove = false;
  view->RunAxis = {1.f, 1.f};
  const Vec3 at = body->transform.position();
  const Quat turn = body->transform.rotation();
  Frames(20);
  EXPECT_NEAR(glm::distance(body->transform.position(), at), 0.f, 1e-3f);
  EXPECT_EQ(body->transform.rotation(), turn);
  EXPECT_FLOAT_EQ(view->rotationX, 45.f);
}

}  // namespace
}  // namespace lh::test
