/*
 * Checks a skeleton of bones, derives each bone's pose from its rest shape and start turns, and
 * passes pushes and velocities to the simulated bodies. Bones are stored parent before child, so
 * one forward pass can carry a parent's motion down to its children. Pose queries use poses_ when
 * it holds one entry per bone and otherwise compute the start pose. Until backend exists, pushes
 * and velocities collect in pending_; after that they go to the bodies directly.
 */
#include "engine/physics/Ragdoll.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PhysicsImpl.hpp"

namespace lh {

namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// Why one bone cannot be built, or "" when it can.
std::string BoneFault(const std::vector<RagdollBone>& bones, int i) {
  const RagdollBone& b = bones[i];
  if (i == 0 && b.parent != -1) return "the first bone must be the root (parent -1)";
  // StartPoses reads a parent's move while walking forward, so the parent must already have been
  // computed.
  if (i > 0 && (b.parent < 0 || b.parent >= i))
    return "parent " + std::to_string(b.parent) + " is not an earlier bone";
  // Finiteness is tested first because a NaN distance would compare false against 0.02 and pass.
  if (!Finite(b.head) || !Finite(b.tail) || glm::distance(b.head, b.tail) < 0.02f)
    return "head and tail must be at least 0.02 m apart";
  if (!Within(b.radius, 0.01f, 1.f)) return "radius must be 0.01..1 m";
  if (!Within(b.mass, 0.1f, 1000.f)) return "mass must be 0.1..1000 kg";
  if (i == 0) return "";
  const RagdollJoint& j = b.joint;
  if (j.kind == RagdollJoint::Cone) {
    if (!Within(j.swing, 0.f, 170.f) || !Within(j.twist, 0.f, 170.f))
      return "cone swing and twist must be 0..170 degrees";
    return "";
  }
  const Vec3 dir = Normalized(b.tail - b.head);
  // Both vectors are unit length, so the cross product's length is the sine of the angle between
  // them; 0.1 rejects an axis within about 5.7 degrees of the bone.
  if (!Finite(j.axis) || glm::length(glm::cross(Normalized(j.axis), dir)) < 0.1f)
    return "hinge axis must be non-zero and across the bone";
  if (!Within(j.minAngle, -170.f, 170.f) || !Within(j.maxAngle, -170.f, 170.f) ||
      j.minAngle > j.maxAngle)
    return "hinge angles must be within -170..170 degrees, min <= max";
  return "";
}

// A rotation taking the unit axes to x, y, z (orthonormal, right-handed).
Quat Basis(Vec3 x, Vec3 y, Vec3 z) { return glm::normalize(glm::quat_cast(glm::mat3(x, y, z))); }

}  // namespace

// Only the setup is copied. Poses, pending pushes and the backend stay with the source, so two
// ragdolls do not share bodies.
Ragdoll::Ragdoll(const Ragdoll& o)
    : Component(o),
      bones(o.bones),
      startPose(o.startPose),
      startShift(o.startShift),
      drag(o.drag),
      angularDrag(o.angularDrag),
      friction(o.friction),
      useGravity(o.useGravity) {}

// Stops at the first fault and leaves why untouched on success. An empty startPose is valid and
// means no extra turns.
bool Ragdoll::Validate(std::string& why) const {
  if (bones.empty()) {
    why = "it has no bones";
    return false;
  }
  for (int i = 0; i < static_cast<int>(bones.size()); ++i) {
    const std::string fault = BoneFault(bones, i);
    if (fault.empty()) continue;
    why = "bone " + std::to_string(i) + " '" + bones[i].name + "': " + fault;
    return false;
  }
  if (!startPose.empty() && startPose.size() != bones.size()) {
    why = "startPose has " + std::to_string(startPose.size()) + " turns for " +
          std::to_string(bones.size()) + " bones";
    return false;
  }
  return true;
}

Ragdoll::Pose Ragdoll::RestFrame(int i) const {
  const RagdollBone& b = bones[i];
  const Vec3 y = Normalized(b.tail - b.head);
  // Removes the part of kRight that lies along the bone. A bone parallel to kRight leaves almost
  // nothing, so kForward takes over.
  Vec3 x = kRight - y * glm::dot(kRight, y);
  if (glm::length(x) < 1e-3f) x = kForward - y * glm::dot(kForward, y);
  x = Normalized(x);
  return {(b.head + b.tail) * 0.5f, Basis(x, y, glm::cross(x, y))};
}

