#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {
namespace {

using ActiveCamera = test::EngineFixture;

TEST_F(ActiveCamera, HighestDepthAmongEnabledCamerasOnActiveObjects) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto& a = scene().Create("A").AddComponent<Camera>();
  auto& b = scene().Create("B").AddComponent<Camera>();
  auto& c = scene().Create("C").AddComponent<Camera>();
  a.depth = 0;
  b.depth = 2;
  c.depth = 1;
  EXPECT_EQ(Camera::main(), &b);

  b.setEnabled(false);
  EXPECT_EQ(Camera::main(), &c);
  c.object().SetActive(false);
  EXPECT_EQ(Camera::main(), &a);

  // A parent going inactive takes its child camera out too.
  Object& rig = scene().Create("Rig");
  auto& d = scene().Create("D", &rig).AddComponent<Camera>();
  d.depth = 5;
  EXPECT_EQ(Camera::main(), &d);
  rig.SetActive(false);
  EXPECT_EQ(Camera::main(), &a);

  // Equal depth: the camera created first wins, whatever the enable order.
  b.depth = 0;
  a.setEnabled(false);
  b.setEnabled(true);
  a.setEnabled(true);
  EXPECT_EQ(Camera::main(), &a);

  scene().Destroy(a.object());
  EXPECT_EQ(Camera::main(), &b);
  b.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(ActiveCamera, ClonesAndOtherScenesAreSeparate) {
  Object& tmpl = scene().Create("Cam");
  tmpl.AddComponent<Camera>().depth = 1;
  Object& copy = scene().Instantiate(tmpl);
  copy.GetComponent<Camera>()->depth = 3;
  EXPECT_EQ(Camera::main(), copy.GetComponent<Camera>());

  // Loading another scene drops the old cameras.
  engine.AddScene(1, "other", [](Scene&) {});
  engine.LoadScene(1);
  EXPECT_EQ(Camera::main(), nullptr);
  auto& fresh = scene().Create("Fresh").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &fresh);
}

TEST_F(ActiveCamera, ScreenPointsAndRaysAgree) {
  engine.service<Input>().setScreenSize({800, 600});
  Object& o = scene().Create("Cam");
  o.transform.localPosition = {1, 2, 3};
  o.transform.localRotation = Euler(20, 40, 0);
  auto& cam = o.AddComponent<Camera>();
  EXPECT_FLOAT_EQ(cam.aspect(), 800.f / 600.f);

  // The point straight ahead lands in the middle of the screen at its distance.
  const Vec3 ahead = o.transform.position() + o.transform.forward() * 7.f;
  const Vec3 sp = cam.WorldToScreenPoint(ahead);
  EXPECT_NEAR(sp.x, 400.f, 1e-2f);
  EXPECT_NEAR(sp.y, 300.f, 1e-2f);
  EXPECT_NEAR(sp.z, 7.f, 1e-3f);

  // A ray through any pixel passes through the world points that map back to that pixel;
  // the top right of the screen is up and to the right of the camera.
  for (Vec2 px : {Vec2(0, 0), Vec2(800, 600), Vec2(123, 456)}) {
    Vec3 origin, dir;
    cam.ScreenPointToRay(px, origin, dir);
    EXPECT_NEAR(glm::length(dir), 1.f, 1e-4f);
    const Vec3 back = cam.WorldToScreenPoint(origin + dir * 12.f);
    EXPECT_NEAR(back.x, px.x, 0.05f);
    EXPECT_NEAR(back.y, px.y, 0.05f);
  }
  Vec3 origin, dir;
  cam.ScreenPointToRay({800, 600}, origin, dir);
  EXPECT_GT(glm::dot(dir, o.transform.right()), 0.f);
  EXPECT_GT(glm::dot(dir, o.transform.up()), 0.f);
  EXPECT_GT(glm::dot(dir, o.transform.forward()), 0.f);
}

}  // namespace
}  // namespace lh
