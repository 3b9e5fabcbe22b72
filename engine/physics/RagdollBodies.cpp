// The Bullet side of a ragdoll: a capsule body per bone, a cone-twist or hinge constraint per
// joint, and the write-back of the bones' poses to their pivots.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/PhysicsImpl.hpp"

namespace lh {

namespace {

using Pose = Ragdoll::Pose;

btTransform ToBtPose(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
Pose FromBtPose(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

Pose Compose(const Pose& a, const Pose& b) {
  return {a.position + a.rotation * b.position, glm::normalize(a.rotation * b.rotation)};
}
Pose Inverse(const Pose& p) {
  const Quat inv = glm::inverse(p.rotation);
  return {inv * -p.position, inv};
}

float Damping(float perSecond) { return std::clamp(1.f - std::exp(-perSecond), 0.f, 1.f); }

std::string Where(const Ragdoll& rd) { return "Ragdoll on '" + rd.object().name + "'"; }

// Step 1, at the first build only: where each pivot sits on its bone, from the rest pose the
// pivots are built in.
void MeasurePivots(Ragdoll& rd) {
  auto& offsets = rd.pivotOffsets();
  if (offsets.size() == rd.bones.size()) return;
  const Pose self{rd.object().transform.position(), rd.object().transform.rotation()};
  offsets.assign(rd.bones.size(), Pose{});
  for (size_t i = 0; i < rd.bones.size(); ++i) {
    const std::string& name = rd.bones[i].pivot;
    const Object* pivot = name.empty() ? nullptr : rd.object().FindChild(name);
    if (!pivot) continue;
    const Pose bone = Compose(self, rd.RestFrame(static_cast<int>(i)));
    offsets[i] = Compose(Inverse(bone), {pivot->transform.position(), pivot->transform.rotation()});
  }
}

// Step 2: a capsule from head to tail for each bone, at its start pose.
void MakeBodies(btDiscreteDynamicsWorld& world, Ragdoll& rd, Ragdoll::Backend& b, Vec3 gravity) {
  const std::vector<Pose> start = rd.StartPoses();
  for (size_t i = 0; i < rd.bones.size(); ++i) {
    const RagdollBone& bone = rd.bones[i];
    Ragdoll::Backend::Part part;
    const float length = glm::distance(bone.head, bone.tail);
    part.shape =
        std::make_unique<btCapsuleShape>(bone.radius, std::max(0.f, length - 2.f * bone.radius));
    btVector3 inertia(0, 0, 0);
    part.shape->calculateLocalInertia(bone.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(bone.mass, nullptr, part.shape.get(), inertia);
    info.m_startWorldTransform = ToBtPose(start[i]);
    info.m_friction = rd.friction;
    info.m_rollingFriction = 0.05f;
    info.m_restitution = 0.f;
    info.m_linearDamping = Damping(rd.drag);
    info.m_angularDamping = Damping(rd.angularDrag);
    info.m_linearSleepingThreshold = 0.3f;
    info.m_angularSleepingThreshold = 0.5f;
    part.body = std::make_unique<btRigidBody>(info);
    part.body->setUserPointer(&b.owner);
    part.body->setFlags(part.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    part.body->setGravity(rd.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    // Thin limbs falling fast must not pass through a floor between two substeps.
    part.body->setCcdMotionThreshold(bone.radius * 0.5f);
    part.body->setCcdSweptSphereRadius(bone.radius * 0.8f);
    world.addRigidBody(part.body.get(), kGroupRagdoll,
                       kGroupStatic | kGroupDynamic | kGroupRagdoll);
    if (!bone.pivot.empty()) {
      if (Object* pivot = rd.object().FindChild(bone.pivot))
        part.pivot = pivot->weak_from_this();
      else
        Log::WriteOnce(Where(rd) + ": bone '" + bone.name + "' follows no pivot: no object '" +
                       bone.pivot + "' under it");
    }
    b.parts.push_back(std::move(part));
  }
}

// The joint's own axes in ragdoll space at rest, at the bone's head: a cone twists about x
// (the bone's length), a hinge turns about z (its axis).
Pose JointFrame(const RagdollBone& bone) {
  const Vec3 dir = Normalized(bone.tail - bone.head);
  Vec3 x, y, z;
  if (bone.joint.kind == RagdollJoint::Cone) {
    x = dir;
    y = Normalized(glm::cross(std::abs(dir.y) < 0.9f ? kUp : kRight, x));
    z = glm::cross(x, y);
  } else {
    z = Normalized(bone.joint.axis);
    x = Normalized(dir - z * glm::dot(dir, z));
    y = glm::cross(z, x);
  }
  return {bone.head, glm::normalize(glm::quat_cast(glm::mat3(x, y, z)))};
}

// Step 3: each bone hung from its parent; joined bones do not collide.
void JoinBones(btDiscreteDynamicsWorld& world, const Ragdoll& rd, Ragdoll::Backend& b) {
  for (size_t i = 1; i < rd.bones.size(); ++i) {
    const RagdollBone& bone = rd.bones[i];
    const Pose joint = JointFrame(bone);
    const btTransform inParent = ToBtPose(Compose(Inverse(rd.RestFrame(bone.parent)), joint));
    const btTransform inBone = ToBtPose(Compose(Inverse(rd.RestFrame(static_cast<int>(i))), joint));
    btRigidBody& parent = *b.parts[bone.parent].body;
    btRigidBody& self = *b.parts[i].body;
    std::unique_ptr<btTypedConstraint> c;
    if (bone.joint.kind == RagdollJoint::Cone) {
      auto cone = std::make_unique<btConeTwistConstraint>(parent, self, inParent, inBone);
      const float swing = glm::radians(bone.joint.swing);
      cone->setLimit(swing, swing, glm::radians(bone.joint.twist));
      c = std::move(cone);
    } else {
      auto hinge = std::make_unique<btHingeConstraint>(parent, self, inParent, inBone);
      // Bullet measures the hinge angle the other way round: B's turn about z, negated.
      hinge->setLimit(glm::radians(-bone.joint.maxAngle), glm::radians(-bone.joint.minAngle));
      c = std::move(hinge);
    }
    // A chain of joints resting on the floor: more passes, or the contacts lose to the joints
    // and the body sinks in.
    c->setOverrideNumSolverIterations(30);
    world.addConstraint(c.get(), true);
    b.joints.push_back(std::move(c));
  }
}

// Step 4: the velocity and pushes asked for before the bodies existed.
void ApplyPending(Ragdoll& rd, Ragdoll::Backend& b) {
  Ragdoll::Pending& p = rd.pending();
  if (p.setVelocity)
    for (auto& part : b.parts) part.body->setLinearVelocity(ToBt(p.velocity));
  PushRagdoll(b, p.impulse / std::max(0.1f, rd.totalMass()));
  b.force = ToBt(p.force);
  p = {};
}

}  // namespace

std::unique_ptr<Ragdoll::Backend> BuildRagdoll(btDiscreteDynamicsWorld& world, Ragdoll& rd,
                                               Vec3 gravity) {
  std::string why;
  if (!rd.Validate(why)) {
    Log::WriteOnce(Where(rd) + ": not built: " + why);
    return nullptr;
  }
  auto b = std::make_unique<Ragdoll::Backend>();
  b->ragdoll = &rd;
  b->owner.object = &rd.object();
  b->gravity = rd.useGravity;
  b->drag = rd.drag;
  b->angularDrag = rd.angularDrag;
  MeasurePivots(rd);
  MakeBodies(world, rd, *b, gravity);
  JoinBones(world, rd, *b);
  ApplyPending(rd, *b);
  return b;
}

void RemoveRagdoll(btDiscreteDynamicsWorld& world, Ragdoll::Backend& b) {
  for (auto& j : b.joints) world.removeConstraint(j.get());
  for (auto& part : b.parts) world.removeRigidBody(part.body.get());
}

void SyncRagdoll(Ragdoll::Backend& b, Vec3 gravity) {
  const Ragdoll& rd = *b.ragdoll;
  if (rd.useGravity != b.gravity) {
    b.gravity = rd.useGravity;
    for (auto& part : b.parts) {
      part.body->setGravity(rd.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
      part.body->activate(true);
    }
  }
  if (rd.drag != b.drag || rd.angularDrag != b.angularDrag) {
    b.drag = rd.drag;
    b.angularDrag = rd.angularDrag;
    for (auto& part : b.parts) part.body->setDamping(Damping(rd.drag), Damping(rd.angularDrag));
  }
}

void ApplyRagdollForce(Ragdoll::Backend& b) {
  if (b.force.isZero()) return;
  const Ragdoll& rd = *b.ragdoll;
  const float total = std::max(0.1f, rd.totalMass());
  for (size_t i = 0; i < b.parts.size(); ++i) {
    b.parts[i].body->applyCentralForce(b.force * (rd.bones[i].mass / total));
    b.parts[i].body->activate(true);
  }
}

void PushRagdoll(Ragdoll::Backend& b, Vec3 dv) {
  if (dv == Vec3(0.f)) return;
  for (auto& part : b.parts) {
    part.body->setLinearVelocity(part.body->getLinearVelocity() + ToBt(dv));
    part.body->activate(true);
  }
}

void WriteRagdoll(Ragdoll::Backend& b) {
  Ragdoll& rd = *b.ragdoll;
  auto& poses = rd.poses();
  const bool first = poses.size() != b.parts.size();
  if (first) poses.resize(b.parts.size());
  // A body at rest sleeps as one island: nothing moved.
  if (!first &&
      std::none_of(b.parts.begin(), b.parts.end(), [](auto& p) { return p.body->isActive(); }))
    return;
  const auto& offsets = rd.pivotOffsets();
  for (size_t i = 0; i < b.parts.size(); ++i) {
    poses[i] = FromBtPose(b.parts[i].body->getWorldTransform());
    if (auto pivot = b.parts[i].pivot.lock()) {
      const Pose at = Compose(poses[i], offsets[i]);
      pivot->transform.setPosition(at.position);
      pivot->transform.setRotation(at.rotation);
    }
  }
}

}  // namespace lh
