/*
 * Base for the physics tests: SetUp loads an empty scene, the helpers fill it with colliders, and
 * Frames advances the engine so that bodies move and notifications arrive. A Listener added to an
 * object records what that object is told, and the test reads the record afterwards. Objects are
 * placed through their local position, which is the world position as long as they have no parent.
 */
#pragma once
// A headless scene with helpers to lay out boxes, stepped at 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::test {

// Counts the physics notifications its object receives.
class Listener : public Component {
 public:
  // One string per notification, a prefix and the other object's name, such as "hit:Floor".
  // count() compares the whole string.
  std::vector<std::string> events;
  std::vector<ControllerColliderHit> hits;
  void OnTriggerEnter(Collider& o) override { events.push_back("enter:" + o.object().name); }
  void OnTriggerExit(Collider& o) override { events.push_back("exit:" + o.object().name); }
  void OnCollisionEnter(const Collision& c) override { events.push_back("hit:" + c.object->name); }
  void OnControllerColliderHit(const ControllerColliderHit& h) override { hits.push_back(h); }
  int count(const std::string& e) const {
    int n = 0;
    for (auto& x : events) n += x == e;
    return n;
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  // Calling this again within a test starts over with an empty scene; object references taken
  // before that must not be used afterwards.
  void SetUp() override {
    engine.AddScene(0, "physics", [](Scene&) {});
    engine.LoadScene(0);
  }
  Scene& scene() { return *engine.scene(); }
  Object& Box(const std::string& name, Vec3 pos, Vec3 size, int layer = 0, bool trigger = false) {
    Object& o = scene().Create(name);
    o.transform.localPosition = pos;
    o.layer = layer;
    auto& b = o.AddComponent<BoxCollider>(size);
    b.isTrigger = trigger;
    return o;
  }
  Object& Floor() { return Box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
  Object& Player(Vec3 pos) {
    Object& p = scene().Create("Player");
    p.tag = "Player";
    p.transform.localPosition = pos;
    auto& cc = p.AddComponent<CharacterController>();
    // With the centre at half the height, the object's position is at the capsule's feet: a player
    // at y 0 stands on Floor(), whose top is y 0.
    cc.radius = 0.4f;
    cc.height = 1.8f;
    cc.center = Vec3(0, 0.9f, 0);
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  Engine engine{3};
};

}  // namespace lh::test
