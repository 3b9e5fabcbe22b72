/*
 * Runs the scene's physics on Bullet and answers ray casts and character moves against the same
 * world. An object marked dirty has its static, body and ragdoll records torn down and built anew
 * at the next flush, which comes before ray casts, character moves and transform syncs. The
 * physics phase delivers queued exits, copies changed poses into Bullet, steps, writes poses back
 * and then sends callbacks for the difference between the pairs touching now and before. Bullet
 * objects point at the PhysicsOwner inside their record, so a record must leave the world before
 * it is freed.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/RayTests.hpp"

namespace lh {

namespace {

constexpr float kTriggerTouch = 0.001f;  // overlap depth that counts as inside a trigger

// Depends on the order of the two pointers, so both orders of a pair would count as different
// keys. DeliverEvents puts the lower address first to give each pair one key.
struct PairHash {
  size_t operator()(const std::pair<Collider*, Collider*>& p) const {
    return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
  }
};
using Pair = std::pair<Collider*, Collider*>;

// A btTransform pose carries no scale; the builders below give the object's scale to BuildShape
// instead.
btTransform PoseOf(const Object& o) {
  return btTransform(ToBt(o.transform.rotation()), ToBt(o.transform.position()));
}

}  // namespace

// The world holds pointers to the Bullet parts declared above it, so keep that order. Members are
// destroyed in reverse: the records further down go before the world does, which is why
// ~PhysicsWorld first takes their objects out.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderRec>> colliders;  // creation order (deterministic)
  std::vector<std::unique_ptr<Rigidbody::Backend>> bodies;
  std::vector<std::unique_ptr<CharacterController::Backend>> controllers;
  std::vector<std::unique_ptr<Ragdoll::Backend>> ragdolls;
  // Weak, since an object may die between its mark and the flush. The same object may be listed
  // several times; FlushDirty rebuilds it once.
  std::vector<std::weak_ptr<Object>> dirty;

  // Overlaps ended because a collider went away, delivered at the next physics phase so
  // they never run inside an activation or destroy cascade. `gone` keeps it in memory.
  struct Exit {
    // Weak, so a queued exit does not keep its receiver alive; if that dies first the exit is
    // dropped.
    std::weak_ptr<Component> stays;
    std::shared_ptr<Component> gone;
  };
  std::vector<Exit> exits;
  // Pairs touching after the last step, in the order they were found.
  std::vector<Pair> triggerPairs, contactPairs;
  // The sets hold the same pairs as the vectors: the vectors give a steady callback order, the
  // sets a quick lookup. Change both together.
  std::unordered_set<Pair, PairHash> triggerSet, contactSet;

  Impl() {
    // Bullet then refreshes the boxes of awake objects only, so code that moves a sleeping one
    // must call updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 10;
  }
};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(ToBt(gravity));
}

PhysicsWorld::~PhysicsWorld() {
  // The scene's objects (and so the components) are gone before its systems: only the
  // Bullet side is left to take apart.
  auto& w = impl_->world;
  // The world keeps raw pointers, and Impl frees these records before the world, so everything is
  // taken out while both still exist.
  for (auto& c : impl_->controllers) w.removeCollisionObject(c->obj.get());
  for (auto& r : impl_->ragdolls) RemoveRagdoll(w, *r);
  for (auto& b : impl_->bodies) w.removeRigidBody(b->body.get());
  for (auto& c : impl_->colliders) w.removeCollisionObject(c->obj.get());
}

// A body is one Bullet object but counts once for each collider in its compound: two statics, a
// controller and a body with three colliders make 6. Changes still waiting for a flush are not
// counted yet.
int PhysicsWorld::colliderCount() const {
  int n = static_cast<int>(impl_->colliders.size() + impl_->controllers.size());
  for (auto& b : impl_->bodies) n += static_cast<int>(b->owner.parts.size());
  return n;
}

// --- building ----------------------------------------------------------------------------

void PhysicsWorld::MarkDirty(Object& obj) { impl_->dirty.push_back(obj.weak_from_this()); }

namespace {

// Returning true frees the record, so the Bullet object has to leave the world first. The other
// removers here follow the same order.
void RemoveCollidersOf(PhysicsWorld::Impl& im, const Object* obj) {
  std::erase_if(im.colliders, [&](auto& r) {
    if (r->owner.object != obj) return false;
    im.world.removeCollisionObject(r->obj.get());
    return true;
  });
}

void RemoveBodyOf(PhysicsWorld::Impl& im, const Object* obj) {
  std::erase_if(im.bodies, [&](auto& b) {
    if (b->owner.object != obj) return false;
    im.world.removeRigidBody(b->body.get());
    // The component points straight at this record; cleared here, it cannot dangle after the
    // erase.
    if (b->rb) b->rb->backend = nullptr;
    return true;
  });
}

void RemoveRagdollOf(PhysicsWorld::Impl& im, const Object* obj) {
  std::erase_if(im.ragdolls, [&](auto& r) {
    if (r->owner.object != obj) return false;
    RemoveRagdoll(im.world, *r);
    if (r->ragdoll) r->ragdoll->backend = nullptr;
    return true;
  });
}

// Gives one collider a collision object of its own. Rebuild sends triggers here even when their
// object has a live Rigidbody, so they never become part of the body's compound.
void AddStatic(PhysicsWorld::Impl& im, Collider& c, Object& o) {
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->owner.collider = &c;
  rec->owner.object = &o;
  const ShapeDesc d = c.shape();
  const Vec3 scale = LossyScale(o);
  rec->shape = BuildShape(d, scale, &rec->mesh);
  // The shape's centre offset is applied by putting it in a compound when needed.
  if (d.center != Vec3(0.f)) {
    // A compound does not own its children: the record keeps the offset one alive.
    auto comp = std::make_unique<btCompoundShape>(false, 1);
    rec->offsetChild = std::move(rec->shape);
    // The scale was applied to the child shape itself and the compound is not scaled, so the
    // offset is scaled by hand: a centre 1 m out at scale 2 sits 2 m out.
    comp->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(d.center * scale)),
                        rec->offsetChild.get());
    rec->shape = std::move(comp);
  }
  rec->obj = std::make_unique<btCollisionObject>();
  rec->obj->setCollisionShape(rec->shape.get());
  rec->obj->setUserPointer(&rec->owner);
  rec->lastPos = o.transform.position();
  rec->lastRot = o.transform.rotation();
  rec->obj->setWorldTransform(PoseOf(o));
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds the overlaps, which DeliverEvents needs, but its solver does not push
  // anything apart for them.
  if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rec->obj->setCollisionFlags(flags);
  // Statics sleep: their boxes are refreshed by hand when their objects move.
  rec->obj->setActivationState(ISLAND_SLEEPING);
  // Triggers also meet static colliders, so a moving volume (a bullet's, a carried zone)
  // reports the walls and floors it enters; two still objects are never tested together.
  // A body trigger stays awake, so one spawned where a still volume stands (a blast over
  // a player standing still) reports it at its first step.
  const Rigidbody* rb = o.GetComponent<Rigidbody>();
  // A disabled Rigidbody does not count, so its trigger is then a plain zone.
  rec->bodyTrigger = c.isTrigger && rb && rb->isActiveAndEnabled();
  if (rec->bodyTrigger) {
    rec->obj->setActivationState(DISABLE_DEACTIVATION);
    im.world.addCollisionObject(rec->obj.get(), kGroupBodyTrigger,
                                kGroupDynamic | kGroupKinematic | kGroupStatic | kGroupAnyTrigger);
  } else if (c.isTrigger) {
    im.world.addCollisionObject(rec->obj.get(), kGroupTrigger,
                                kGroupDynamic | kGroupKinematic | kGroupStatic | kGroupBodyTrigger);
  } else {
    // Bullet pairs two objects only when each one's mask holds the other's group. A change to who
    // meets whom therefore has to be made on both sides.
    im.world.addCollisionObject(rec->obj.get(), kGroupStatic,
                                kGroupDynamic | kGroupAnyTrigger | kGroupRagdoll);
  }
  im.colliders.push_back(std::move(rec));
}

// Builds one Bullet body with the given colliders as children of a compound. The order matters: a
// child's index is its place in owner.parts, and RayFilter uses that index to name the collider
// that was hit.
void AddBody(PhysicsWorld::Impl& im, Rigidbody& rb, Object& o, const std::vector<Collider*>& parts,
             Vec3 gravity) {
  auto b = std::make_unique<Rigidbody::Backend>();
  b->rb = &rb;
  b->owner.rigidbody = &rb;
  b->owner.object = &o;
  b->owner.parts = parts;
  // Stands for the whole body in trigger and contact callbacks. With no colliders it is null, and
  // DeliverEvents passes the body by.
  b->owner.collider = parts.empty() ? nullptr : parts.front();
  b->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
  const Vec3 scale = LossyScale(o);
  for (Collider* c : parts) {
    ShapeDesc d = c->shape();
    std::unique_ptr<btTriangleMesh> mesh;
    if (d.kind == ShapeDesc::Mesh) {
      // Moving triangle meshes are not supported: use the mesh's box.
      const Aabb box = c->bounds();
      d.kind = ShapeDesc::Box;
      // bounds() is already at world scale and BuildShape scales again, so the scale is divided
      // out first: a box 4 m wide at scale 2 gives a half extent of 1, which is built as 2. The
      // lower limit avoids dividing by zero.
      d.halfExtents = (box.max - box.min) * 0.5f / glm::max(scale, Vec3(1e-4f));
    }
    auto shape = BuildShape(d, scale, &mesh);
    b->compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(d.center * scale)),
                               shape.get());
    b->children.push_back(std::move(shape));
    if (mesh) b->meshes.push_back(std::move(mesh));
  }
  // Remembers the settings the body is built with; SyncTransforms compares them with the
  // component's fields to notice changes made by game code.
  b->mass = rb.mass;
  b->kinematic = rb.isKinematic;
  b->gravity = rb.useGravity;
  b->drag = rb.drag;
  b->angularDrag = rb.angularDrag;
  b->freezeRotation = rb.freezeRotation;
  // Bullet takes mass 0 as immovable, which suits a kinematic body. A dynamic one is held at 1e-4
  // or more, so a zero or negative mass cannot turn it static.
  const float mass = rb.isKinematic ? 0.f : std::max(1e-4f, rb.mass);
  btVector3 inertia(0, 0, 0);
  if (mass > 0.f) {
    // An empty compound has no extent to work an inertia out from, so a tenth of the mass is used
    // on each axis: 2 kg gives 0.2. That keeps it able to turn.
    if (parts.empty())
      inertia = btVector3(1, 1, 1) * mass * 0.1f;
    else
      b->compound->calculateLocalInertia(mass, inertia);
  }
  b->motion = std::make_unique<btDefaultMotionState>(PoseOf(o));
  btRigidBody::btRigidBodyConstructionInfo info(mass, b->motion.get(), b->compound.get(), inertia);
  info.m_friction = 0.6f;
  info.m_restitution = 0.f;
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserPointer(&b->owner);
  // Without this flag Bullet writes the world's gravity over the body's own, in addRigidBody and
  // in the setGravity of each phase, and a body with useGravity off would start to fall.
  b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b->body->setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  // Bullet multiplies velocity by (1 - damping)^dt, so this damping makes it fall as exp(-drag *
  // t) whatever the step length. Drag 1 gives a damping of 0.632, leaving 0.368 of the speed after
  // one second. Negative drag is clamped to none.
  b->body->setDamping(std::clamp(1.f - std::exp(-rb.drag), 0.f, 1.f),
                      std::clamp(1.f - std::exp(-rb.angularDrag), 0.f, 1.f));
  if (rb.freezeRotation) b->body->setAngularFactor(0.f);
  if (rb.isKinematic) {
    b->body->setCollisionFlags(b->body->getCollisionFlags() |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    b->body->setActivationState(DISABLE_DEACTIVATION);
    im.world.addRigidBody(b->body.get(), kGroupKinematic, kGroupDynamic | kGroupAnyTrigger);
  } else {
    im.world.addRigidBody(
        b->body.get(), kGroupDynamic,
        kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupAnyTrigger | kGroupRagdoll);
  }
  // Velocity and pushes asked for before the body existed.
  auto& p = rb.pending();
  // The flag tells a requested velocity of zero from no request.
  if (p.setVelocity) b->body->setLinearVelocity(ToBt(p.velocity));
  if (p.setAngular) b->body->setAngularVelocity(ToBt(p.angularVelocity));
  // A kinematic body takes no pushes; those still pending are dropped when p is cleared below.
  if (!rb.isKinematic) {
    b->force = ToBt(p.force);
    b->body->applyCentralImpulse(ToBt(p.impulse));
  }
  p = {};
  b->lastPos = o.transform.position();
  b->lastRot = o.transform.rotation();
  // Stays valid when the unique_ptr moves into the list, or when the list grows, because the
  // record itself does not move.
  rb.backend = b.get();
  im.bodies.push_back(std::move(b));
}

}  // namespace

// Takes down whatever the object had and builds it from its present state, so an inactive or
// destroyed object simply ends up with nothing. Solid colliders join the body if there is a live
// Rigidbody and become statics otherwise. CharacterControllers are skipped: ControllerChanged
// keeps their records.
static void Rebuild(PhysicsWorld::Impl& im, Object& o, Vec3 gravity) {
  RemoveCollidersOf(im, &o);
  RemoveBodyOf(im, &o);
  RemoveRagdollOf(im, &o);
  if (o.destroyed() || !o.activeInHierarchy()) return;
  Rigidbody* rb = o.GetComponent<Rigidbody>();
  // With its Rigidbody disabled, the object's solid colliders stay in the world as statics.
  if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
  std::vector<Collider*> parts;
  for (Collider* c : o.GetComponents<Collider>()) {
    if (!c->isActiveAndEnabled() || dynamic_cast<CharacterController*>(c)) continue;
    if (c->isTrigger || !rb)
      AddStatic(im, *c, o);
    else
      parts.push_back(c);
  }
  if (rb) AddBody(im, *rb, o, parts, gravity);
  // BuildRagdoll returns null for a description it cannot build; the ragdoll then has no record
  // and the rest of the object works as usual.
  Ragdoll* rd = o.GetComponent<Ragdoll>();
  if (rd && rd->isActiveAndEnabled())
    if (auto r = BuildRagdoll(im.world, *rd, gravity)) {
      rd->backend = r.get();
      im.ragdolls.push_back(std::move(r));
    }
}

static void FlushDirty(PhysicsWorld::Impl& im, Vec3 gravity) {
  if (im.dirty.empty()) return;
  std::vector<std::weak_ptr<Object>> batch;
  // Swapped out first, so a mark made during a rebuild goes into a fresh list for the next flush
  // and does not disturb this loop.
  batch.swap(im.dirty);
  std::vector<Object*> seen;
  for (auto& w : batch) {
    auto o = w.lock();
    if (!o || std::find(seen.begin(), seen.end(), o.get()) != seen.end()) continue;
    seen.push_back(o.get());
    Rebuild(im, *o, gravity);
  }
}

// Takes a collider out at once: ends its pairs, frees its own record if it has one, then marks the
// object. The mark matters for a collider that is part of a body, since the compound has to be
// rebuilt from the colliders that are still live.
void PhysicsWorld::Forget(Collider& c) {
  auto& im = *impl_;
  // Overlaps with a collider that goes away end now, for the side that stays.
  auto endPairs = [&](std::vector<Pair>& pairs, std::unordered_set<Pair, PairHash>& set,
                      bool trigger) {
    std::vector<Pair> ended;
    std::erase_if(pairs, [&](const Pair& p) {
      if (p.first != &c && p.second != &c) return false;
      set.erase(p);
      ended.push_back(p);
      return true;
    });
    // Contacts have no exit callback. Dropping them from the set still matters: if the pair
    // touches again later, it counts as new and OnCollisionEnter is sent.
    if (!trigger) return;
    for (auto& p : ended) {
      Collider* other = p.first == &c ? p.second : p.first;
      if (IsAlive(other)) im.exits.push_back({other->weak_from_this(), c.shared_from_this()});
    }
  };
  endPairs(im.triggerPairs, im.triggerSet, true);
  endPairs(im.contactPairs, im.contactSet, false);
  std::erase_if(im.colliders, [&](auto& r) {
    if (r->collider != &c) return false;
    im.world.removeCollisionObject(r->obj.get());
    return true;
  });
  MarkDirty(c.object());
}

// The mark lets the next flush build the object's solid colliders as statics, if they are still
// live and the body is not.
void PhysicsWorld::Forget(Rigidbody& rb) {
  std::erase_if(impl_->bodies, [&](auto& b) {
    if (b->rb != &rb) return false;
    impl_->world.removeRigidBody(b->body.get());
    rb.backend = nullptr;
    return true;
  });
  MarkDirty(rb.object());
}

// Does not mark the object: no other record is built from the ragdoll.
void PhysicsWorld::Forget(Ragdoll& rd) {
  std::erase_if(impl_->ragdolls, [&](auto& r) {
    if (r->ragdoll != &rd) return false;
    RemoveRagdoll(impl_->world, *r);
    rd.backend = nullptr;
    return true;
  });
}

// Removes the controller's record and, when live, builds a new one from its present size and
// place. Also called by MoveController for a resize, so a Backend pointer taken before the call is
// stale after it.
void PhysicsWorld::ControllerChanged(CharacterController& cc, bool live) {
  auto& im = *impl_;
  std::erase_if(im.controllers, [&](auto& r) {
    if (r->cc != &cc) return false;
    im.world.removeCollisionObject(r->obj.get());
    cc.backend = nullptr;
    return true;
  });
  if (!live) return;
  auto r = std::make_unique<CharacterController::Backend>();
  r->cc = &cc;
  r->owner.collider = &cc;
  r->owner.controller = &cc;
  r->owner.object = &cc.object();
  r->radius = std::max(0.01f, cc.radius);
  r->height = std::max(cc.height, 2.f * r->radius);
  // Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 give 1. The
  // height was raised to at least two radii above, so this never goes negative; at the limit the
  // capsule is a ball.
  r->shape = std::make_unique<btCapsuleShape>(r->radius, r->height - 2.f * r->radius);
  r->obj = std::make_unique<btCollisionObject>();
  r->obj->setCollisionShape(r->shape.get());
  r->obj->setUserPointer(&r->owner);
  const Object& o = cc.object();
  // The identity rotation keeps the capsule upright however the object is turned; the rotation
  // still counts in where the centre lies.
  r->obj->setWorldTransform(
      btTransform(btQuaternion::getIdentity(), ToBt(o.transform.TransformPoint(cc.center))));
  r->obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  r->obj->setActivationState(DISABLE_DEACTIVATION);
  im.world.addCollisionObject(r->obj.get(), kGroupKinematic, kGroupDynamic | kGroupAnyTrigger);
  cc.backend = r.get();
  im.controllers.push_back(std::move(r));
}

// --- the step ----------------------------------------------------------------------------

namespace {

// A kinematic body that stood still through a step sleeps like a still trigger: Bullet
// then skips its pairs with still triggers, whose overlaps hold until one of them moves.
// Its velocity is what the next step would have measured, none, so nothing touching it is
// pushed by its last move.
void SettleKinematic(btRigidBody& body) {
  if (body.getActivationState() == ISLAND_SLEEPING) return;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  // A moving kinematic body is in DISABLE_DEACTIVATION, a state setActivationState refuses to
  // leave, so the change has to be forced.
  body.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace

// Brings the Bullet side up to date with the objects. Poses are compared with the last ones seen,
// and a pose is copied only where it differs, so still objects can sleep. Controllers are not
// visited; MoveController places their capsules.
void PhysicsWorld::SyncTransforms() {
  auto& im = *impl_;
  FlushDirty(im, gravity);
  for (auto& r : im.colliders) {
    const Object& o = *r->owner.object;
    const Vec3 p = o.transform.position();
    const Quat q = o.transform.rotation();
    if (p == r->lastPos && q == r->lastRot) {
      // A trigger that came to rest sleeps again: its overlaps hold until it moves.
      if (r->collider->isTrigger && !r->bodyTrigger &&
          r->obj->getActivationState() != ISLAND_SLEEPING)
        r->obj->setActivationState(ISLAND_SLEEPING);
      continue;
    }
    // A moving trigger is awake for this step, so it is tested against still colliders.
    if (r->collider->isTrigger && !r->bodyTrigger) r->obj->setActivationState(ACTIVE_TAG);
    r->lastPos = p;
    r->lastRot = q;
    r->obj->setWorldTransform(btTransform(ToBt(q), ToBt(p)));
    im.world.updateSingleAabb(r->obj.get());
  }
  for (auto& b : im.bodies) {
    Rigidbody& rb = *b->rb;
    if (rb.isKinematic != b->kinematic || rb.mass != b->mass ||
        rb.freezeRotation != b->freezeRotation) {
      // These settings are fixed when the body is built, so it needs a rebuild. Marking leaves
      // that to the flush at the end, because rebuilding here would erase from the list this loop
      // walks.
      MarkDirty(rb.object());
      continue;
    }
    if (rb.useGravity != b->gravity) {
      b->gravity = rb.useGravity;
      b->body->setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
      // A sleeping body does not feel its new gravity: without this, one resting in mid-air would
      // hang there after gravity is switched on.
      b->body->activate(true);
    }
    if (rb.drag != b->drag || rb.angularDrag != b->angularDrag) {
      b->drag = rb.drag;
      b->angularDrag = rb.angularDrag;
      b->body->setDamping(std::clamp(1.f - std::exp(-rb.drag), 0.f, 1.f),
                          std::clamp(1.f - std::exp(-rb.angularDrag), 0.f, 1.f));
    }
    const Object& o = *b->owner.object;
    const Vec3 p = o.transform.position();
    const Quat q = o.transform.rotation();
    if (p == b->lastPos && q == b->lastRot) {
      // A body that has just been moved or built must go through one step where it stands, or
      // sleeping could hide its overlaps there. So one moved before this phase is stepped now and
      // settles in the next phase, if it has not moved again.
      if (b->kinematic && !b->unstepped) SettleKinematic(*b->body);
      continue;
    }
    b->lastPos = p;
    b->lastRot = q;
    b->unstepped = true;
    const btTransform t(ToBt(q), ToBt(p));
    if (b->kinematic) {
      // Bullet reads a kinematic body's pose from its motion state during the step and works out a
      // velocity from the change, so the body pushes what it meets. Setting the world transform
      // directly would lose that velocity.
      b->motion->setWorldTransform(t);
      b->body->setActivationState(DISABLE_DEACTIVATION);  // read its pose at the next step
    } else {
      b->body->setWorldTransform(t);  // moved by game code: teleport, keep velocity
      b->body->setInterpolationWorldTransform(t);
      b->body->activate(true);
    }
    im.world.updateSingleAabb(b->body.get());
  }
  for (auto& r : im.ragdolls) SyncRagdoll(*r, gravity);
  FlushDirty(im, gravity);  // bodies whose flags changed
}

static void DeliverQueuedExits(PhysicsWorld::Impl& im) {
  std::vector<PhysicsWorld::Impl::Exit> batch;
  // Swapped out so that a callback which removes more colliders queues their exits for the next
  // phase and leaves this batch alone.
  batch.swap(im.exits);
  for (auto& e : batch) {
    auto stays = e.stays.lock();
    if (!stays || stays->destroyed() || !stays->object().activeInHierarchy()) continue;
    // The cast holds because Forget(Collider&) is what fills this queue, always with a Collider.
    auto& gone = static_cast<Collider&>(*e.gone);
    const auto comps = stays->object().components();
    for (auto& comp : comps) {
      Component* cp = comp.get();
      if (!cp->destroyed()) Scene::Guard(*cp, "OnTriggerExit", [&] { cp->OnTriggerExit(gone); });
    }
  }
}

// Works in three stages: gather this step's touching pairs from Bullet's manifolds, compare them
// with the last step's and store them, then call the components. Nothing reads a manifold once
// callbacks have begun, as those may change the world.
static void DeliverEvents(PhysicsWorld::Impl& im) {
  std::vector<Pair> triggers, contacts;
  std::unordered_set<Pair, PairHash> tset, cset;
  struct Hit {
    Pair pair;
    Vec3 point, normal, relVel;
  };
  std::vector<Hit> newContacts;
  const int n = im.dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    auto* oa = static_cast<PhysicsOwner*>(m->getBody0()->getUserPointer());
    auto* ob = static_cast<PhysicsOwner*>(m->getBody1()->getUserPointer());
    // Ragdoll bones and bodies without colliders have an owner but no collider, so they raise no
    // events.
    if (!oa || !ob || !oa->collider || !ob->collider) continue;
    const bool trigger = oa->collider->isTrigger || ob->collider->isTrigger;
    // Looks for the deepest point. Distances are negative in an overlap, so the smallest is the
    // deepest: of 0.002 and -0.004 the second wins, and a trigger counts it because it is beyond 1
    // mm.
    float best = 1e9f;
    int bestIdx = 0;
    for (int k = 0; k < m->getNumContacts(); ++k)
      if (m->getContactPoint(k).getDistance() < best) {
        best = m->getContactPoint(k).getDistance();
        bestIdx = k;
      }
    // Manifolds keep their points a little past separation, which steadies contacts;
    // a trigger counts only what really overlaps.
    if (trigger && best > -kTriggerTouch) continue;
    Pair key = oa->collider < ob->collider ? Pair{oa->collider, ob->collider}
                                           : Pair{ob->collider, oa->collider};
    if (trigger) {
      // Two colliders may share more than one manifold; the insert lets the pair through once.
      if (tset.insert(key).second) triggers.push_back(key);
    } else if (cset.insert(key).second) {
      contacts.push_back(key);
      // A pair that touched after the last step is kept in the lists but raises no second
      // OnCollisionEnter.
      if (!im.contactSet.count(key)) {
        const btManifoldPoint& cp = m->getContactPoint(bestIdx);
        Vec3 va(0), vb(0);
        if (auto* ra = btRigidBody::upcast(m->getBody0())) va = FromBt(ra->getLinearVelocity());
        if (auto* rb = btRigidBody::upcast(m->getBody1())) vb = FromBt(rb->getLinearVelocity());
        // Normal from B toward A in Bullet; keep it relative to key.first.
        Vec3 normal = FromBt(cp.m_normalWorldOnB);
        if (key.first != oa->collider) normal = -normal;
        newContacts.push_back({key, FromBt(cp.getPositionWorldOnB()), normal, va - vb});
      }
    }
  }

  auto send = [](Collider* self, Collider* other, const char* phase, auto&& fn) {
    // Checked again for each event, since an earlier callback in this batch may have destroyed
    // either collider or switched the receiver off.
    if (!IsAlive(self) || !IsAlive(other) || !self->object().activeInHierarchy()) return;
    const auto comps = self->object().components();  // a callback may add components
    for (auto& comp : comps) {
      Component* cp = comp.get();
      if (!cp->destroyed()) Scene::Guard(*cp, phase, [&] { fn(*cp, *other); });
    }
  };

  // Walks the ordered vectors and uses the sets only for lookups, so callback order does not hang
  // on hashing.
  std::vector<Pair> exits;
  for (auto& p : im.triggerPairs)
    if (!tset.count(p)) exits.push_back(p);
  std::vector<Pair> enters;
  for (auto& p : triggers)
    if (!im.triggerSet.count(p)) enters.push_back(p);
  // Stored before the first callback runs. A callback that removes a collider reaches Forget,
  // which then edits the new lists, while the loops below walk local copies.
  im.triggerPairs = std::move(triggers);
  im.triggerSet = std::move(tset);
  im.contactPairs = std::move(contacts);
  im.contactSet = std::move(cset);

  // Exits go out before enters, so an object that passes from one zone into another within a step
  // leaves the first before it enters the second.
  for (auto& p : exits) {
    send(p.first, p.second, "OnTriggerExit", [](Component& c, Collider& o) { c.OnTriggerExit(o); });
    send(p.second, p.first, "OnTriggerExit", [](Component& c, Collider& o) { c.OnTriggerExit(o); });
  }
  for (auto& p : enters) {
    send(p.first, p.second, "OnTriggerEnter",
         [](Component& c, Collider& o) { c.OnTriggerEnter(o); });
    send(p.second, p.first, "OnTriggerEnter",
         [](Component& c, Collider& o) { c.OnTriggerEnter(o); });
  }
  for (auto& h : newContacts) {
    auto make = [&](Collider* other, Vec3 normal, Vec3 rel) {
      Collision col;
      col.collider = other;
      col.object = &other->object();
      col.rigidbody = other->attachedRigidbody();
      col.point = h.point;
      col.normal = normal;
      col.relativeVelocity = rel;
      return col;
    };
    const Collision forFirst = make(h.pair.second, -h.normal, h.relVel);
    const Collision forSecond = make(h.pair.first, h.normal, -h.relVel);
    send(h.pair.first, h.pair.second, "OnCollisionEnter",
         [&](Component& c, Collider&) { c.OnCollisionEnter(forFirst); });
    send(h.pair.second, h.pair.first, "OnCollisionEnter",
         [&](Component& c, Collider&) { c.OnCollisionEnter(forSecond); });
  }
}

// The order matters. Exits come before the sync, so what their callbacks move or mark is taken
// into this step; events come last, when objects already stand at their new poses.
void PhysicsWorld::OnPhase(Phase phase, float dt) {
  if (phase != Phase::Physics) return;
  auto& im = *impl_;
  im.world.setGravity(ToBt(gravity));
  DeliverQueuedExits(im);
  SyncTransforms();
  // With no time to simulate, exits and transforms have still been handled, but pushes are kept
  // for the next real step.
  if (dt <= 0.f) return;
  // Equal substeps of at most kSubstep each, so every frame of a fixed frame time steps alike.
  const int steps = std::clamp(static_cast<int>(std::ceil(dt / kSubstep - 1e-4f)), 1, kMaxSubsteps);
  // A dt of 2.5 kSubstep gives three equal steps. The small slack above stops rounding from adding
  // one more. Once the count is capped at kMaxSubsteps, sub grows past kSubstep, so the whole dt
  // is still simulated.
  const float sub = dt / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Bullet clears forces after every step: continuous pushes are applied to each substep.
    for (auto& b : im.bodies)
      if (b->force != btVector3(0, 0, 0)) {
        // Applied in full in each substep, the push adds up to force times dt: 10 N over 0.02 s is
        // 0.2 N·s in one step or in two.
        b->body->applyCentralForce(b->force);
        b->body->activate(true);
      }
    for (auto& r : im.ragdolls) ApplyRagdollForce(*r);
    // With 0 as the substep limit Bullet takes exactly one step of the given length, with no time
    // carried over and no interpolation.
    im.world.stepSimulation(sub, 0, sub);
  }
  for (auto& b : im.bodies) {
    // Cleared only after the last substep, so the push covers the whole frame and then ends.
    b->force.setZero();
    b->unstepped = false;
  }
  for (auto& r : im.ragdolls) {
    r->force.setZero();
    WriteRagdoll(*r);
  }
  for (auto& b : im.bodies) {
    if (b->kinematic) continue;
    Object& o = *b->owner.object;
    const btTransform& t = b->body->getWorldTransform();
    o.transform.setPosition(FromBt(t.getOrigin()));
    o.transform.setRotation(FromBt(t.getRotation()));
    // Read back from the transform and not from Bullet, because the conversion may round. The
    // exact comparison in SyncTransforms would otherwise take the difference for a move by game
    // code and teleport the body.
    b->lastPos = o.transform.position();
    b->lastRot = o.transform.rotation();
  }
  DeliverEvents(im);
}

// --- queries -----------------------------------------------------------------------------

namespace {

struct RayFilter {
  uint32_t mask;
  Vec3 origin;
  // Decides whether a hit counts and which collider it names. Bodies are looked up by compound
  // child index and fall back to their first part without a usable index; ragdoll bones name no
  // collider and are refused.
  bool Accept(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info,
              Collider** which) const {
    auto* owner = static_cast<PhysicsOwner*>(obj->getUserPointer());
    if (!owner || !owner->object) return false;
    // The & 31 keeps the shift within the mask's 32 bits. Layer 3 passes a mask of 8.
    if (!((mask >> (owner->object->layer & 31)) & 1u)) return false;
    Collider* c = owner->collider;
    if (!owner->parts.empty()) {
      const int idx = info ? info->m_triangleIndex : 0;
      c = (idx >= 0 && idx < static_cast<int>(owner->parts.size())) ? owner->parts[idx]
                                                                    : owner->parts[0];
    }
    if (!c) return false;
    if (ShapeContains(*c, origin)) return false;  // rays starting inside a collider ignore it
    *which = c;
    return true;
  }
};

struct ClosestRay : btCollisionWorld::RayResultCallback {
  RayFilter filter;
  btVector3 from, to;
  RaycastHit hit;
  bool found = false;
  ClosestRay(RayFilter f, btVector3 a, btVector3 b) : filter(f), from(a), to(b) {
    m_collisionFilterGroup = -1;  // rays meet every group; layers filter them
  }
  // The value returned is how far along the ray is still of interest. A refused hit returns the
  // present limit, so the search goes on unchanged; an accepted one shortens it. On a tie the
  // first hit found stays.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    Collider* c = nullptr;
    if (!filter.Accept(r.m_collisionObject, r.m_localShapeInfo, &c)) return m_closestHitFraction;
    if (found && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    found = true;
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.collider = c;
    hit.object = &c->object();
    hit.rigidbody = c->attachedRigidbody();
    hit.point = FromBt(from.lerp(to, r.m_hitFraction));
    hit.normal = FromBt(n.normalized());
    return r.m_hitFraction;
  }
};

struct AllRays : btCollisionWorld::RayResultCallback {
  RayFilter filter;
  btVector3 from, to;
  std::vector<std::pair<float, RaycastHit>> hits;
  AllRays(RayFilter f, btVector3 a, btVector3 b) : filter(f), from(a), to(b) {
    m_collisionFilterGroup = -1;
  }
  // m_closestHitFraction is left at its start value and 1 is returned each time, so a near hit
  // does not hide those behind it. Hits arrive in no set order; Raycast sorts them.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    Collider* c = nullptr;
    if (!filter.Accept(r.m_collisionObject, r.m_localShapeInfo, &c)) return 1.f;
    m_collisionObject = r.m_collisionObject;
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.collider = c;
    h.object = &c->object();
    h.rigidbody = c->attachedRigidbody();
    h.point = FromBt(from.lerp(to, r.m_hitFraction));
    h.normal = FromBt(n.normalized());
    hits.push_back({r.m_hitFraction, h});
    return 1.f;  // keep going
  }
};

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit* hit, std::vector<RaycastHit>* all) {
  // Takes in objects marked since the last flush but does not sync poses, so a newly enabled
  // collider can be hit at once while a moved one is still met at its old place.
  FlushDirty(*impl_, gravity);
  const float len = glm::length(direction);
  // Written as negations so that NaN fails too. An infinite distance is refused because the ray's
  // end point could not be computed.
  if (!(len > 1e-8f) || !(maxDistance > 0.f) || !std::isfinite(maxDistance)) return false;
  const Vec3 dir = direction / len;
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  const RayFilter filter{layerMask, origin};
  if (all) {
    AllRays cb(filter, from, to);
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    RayTestWorld(impl_->world, from, to, cb);
    // Stable, so hits at equal distance keep the order they were found in.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [f, h] : cb.hits) {
      // The ray is exactly maxDistance long, so a fraction of 0.25 on a 20 m ray is 5 m.
      h.distance = f * maxDistance;
      all->push_back(h);
    }
    if (hit && !cb.hits.empty()) *hit = all->front();
    return !cb.hits.empty();
  }
  ClosestRay cb(filter, from, to);
  cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  RayTestWorld(impl_->world, from, to, cb);
  if (!cb.found) return false;
  cb.hit.distance = cb.m_closestHitFraction * maxDistance;
  if (hit) *hit = cb.hit;
  return true;
}

// --- the character mover -----------------------------------------------------------------

namespace {

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  const btCollisionObject* self;
  uint32_t mask;
  btVector3 dir;
  SweepCallback(const btCollisionObject* s, uint32_t m, const btVector3& from, const btVector3& to)
      : btCollisionWorld::ClosestConvexResultCallback(from, to),
        self(s),
        mask(m),
        dir((to - from).normalized()) {}
  // Replaces Bullet's group filter, which is how sweeps meet statics although the capsule's own
  // mask leaves them out. Triggers, ragdoll bones, bodies without colliders and the capsule itself
  // never block.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj == self) return false;
    auto* owner = static_cast<PhysicsOwner*>(obj->getUserPointer());
    if (!owner || !owner->object) return false;
    if (owner->collider && owner->collider->isTrigger) return false;
    if (!owner->collider && owner->parts.empty()) return false;  // a body without colliders
    return ((mask >> (owner->object->layer & 31)) & 1u) != 0;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // Needed for walking: a capsule resting on a floor touches it all the time, but for a level
    // move the normal (0,1,0) and direction (1,0,0) give 0, above -0.01, so the floor is ignored.
    // Returning 1 leaves the sweep open for other hits.
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces we graze or move away from do not block.
    if (n.dot(dir) > -0.01f) return 1.f;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
};

}  // namespace

namespace {
constexpr float kGroundNormal = 0.1f;  // a hit whose normal points up at least this much is below
}  // namespace

// Moves the capsule in up to three sweeps: up by the step height, across, then down. Returns true
// if none of them touched anything. Without a backend it returns false and leaves grounded and
// hits as they were.
bool PhysicsWorld::MoveController(CharacterController& cc, Vec3 displacement, bool& grounded,
                                  std::vector<ControllerColliderHit>& hits) {
  auto& im = *impl_;
  FlushDirty(im, gravity);
  CharacterController::Backend* r = cc.backend;
  if (!r) return false;
  // Size changed since the capsule was built (set after the component was added): rebuild.
  if (r->radius != std::max(0.01f, cc.radius) ||
      r->height != std::max(cc.height, 2.f * r->radius)) {
    ControllerChanged(cc, true);
    // ControllerChanged freed the record r pointed at, so it has to be read again.
    r = cc.backend;
  }
  Object& o = cc.object();
  // pos follows the capsule's centre in world space; this offset turns it back into the object's
  // position at the end.
  const Vec3 offset = o.transform.TransformPoint(cc.center) - o.transform.position();
  Vec3 pos = o.transform.position() + offset;
  const float skin = std::max(0.001f, cc.skinWidth);
  // The least upward part a normal needs to count as walkable: a limit of 45 degrees gives 0.707.
  const float walkable = std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.f, 89.f)));
  const float moveLen = glm::length(displacement);
  const Vec3 moveDir = moveLen > 0.f ? displacement / moveLen : Vec3(0.f);
  bool clear = true;

  auto record = [&](const SweepCallback& cb) {
    auto* owner = static_cast<PhysicsOwner*>(cb.m_hitCollisionObject->getUserPointer());
    Collider* c = owner->collider ? owner->collider : owner->parts.front();
    // One record for each collider in a move, from its first touch, though several sweeps may meet
    // it.
    for (auto& h : hits)
      if (h.collider == c) return;
    ControllerColliderHit h;
    h.collider = c;
    h.object = owner->object;
    h.rigidbody = c->attachedRigidbody();
    h.point = FromBt(cb.m_hitPointWorld);
    h.normal = FromBt(cb.m_hitNormalWorld.normalized());
    h.moveDirection = moveDir;
    h.moveLength = moveLen;
    hits.push_back(h);
  };

  // Collide along delta. side: slide along what is hit (steep surfaces push back
  // horizontally only); otherwise stop at the first hit. Returns the most upward normal hit.
  auto slide = [&](Vec3 delta, bool side) -> float {
    // Below any unit normal's y, so a sweep that hits nothing can never pass for ground.
    float bestUp = -2.f;
    const Vec3 original = delta;
    // Each round deals with one surface, so a corner needs several. After four, whatever movement
    // is left is dropped.
    for (int iter = 0; iter < 4; ++iter) {
      const float len = glm::length(delta);
      if (len < 1e-6f) break;
      const Vec3 dir = delta / len;
      // Sweeps further than the move by the skin, so a surface just beyond the end is noticed and
      // the gap to it kept.
      const btVector3 from = ToBt(pos), to = ToBt(pos + dir * (len + skin));
      SweepCallback cb(r->obj.get(), cc.collisionMask, from, to);
      im.world.convexSweepTest(r->shape.get(), btTransform(btQuaternion::getIdentity(), from),
                               btTransform(btQuaternion::getIdentity(), to), cb, 0.f);
      if (!cb.hasHit()) {
        pos += delta;
        break;
      }
      clear = false;
      record(cb);
      // Stops one skin short of the surface. With len 0.5, skin 0.02 and a hit at fraction 0.5,
      // the reach is 0.26 and the capsule moves 0.24. Already inside the skin it stays put and is
      // not pushed back.
      const float dist = std::max(0.f, cb.m_closestHitFraction * (len + skin) - skin);
      pos += dir * std::min(dist, len);
      Vec3 n = Normalized(FromBt(cb.m_hitNormalWorld));
      bestUp = std::max(bestUp, n.y);
      if (!side) break;
      // A surface too steep to walk on is treated as an upright wall, so sliding along it cannot
      // carry the capsule up. At a limit of 45 degrees a 60 degree slope has y 0.5, below 0.707,
      // and is flattened; a walkable slope keeps its normal and is climbed.
      if (n.y < walkable) {
        n.y = 0.f;
        n = Normalized(n);
      }
      Vec3 rest = delta - dir * std::min(dist, len);
      // Takes out the part of the remaining move that runs into the surface: (1,0,1) against a
      // wall with normal (-1,0,0) leaves (0,0,1).
      rest -= n * glm::dot(rest, n);
      if (glm::dot(rest, original) <= 0.f) break;  // would turn back: stop here
      delta = rest;
    }
    return bestUp;
  };

  const Vec3 horizontal(displacement.x, 0.f, displacement.z);
  float up = 0.f;
  // Only a controller that was on the ground steps up, so one in the air is not lifted over
  // ledges.
  if (cc.isGrounded() && glm::length(horizontal) > 1e-6f && cc.stepOffset > 0.f) {
    // Step up first so low steps are climbed, then come back down below.
    const Vec3 before = pos;
    slide(Vec3(0.f, cc.stepOffset, 0.f), false);
    // The rise really made, which a low ceiling may cut short; the way down must undo this much
    // and not the full stepOffset.
    up = pos.y - before.y;
  }
  slide(horizontal, true);
  grounded = false;
  // Undoes the rise and adds the caller's own vertical move: -0.05 after a rise of 0.3 sweeps down
  // 0.35, and lands early if there is now a step underneath.
  const float down = displacement.y - up;
  // With no vertical movement there is no sweep and grounded stays false, so a caller that wants
  // ground reported has to keep some downward movement in its displacement.
  if (std::abs(down) > 1e-7f) {
    // Touching anything below counts as ground, steps' edges included.
    const float bestUp = slide(Vec3(0.f, down, 0.f), false);
    grounded = down < 0.f && bestUp > kGroundNormal;
  }
  o.transform.setPosition(pos - offset);
  // SyncTransforms does not follow controllers, so the capsule is placed here, ready for rays and
  // bodies to meet it at its new position.
  r->obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
  im.world.updateSingleAabb(r->obj.get());
  return clear;
}

}  // namespace lh
