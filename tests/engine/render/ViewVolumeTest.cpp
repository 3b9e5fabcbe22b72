/*
 * Checks which boxes count as visible, first against hand-made planes and then against the planes
 * of a real camera. A box is kept unless it lies wholly behind some plane, so straddling and
 * touching boxes pass. The camera tests derive the edges of the view by trigonometry and place
 * boxes on both sides of them, then follow a turned camera and a moved renderer, whose planes and
 * bounds must be calculated again after each change.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ViewVolume.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {
namespace {

TEST(ViewVolume, SinglePlaneInsideOutsideStraddling) {
  // Only the plane y >= 0 matters; the other five keep everything.
  FrustumPlanes planes;
  // A plane keeps the points where dot(normal, p) + distance is at least zero; with a distance of
  // 1e6 that holds for every box in these tests.
  for (auto& p : planes) p = Plane{Vec3(1, 0, 0), 1e6f};
  planes[2] = Plane{Vec3(0, 1, 0), 0.f};
  // Sizes are full extents: centre -0.4 with height 1 reaches up to 0.1 and crosses the plane,
  // -0.6 stops at -0.1, and -0.5 ends exactly on it.
  struct Case {
    Vec3 center, size;
    bool expected;
  } cases[] = {
      {{0, 5, 0}, {1, 1, 1}, true},        // well inside
      {{0, -5, 0}, {1, 1, 1}, false},      // well outside
      {{0, 0.2f, 0}, {1, 1, 1}, true},     // straddles
      {{0, -0.4f, 0}, {1, 1, 1}, true},    // mostly outside but one face crosses
      {{0, -0.6f, 0}, {1, 1, 1}, false},   // just outside
      {{0, -0.5f, 0}, {1, 1, 1}, true},    // touching counts
      {{0, -2.f, 0}, {0, 0, 0}, false},    // a point outside
      {{0, -1.f, 0}, {3, 2.2f, 3}, true},  // big box reaching over
  };
  for (const Case& c : cases)
    EXPECT_EQ(ViewVolume::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.expected)
        << "center y " << c.center.y << " size y " << c.size.y;
}

TEST(ViewVolume, TiltedPlaneUsesTheNearestCorner) {
  FrustumPlanes planes;
  for (auto& p : planes) p = Plane{Vec3(1, 0, 0), 1e6f};
  // x + y >= 2 (normalised). The unit box at (1.2, 0, 0) has its corner (1.7, 0.5) just
  // past the plane; at (0.9, 0, 0) its nearest corner (1.4, 0.5) is short of it.
  const Vec3 n = glm::normalize(Vec3(1, 1, 0));
  // The distance is minus the plane's offset along the unit normal, 2 / sqrt(2) or about 1.414.
  // Corner (1.7, 0.5) gives 2.2 / 1.414 - 1.414, about 0.14, and (1.4, 0.5) about -0.07. Both
  // centres lie behind the plane, so testing the centre alone would reject both boxes.
  planes[0] = Plane{n, -2.f / std::sqrt(2.f)};
  EXPECT_TRUE(ViewVolume::TestPlanesAABB(planes, Bounds({1.2f, 0, 0}, Vec3(1))));
  EXPECT_FALSE(ViewVolume::TestPlanesAABB(planes, Bounds({0.9f, 0, 0}, Vec3(1))));
}

class CameraVolume : public test::EngineFixture {
 protected:
  Camera& MakeCamera() {
    // The camera takes its aspect from the input's screen size; 1600 by 900 gives the 16 / 9 used
    // in the test below.
    engine.service<Input>().setScreenSize({1600, 900});
    Object& o = scene().Create("Cam");
    o.transform.localPosition = {0, 1, 0};
    auto& cam = o.AddComponent<Camera>();
    cam.fieldOfView = 60.f;
    cam.nearClipPlane = 0.3f;
    cam.farClipPlane = 50.f;
    return cam;
  }
};

TEST_F(CameraVolume, BoxesAroundACameraLookingForward) {
  Camera& cam = MakeCamera();
  const float halfV = glm::radians(30.f);
  // The field of view is vertical, so the horizontal half-angle comes from widening its tangent:
  // 0.577 * 16 / 9 is about 1.026, or 45.7 degrees. Ten units ahead, the view reaches about 10.3
  // to each side and 5.8 up and down.
  const float halfH = std::atan(std::tan(halfV) * 16.f / 9.f);
  // The camera stands at height 1, hence the centres at y 1. The box at 50.2 starts at 49.7, just
  // before the far plane at 50; the small one at the camera ends at 0.1, short of the near plane
  // at 0.3.
  struct Case {
    const char* what;
    Vec3 center, size;
    bool expected;
  } cases[] = {
      {"ahead", {0, 1, 10}, Vec3(1), true},
      {"behind", {0, 1, -10}, Vec3(1), false},
      {"beyond far", {0, 1, 60}, Vec3(1), false},
      {"straddles far", {0, 1, 50.2f}, Vec3(1), true},
      {"nearer than near", {0, 1, 0.f}, Vec3(0.2f), false},
      {"left outside", {-10.f * std::tan(halfH) - 2.f, 1, 10}, Vec3(1), false},
      {"straddles left", {-10.f * std::tan(halfH), 1, 10}, Vec3(1), true},
      {"above outside", {0, 1 + 10.f * std::tan(halfV) + 2.f, 10}, Vec3(1), false},
      {"straddles top", {0, 1 + 10.f * std::tan(halfV), 10}, Vec3(1), true},
      {"camera inside box", {0, 1, 0}, Vec3(4), true},
  };
  const FrustumPlanes planes = ViewVolume::CalculateFrustumPlanes(cam);
  for (const Case& c : cases)
    EXPECT_EQ(ViewVolume::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.expected) << c.what;

  // Turning the camera round brings the box behind into view and the one ahead out.
  cam.transform().localRotation = Euler(0, 180, 0);
  // The planes are a snapshot of the camera, so they must be calculated again after it turns.
  const FrustumPlanes back = ViewVolume::CalculateFrustumPlanes(cam);
  EXPECT_TRUE(ViewVolume::TestPlanesAABB(back, Bounds({0, 1, -10}, Vec3(1))));
  EXPECT_FALSE(ViewVolume::TestPlanesAABB(back, Bounds({0, 1, 10}, Vec3(1))));
}

TEST_F(CameraVolume, RendererBoundsFollowTheTransform) {
  Camera& cam = MakeCamera();
  Object& o = scene().Create("Ghost");
  auto& mr = o.AddComponent<MeshRenderer>(PrimitiveType::Capsule);
  o.transform.localPosition = {3, 1, 8};
  o.transform.localRotation = Euler(0, 0, 90);  // lying on its side: 2 wide, 1 high
  o.transform.localScale = {1, 2, 1};
  // Scale applies before rotation: the capsule of 1 by 2 by 1 becomes 4 tall, and the quarter turn
  // about z then lays that length along x.
  const Bounds b = mr.bounds();
  EXPECT_NEAR(b.center.x, 3.f, 1e-4f);
  EXPECT_NEAR(b.size.x, 4.f, 1e-4f);
  EXPECT_NEAR(b.size.y, 1.f, 1e-4f);
  EXPECT_NEAR(b.size.z, 1.f, 1e-4f);
  EXPECT_TRUE(ViewVolume::TestPlanesAABB(ViewVolume::CalculateFrustumPlanes(cam), b));
  // The earlier bounds are a copy from before the move, so the check below asks the renderer
  // again.
  o.transform.localPosition = {3, 1, -8};
  EXPECT_FALSE(ViewVolume::TestPlanesAABB(ViewVolume::CalculateFrustumPlanes(cam), mr.bounds()));
}

}  // namespace
}  // namespace lh
