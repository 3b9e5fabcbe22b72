/*
 * Lets game code push an upright capsule through the world and learn what it touched. Move has the
 * physics world sweep the capsule, derives the velocity from the distance really covered, then
 * hands each hit to the object's components. The world owns the capsule's record, made on enabling
 * and dropped on disabling or destruction; backend points at it meanwhile.
 */
#include "engine/physics/CharacterController.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace lh {

ShapeDesc CharacterController::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Capsule;
  d.center = center;
  d.radius = std::max(0.01f, radius);
  d.height = std::max(height, 2.f * d.radius);
  return d;
}

bool CharacterController::Move(Vec3 displacement) {
  if (!isActiveAndEnabled()) return false;
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  // Without a record MoveController would return at once, so it is made here if missing.
  if (!backend) world.ControllerChanged(*this, true);
  std::vector<ControllerColliderHit> hits;
  const Vec3 before = transform().position();
  const bool clear = world.MoveController(*this, displacement, grounded_, hits);
  const float dt = time().deltaTime;
  // A blocked move counts only the way covered: 0.1 m in 0.02 s gives 5 m/s.
  velocity_ = dt > 0.f ? (transform().position() - before) / dt : Vec3(0.f);
  for (const auto& h : hits) {
    // Copied afresh for each hit, since a callback may change the component list.
    const auto comps = object().components();
    for (auto& c : comps) {
      Component* cp = c.get();
      if (!cp->destroyed())
        Scene::Guard(*cp, "OnControllerColliderHit", [&] { cp->OnControllerColliderHit(h); });
    }
  }
  return clear;
}

void CharacterController::OnEnable() {
  scene().system<PhysicsWorld>().ControllerChanged(*this, true);
}
void CharacterController::OnDisable() {
  PhysicsWorld& w = scene().system<PhysicsWorld>();
  w.Forget(*this);
  w.ControllerChanged(*this, false);
  grounded_ = false;
}
void CharacterController::OnDestroy() {
  // A null world means there is nothing left to unregister.
  if (auto* w = scene().findSystem<PhysicsWorld>()) {
    w->Forget(*this);
    w->ControllerChanged(*this, false);
  }
}

LH_REGISTER_CLASS(CharacterController) {
  r.field("radius", &CharacterController::radius);
  r.field("height", &CharacterController::height);
  r.field("center", &CharacterController::center);
  r.field("skinWidth", &CharacterController::skinWidth);
  r.field("stepOffset", &CharacterController::stepOffset);
  r.field("slopeLimit", &CharacterController::slopeLimit);
}

}  // namespace lh
