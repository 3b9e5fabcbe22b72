#pragma once
// A simulated body. Its shape is the non-trigger colliders on the same object. Dynamic bodies
// are moved by the simulation and write their pose to the object after each step; kinematic
// bodies follow their object and push dynamic ones. Moving a dynamic body's object from game
// code teleports the body there at the next step (velocity kept).
//
// The public flags may be changed at any time; they take effect at the next physics step.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Physics.hpp"

namespace lh {

class Rigidbody : public Component {
 public:
  float mass = 1.f;           // kilograms, > 0
  float drag = 0.f;           // linear damping per second, 0..
  float angularDrag = 0.05f;  // angular damping per second, 0..
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vec3 w);
  // Zeroes linear and angular velocity.
  void Stop();
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Kinematic bodies: moves to p at the next step (and pushes what is in the way).
  void MovePosition(Vec3 p);
  // At rest, skipped by the simulation until something wakes it: a dynamic body that stopped
  // moving, a kinematic one whose object stood still through a step. False before its first step.
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- for PhysicsWorld ---
  struct Pending {
    Vec3 velocity{0}, angularVelocity{0}, force{0}, impulse{0};
    bool setVelocity = false, setAngular = false;
  };
  Pending& pending() { return pending_; }
  struct Backend;  // the world's body record; not copied
  Backend* backend = nullptr;
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o)
      : Component(o),
        mass(o.mass),
        drag(o.drag),
        angularDrag(o.angularDrag),
        useGravity(o.useGravity),
        isKinematic(o.isKinematic),
        freezeRotation(o.freezeRotation) {}

 private:
  bool BackendCurrent() const;
  Pending pending_;
};

}  // namespace lh
