#pragma once
// The character mover: an upright capsule moved by Move(), sliding along walls and floors.
// It is not simulated: nothing pushes it, gravity is the caller's. It blocks dynamic bodies,
// is hit by rays, and takes part in trigger detection like a body (its object gets
// OnTriggerEnter/OnTriggerExit, and so do the triggers'). After each Move every component of
// its object gets OnControllerColliderHit once for each collider touched during the move.
// It is a Collider (trigger zones see it as the `other` collider), but never a trigger and
// never part of the baked navigation mesh.
#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace lh {

class CharacterController : public Collider {
 public:
  float radius = 0.5f;                           // metres
  float height = 2.f;                            // metres, caps included (at least 2 * radius)
  Vec3 center{0.f};                              // local offset of the capsule centre
  float skinWidth = 0.02f;                       // gap kept to surfaces, metres
  float stepOffset = 0.3f;                       // highest step climbed while walking, metres
  float slopeLimit = 45.f;                       // steepest walkable slope, degrees
  uint32_t collisionMask = Physics::kAllLayers;  // layers that block the capsule

  // Moves by displacement (world metres) with collide-and-slide. Returns true when the
  // capsule moved the whole way without touching anything.
  bool Move(Vec3 displacement);
  // True when the last Move ended touching walkable ground below.
  bool isGrounded() const { return grounded_; }
  // Velocity of the last Move (actual displacement over the frame time).
  Vec3 velocity() const { return velocity_; }

  ShapeDesc shape() const override;
  void AppendTriangles(std::vector<Vec3>&, std::vector<int>&) const override {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  struct Backend;  // the world's record; not copied
  Backend* backend = nullptr;
  CharacterController() = default;
  CharacterController(const CharacterController& o)
      : Collider(o),
        radius(o.radius),
        height(o.height),
        center(o.center),
        skinWidth(o.skinWidth),
        stepOffset(o.stepOffset),
        slopeLimit(o.slopeLimit),
        collisionMask(o.collisionMask) {}

 private:
  bool grounded_ = false;
  Vec3 velocity_{0.f};
};

}  // namespace lh
