// The doors a chaser opens, on the real house: its body (tagged "DoorActivator", as the
// chasers' are) walking through a doorway opens the door, and walking past it along the
// corridor or landing outside does not (each sensor reached 0.8 m into the 1.4 m lanes of the
// landing and the hall, and a chaser merely going by swung the door open).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"
#include "game/interaction/Door.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

constexpr float kLane = 0.6f;  // m from the doorway's plane to a passing chaser's centre
constexpr float kPast = 2.5f;  // m along the wall either side of the doorway

class HouseDoorSensorsTest : public HouseGame {
 protected:
  HouseDoorSensorsTest() : HouseGame(House::Fresh()) {}
  NavMesh& nav() { return scene().system<NavMesh>(); }
  // A body like a chaser's: a path agent of Vorla's build with a kinematic capsule that opens
  // doors.
  NavMeshAgent& Walker(Vec3 at) {
    const NavMeshAgent& chaser = *Get("Vorla").GetComponent<NavMeshAgent>();
    Object& o = scene().Create("Walker");
    o.tag = "DoorActivator";
    o.layer = 8;
    o.transform.setPosition(at);
    auto& body = o.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    o.AddComponent<CapsuleCollider>(0.3f, 1.9f, Vec3(0.f, 0.95f, 0.f));
    auto& a = o.AddComponent<NavMeshAgent>();
    a.radius = chaser.radius;
    a.acceleration = chaser.acceleration;
    a.angularSpeed = chaser.angularSpeed;
    a.speed = 3.2f;
    return a;
  }
  // Walks a chaser's body from a to b; true when the door's sensor opened it on the way.
  bool Opens(EnemyOpenDoor& sensor, Vec3 a, Vec3 b) {
    NavMeshAgent& w = Walker(a);
    Frames(2);
    w.SetDestination(b);
    bool opened = false;
    for (int f = 0; f < 4 * 60 && !opened; ++f) {
      Frames(1);
      opened = sensor.Open;
    }
    scene().Destroy(w.object());
    if (opened) {
      sensor.DoorScript->PlayAnimationDoor();  // shut again
      Frames(90);
    }
    Frames(2);
    return opened;
  }
  // The mesh point at p, if there is one within 0.2 m across and 0.5 m up or down.
  bool OnMesh(Vec3 p, Vec3& hit) {
    return nav().SamplePosition(p, 0.5f, &hit) && std::hypot(hit.x - p.x, hit.z - p.z) < 0.2f;
  }
};

TEST_F(HouseDoorSensorsTest, AChaserOpensADoorGoingThroughItAndNotPassingIt) {
  Frames(2);
  for (const char* chaser : {"Vorla", "Tobrek", "NOS", "Quilleth"}) Get(chaser).SetActive(false);
  int lanes = 0;
  for (EnemyOpenDoor* sensor : scene().FindComponents<EnemyOpenDoor>()) {
    ASSERT_TRUE(sensor->DoorScript);
    const Object& door = sensor->DoorScript->object();
    SCOPED_TRACE(door.name);
    const Vec3 along = door.transform.right(), normal = door.transform.forward();
    const Vec3 mid = door.transform.position() + along * 0.6f;
    // Through, both ways.
    for (float side : {1.f, -1.f}) {
      Vec3 a, b;
      if (!OnMesh(mid + normal * (1.2f * side), a) || !OnMesh(mid - normal * (1.2f * side), b))
        continue;
      EXPECT_TRUE(Opens(*sensor, a, b)) << "through from side " << side;
    }
    // Past, along each side where a straight way runs beside the doorway.
    for (float side : {1.f, -1.f})
      for (float dir : {1.f, -1.f}) {
        Vec3 a, b;
        const Vec3 lane = mid + normal * (kLane * side);
        if (!OnMesh(lane - along * (kPast * dir), a) || !OnMesh(lane + along * (kPast * dir), b))
          continue;
        std::vector<Vec3> corners;
        nav().UpdateObstacles();
        if (!nav().CalculatePath(a, b, &corners) ||
            NavMesh::PathLength(corners) > 2.f * kPast + 0.3f)
          continue;  // no straight way there
        ++lanes;
        EXPECT_FALSE(Opens(*sensor, a, b))
            << "passing on side " << side << " from (" << a.x << "," << a.z << ")";
      }
  }
  EXPECT_GT(lanes, 3) << "too few lanes beside doorways to tell";
}

}  // namespace
}  // namespace lh::test