std::vector<Ragdoll::Pose> Ragdoll::StartPoses() const {
  if (poses_.size() == bones.size()) return poses_;
  // Each bone's turn about its head, on top of its parent's: a rigid move of ragdoll space.
  struct Move {
    Quat r = Identity();
    Vec3 t{0.f};
  };
  const Vec3 at = object().transform.position();
  const Quat facing = object().transform.rotation();
  std::vector<Move> moves(bones.size());
  std::vector<Pose> out(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const RagdollBone& b = bones[i];
    const Quat q = startPose.size() == bones.size() ? glm::normalize(startPose[i]) : Identity();
    const Move up = b.parent >= 0 ? moves[b.parent] : Move{Identity(), startShift};
    moves[i].r = up.r * q;
    // Turning about the head maps p to q * p + (head - q * head), and the parent's move is then
    // applied to that. With head (0,1,0), a 90 degree turn about z and an unmoved parent, t is
    // (1,1,0), which brings the turned head (-1,0,0) back to (0,1,0).
    moves[i].t = up.r * (b.head - q * b.head) + up.t;
    const Pose rest = RestFrame(static_cast<int>(i));
    out[i].position = at + facing * (moves[i].r * rest.position + moves[i].t);
    out[i].rotation = glm::normalize(facing * moves[i].r * rest.rotation);
  }
  return out;
}

int Ragdoll::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

Ragdoll::Pose Ragdoll::PoseOf(int i) const {
  // Does no range check, so callers test i first. Without stored poses, each call computes the
  // whole skeleton.
  return poses_.size() == bones.size() ? poses_[i] : StartPoses()[i];
}

Vec3 Ragdoll::AlongBone(int i, float side) const {
  if (i < 0 || i >= static_cast<int>(bones.size())) return Vec3(0.f);
  const Pose p = PoseOf(i);
  const float half = 0.5f * glm::distance(bones[i].head, bones[i].tail);
  // A pose sits at the bone's midpoint with local y running from head to tail, so side -1 gives
  // the head and 1 the tail.
  return p.position + p.rotation * Vec3(0.f, side * half, 0.f);
}

Vec3 Ragdoll::Head(int i) const { return AlongBone(i, -1.f); }
Vec3 Ragdoll::Tail(int i) const { return AlongBone(i, 1.f); }

Quat Ragdoll::Rotation(int i) const {
  if (i < 0 || i >= static_cast<int>(bones.size())) return Identity();
  return PoseOf(i).rotation;
}

Quat Ragdoll::JointTurn(int i) const {
  if (i <= 0 || i >= static_cast<int>(bones.size())) return Identity();
  const int p = bones[i].parent;
  // Cancels the parent's current rotation and both rest frames, leaving the bone's turn relative
  // to its parent in ragdoll space. In the start pose this gives back startPose[i].
  return glm::normalize(RestFrame(p).rotation * glm::inverse(Rotation(p)) * Rotation(i) *
                        glm::inverse(RestFrame(i).rotation));
}

float Ragdoll::totalMass() const {
  float m = 0.f;
  for (const RagdollBone& b : bones) m += b.mass;
  return m;
}

void Ragdoll::AddForce(Vec3 f, ForceMode mode) {
  // The floor keeps the division below finite when there are no bones.
  const float m = std::max(0.1f, totalMass());
  const PushParts push = SplitPush(f, mode, m);
  if (!backend) {
    pending_.force += push.force;
    pending_.impulse += push.impulse;
    return;
  }
  backend->force += ToBt(push.force);
  // Dividing by total mass turns the impulse into a velocity change: 10 N·s on 50 kg gives 0.2
  // m/s.
  PushRagdoll(*backend, push.impulse / m);
}

void Ragdoll::setVelocity(Vec3 v) {
  if (!backend) {
    pending_.velocity = v;
    pending_.setVelocity = true;
    // A set velocity replaces earlier impulses, while later ones still add to it. Pending force is
    // kept.
    pending_.impulse = Vec3(0.f);
    return;
  }
  for (auto& part : backend->parts) {
    part.body->setLinearVelocity(ToBt(v));
    part.body->setAngularVelocity(btVector3(0, 0, 0));
    // A sleeping body would not move with its new velocity until woken.
    part.body->activate(true);
  }
}

Vec3 Ragdoll::velocity() const {
  if (!backend) return pending_.velocity + pending_.impulse / std::max(0.1f, totalMass());
  Vec3 sum(0.f);
  float mass = 0.f;
  for (size_t i = 0; i < backend->parts.size(); ++i) {
    // Weights by mass, so 10 kg at 1 m/s and 30 kg at 3 m/s give 2.5 m/s. This relies on parts and
    // bones sharing the same order.
    sum += FromBt(backend->parts[i].body->getLinearVelocity()) * bones[i].mass;
    mass += bones[i].mass;
  }
  return mass > 0.f ? sum / mass : Vec3(0.f);
}

void Ragdoll::OnEnable() { scene().system<PhysicsWorld>().MarkDirty(object()); }
void Ragdoll::OnDisable() { scene().system<PhysicsWorld>().Forget(*this); }
void Ragdoll::OnDestroy() {
  if (auto* w = scene().findSystem<PhysicsWorld>()) w->Forget(*this);
}

LH_REGISTER_CLASS(Ragdoll) {
  r.field("drag", &Ragdoll::drag);
  r.field("angularDrag", &Ragdoll::angularDrag);
  r.field("friction", &Ragdoll::friction);
  r.field("useGravity", &Ragdoll::useGravity);
}

}  // namespace lh
