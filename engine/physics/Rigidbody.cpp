#include "engine/physics/Rigidbody.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsImpl.hpp"

namespace lh {

// The body as built still matches the flags. After game code flips isKinematic, mass or
// freezeRotation the body is rebuilt at the next step; until then pushes and velocities wait in
// pending_, which the rebuild applies (a push right after "isKinematic = false" must not land
// on the old massless body).
bool Rigidbody::BackendCurrent() const {
  // The null check comes first, so a true result also guarantees that backend may be dereferenced.
  return backend && backend->kinematic == isKinematic && backend->mass == mass &&
         backend->freezeRotation == freezeRotation;
}

Vec3 Rigidbody::velocity() const {
  // Reads back a velocity set while a rebuild is waiting; the old body does not have it yet.
  if (backend && !BackendCurrent() && pending_.setVelocity) return pending_.velocity;
  return backend ? FromBt(backend->body->getLinearVelocity()) : pending_.velocity;
}

void Rigidbody::setVelocity(Vec3 v) {
  if (BackendCurrent()) {
    if (isKinematic) return;
    backend->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so a new velocity would have no effect without waking
    // it.
    backend->body->activate(true);
    return;
  }
  pending_.velocity = v;
  // The flag tells a velocity deliberately set to zero from one never set.
  pending_.setVelocity = true;
}

Vec3 Rigidbody::angularVelocity() const {
  return backend ? FromBt(backend->body->getAngularVelocity()) : pending_.angularVelocity;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (BackendCurrent()) {
    if (isKinematic) return;
    backend->body->setAngularVelocity(ToBt(w));
    backend->body->activate(true);
    return;
  }
  pending_.angularVelocity = w;
  pending_.setAngular = true;
}

void Rigidbody::Stop() {
  setVelocity(Vec3(0.f));
  setAngularVelocity(Vec3(0.f));
  // Pushes still waiting would set the body moving again after the rebuild.
  if (!BackendCurrent()) pending_.force = pending_.impulse = Vec3(0.f);
}

void Rigidbody::AddForce(Vec3 f, ForceMode mode) {
  if (isKinematic) return;
  const PushParts push = SplitPush(f, mode, std::max(1e-4f, mass));
  if (!BackendCurrent()) {
    pending_.force += push.force;
    pending_.impulse += push.impulse;
    return;
  }
  backend->body->activate(true);
  backend->force += ToBt(push.force);
  if (push.impulse != Vec3(0.f)) backend->body->applyCentralImpulse(ToBt(push.impulse));
}

void Rigidbody::MovePosition(Vec3 p) { object().transform.setPosition(p); }

bool Rigidbody::IsSleeping() const {
  return backend && backend->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() { scene().system<PhysicsWorld>().MarkDirty(object()); }
void Rigidbody::OnDisable() { scene().system<PhysicsWorld>().Forget(*this); }
void Rigidbody::OnDestroy() {
  // Unlike OnDisable, this allows for a scene that has no PhysicsWorld.
  if (auto* w = scene().findSystem<PhysicsWorld>()) w->Forget(*this);
}

LH_REGISTER_CLASS(Rigidbody) {
  r.field("mass", &Rigidbody::mass);
  r.field("drag", &Rigidbody::drag);
  r.field("angularDrag", &Rigidbody::angularDrag);
  r.field("useGravity", &Rigidbody::useGravity);
  r.field("isKinematic", &Rigidbody::isKinematic);
  r.field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace lh
