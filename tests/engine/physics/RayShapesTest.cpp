// Ray casts against each simple shape, placed, turned, offset and inside bodies: where the ray
// enters, which collider it names, and which way the surface faces.
#include <cmath>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "tests/engine/physics/PhysicsFixture.hpp"

namespace lh {
namespace {

class RayShapesTest : public test::PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // A box turned 45 degrees about y at x = 10: its corner faces the -x side.
    Object& turned = Box("Turned", Vec3(10, 0, 0), Vec3(2, 2, 2));
    turned.transform.localRotation = Euler(Vec3(0, 45, 0));
    Object& ball = scene().Create("Ball");
    ball.transform.localPosition = Vec3(0, 0, 10);
    ball.AddComponent<SphereCollider>(1.5f);
    Object& pill = scene().Create("Pill");  // 4 m tall, radius 0.5: caps from y 1.5 to 2
    pill.transform.localPosition = Vec3(-10, 0, 0);
    pill.AddComponent<CapsuleCollider>(0.5f, 4.f);
    Object& shifted = scene().Create("Shifted");  // box centre 2 m above its object
    shifted.transform.localPosition = Vec3(0, 0, -10);
    shifted.AddComponent<BoxCollider>(Vec3(1, 1, 1), Vec3(0, 2, 0));
    // A kinematic body of two parts: the ray names the part it meets.
    Object& cart = scene().Create("Cart");
    cart.transform.localPosition = Vec3(0, 20, 0);
    cart.AddComponent<BoxCollider>(Vec3(2, 1, 2));
    cart.AddComponent<SphereCollider>(0.5f, Vec3(0, 1.5f, 0));
    cart.AddComponent<Rigidbody>().isKinematic = true;
    Frames(1);
  }
};

TEST_F(RayShapesTest, EntryPointColliderAndNormalPerShape) {
  const float r2 = std::sqrt(2.f);
  struct Case {
    const char* what;
    Vec3 from, dir;
    float maxDistance;
    const char* object;  // nullptr: no hit
    float distance;
    Vec3 normal;
    int part;  // index of the collider on the object that is named
  } cases[] = {
      // Beside the corners: the faces turned toward -x and toward -z.
      {"turned box, face toward -x",
       {0, 0, 0.3f},
       {1, 0, 0},
       30,
       "Turned",
       10 - r2 + 0.3f,
       {-1 / r2, 0, 1 / r2},
       0},
      {"turned box, face toward -z",
       {10.5f, 0, -5},
       {0, 0, 1},
       30,
       "Turned",
       5 - r2 + 0.5f,
       {1 / r2, 0, -1 / r2},
       0},
      {"sphere front", {0, 0, 0}, {0, 0, 1}, 30, "Ball", 8.5f, {0, 0, -1}, 0},
      {"sphere off centre", {0, 1.2f, 0}, {0, 0, 1}, 30, "Ball", 10 - 0.9f, {0, 0.8f, -0.6f}, 0},
      {"sphere grazed outside", {0, 1.6f, 0}, {0, 0, 1}, 30, nullptr, 0, {}, 0},
      {"capsule side", {0, 1, 0}, {-1, 0, 0}, 30, "Pill", 9.5f, {1, 0, 0}, 0},
      {"capsule top cap from above", {-10, 5, 0}, {0, -1, 0}, 30, "Pill", 3, {0, 1, 0}, 0},
      {"capsule cap edge", {0, 1.8f, 0}, {-1, 0, 0}, 30, "Pill", 10 - 0.4f, {0.8f, 0.6f, 0}, 0},
      {"capsule passed above", {0, 2.1f, 0}, {-1, 0, 0}, 30, nullptr, 0, {}, 0},
      {"offset box centre", {0, 2, 0}, {0, 0, -1}, 30, "Shifted", 9.5f, {0, 0, 1}, 0},
      {"offset box object origin", {0, 0, 0}, {0, 0, -1}, 30, nullptr, 0, {}, 0},
      {"body lower part", {5, 20, 0}, {-1, 0, 0}, 30, "Cart", 4, {1, 0, 0}, 0},
      {"body upper part", {5, 21.5f, 0}, {-1, 0, 0}, 30, "Cart", 4.5f, {1, 0, 0}, 1},
      {"short of the box", {0, 0, 0.3f}, {1, 0, 0}, 8.8f, nullptr, 0, {}, 0},
      {"starts inside the ball", {0, 0, 10}, {0, 0, 1}, 30, nullptr, 0, {}, 0},
      {"parallel to two faces", {-5, 2.2f, -10}, {1, 0, 0}, 30, "Shifted", 4.5f, {-1, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    const bool got =
        Physics::Raycast(scene(), c.from, c.dir, c.maxDistance, Physics::kAllLayers, hit);
    ASSERT_EQ(got, c.object != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.object->name, c.object);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::length(hit.point - (c.from + glm::normalize(c.dir) * c.distance)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.f, 1e-3f);
    EXPECT_EQ(hit.collider, hit.object->GetComponents<Collider>()[c.part]);
  }
}

TEST_F(RayShapesTest, AllHitsAlongTheRayInOrder) {
  // From beyond the turned box through the capsule: box face at x ~11.1, capsule at -9.6.
  auto all = Physics::RaycastAll(scene(), Vec3(20, 0.5f, 0.3f), Vec3(-1, 0, 0), 40.f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object->name, "Turned");
  EXPECT_NEAR(all[0].distance, 10 - std::sqrt(2.f) + 0.3f, 1e-3f);
  EXPECT_EQ(all[1].object->name, "Pill");
  EXPECT_NEAR(all[1].distance, 29.6f, 1e-3f);
}

}  // namespace
}  // namespace lh
