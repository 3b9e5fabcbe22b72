#pragma once
// Bullet-side records of the physics world. Private to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh {

// Collision filter groups: statics never meet statics, triggers meet everything but plain
// triggers, kinematic movers only meet bodies and triggers; the controller's sweeps do
// their own filtering. A trigger on an object with a Rigidbody (a blast, a carried sensor
// volume) is a body trigger: it meets every trigger too, so two volumes meeting are
// reported when one of them moves as a body; two plain zones never are. Ragdoll bones meet
// statics, bodies and other bones only.
enum PhysicsGroup : int {
  kGroupStatic = 1,
  kGroupDynamic = 2,
  kGroupKinematic = 4,
  kGroupTrigger = 8,
  kGroupBodyTrigger = 16,
  kGroupRagdoll = 32,
  kGroupAnyTrigger = kGroupTrigger | kGroupBodyTrigger,
};

// What a Bullet collision object stands for.
struct PhysicsOwner {
  Collider* collider = nullptr;  // for a body: its first collider (null if it has none)
  Rigidbody* rigidbody = nullptr;
  CharacterController* controller = nullptr;
  Object* object = nullptr;
  std::vector<Collider*> parts;  // for a body: the colliders of its compound, by child index
};

// A static or trigger collider: its own collision object following its object.
struct ColliderRec {
  Collider* collider = nullptr;
  PhysicsOwner owner;
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionShape> offsetChild;  // the real shape when `shape` only offsets it
  std::unique_ptr<btCollisionObject> obj;
  Vec3 lastPos{0};
  Quat lastRot = Identity();
  bool bodyTrigger = false;  // a trigger on an object with a Rigidbody: always awake
};

struct Rigidbody::Backend {
  Rigidbody* rb = nullptr;
  PhysicsOwner owner;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::vector<std::unique_ptr<btCollisionShape>> children;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  Vec3 lastPos{0};
  Quat lastRot = Identity();
  btVector3 force{0, 0, 0};  // continuous push for the next step, newtons
  // Flags the body was built with; a change rebuilds or updates it.
  float mass = 1.f, drag = 0.f, angularDrag = 0.f;
  bool kinematic = false, gravity = true, freezeRotation = false;
  // Built or moved since the last step: its pairs have not been tested where it stands yet.
  bool unstepped = true;
};

// A ragdoll's bodies and joints. The bones' owner names the ragdoll's object but no collider,
// so rays, sweeps and contact reports pass them by.
struct Ragdoll::Backend {
  struct Part {
    std::unique_ptr<btCapsuleShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::weak_ptr<Object> pivot;  // follows the bone, when the bone names one
  };
  Ragdoll* ragdoll = nullptr;
  PhysicsOwner owner;
  std::vector<Part> parts;  // one per bone, in bone order
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  btVector3 force{0, 0, 0};  // continuous push on the whole body for the next step, newtons
  bool gravity = true;
  float drag = 0.f, angularDrag = 0.f;
};

// Builds a ragdoll's bodies and joints in world (null, with the fault logged, when its
// description cannot be built); takes them out again; keeps its flags and pushes current
// before a substep; writes the bones' poses back after a step.
std::unique_ptr<Ragdoll::Backend> BuildRagdoll(btDiscreteDynamicsWorld& world, Ragdoll& rd,
                                               Vec3 gravity);
void RemoveRagdoll(btDiscreteDynamicsWorld& world, Ragdoll::Backend& b);
void SyncRagdoll(Ragdoll::Backend& b, Vec3 gravity);
void ApplyRagdollForce(Ragdoll::Backend& b);
void WriteRagdoll(Ragdoll::Backend& b);
// Adds dv (m/s) to every bone's velocity.
void PushRagdoll(Ragdoll::Backend& b, Vec3 dv);

struct CharacterController::Backend {
  CharacterController* cc = nullptr;
  PhysicsOwner owner;
  std::unique_ptr<btCapsuleShape> shape;
  std::unique_ptr<btCollisionObject> obj;
  float radius = 0.f, height = 0.f;
};

// A push in any mode as what it amounts to for a body of that mass (kg): newtons over the next
// step and newton-seconds at once.
struct PushParts {
  Vec3 force{0.f};
  Vec3 impulse{0.f};
};
inline PushParts SplitPush(Vec3 f, ForceMode mode, float mass) {
  switch (mode) {
    case ForceMode::Force:
      return {f, Vec3(0.f)};
    case ForceMode::Acceleration:
      return {f * mass, Vec3(0.f)};
    case ForceMode::Impulse:
      return {Vec3(0.f), f};
    case ForceMode::VelocityChange:
      return {Vec3(0.f), f * mass};
  }
  return {};
}

// Builds a Bullet shape for a collider at the given world scale (meshes go into *mesh).
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& d, Vec3 scale,
                                             std::unique_ptr<btTriangleMesh>* mesh);
Vec3 LossyScale(const Object& o);
btVector3 ToBt(Vec3 v);
Vec3 FromBt(const btVector3& v);
btQuaternion ToBt(Quat q);
Quat FromBt(const btQuaternion& q);
// True when a world point lies inside the collider's shape (rays starting inside skip it).
bool ShapeContains(const Collider& c, Vec3 worldPoint);

}  // namespace lh
