#pragma once
// A limp jointed body: one rigid capsule per bone, each hung from the end of its parent bone
// by a joint with limits (a hinge that bends one way, or a cone the bone swings in and
// twists within). It falls under gravity, lands on and slides along the static world and
// the loose bodies, and writes each bone's pose to a pivot object every physics step.
//
// Built at the first physics step after the component becomes live, from `bones` in the rest
// pose, turned by `startPose`, moved by `startShift` and moving at the velocity and pushes
// given before that. The pivots must stand in the rest pose then: where each sits on its bone
// is measured at that first build. A ragdoll disabled and enabled again goes on from where
// its bones lay. Changes to `bones` after it is built take effect only when it is built again
// (disable and enable).
//
// It is out of the way of everything else: no ray, sweep, trigger or character mover meets
// its bones (the player walks through a fallen body, as the path agents do), and joined bones
// never collide with each other. Bones that are not joined do collide, so a limb rests on the
// chest instead of sinking into it; keep them apart in the rest pose.
//
// A description that cannot be built (see RagdollBone for the limits) is refused: the error
// is logged once, naming the object and the bone, and the ragdoll stays unbuilt (no bodies)
// while the rest of the scene goes on.
//
// Units: metres, seconds, kilograms, degrees. Positions and directions of the description are
// in the space of the ragdoll's own object at the moment it is built.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Physics.hpp"

namespace lh {

// How a bone hangs from its parent. The joint sits at the bone's head.
struct RagdollJoint {
  enum Kind {
    Cone,  // ball joint: swings within a cone about its rest direction, twists about itself
    Hinge  // turns about one axis only, between two angles
  } kind = Cone;
  // Cone: largest swing away from the rest direction relative to the parent, 0..170 degrees,
  // and largest twist about the bone's own length either way, 0..170 degrees.
  float swing = 30.f;
  float twist = 20.f;
  // Hinge: the axis in the ragdoll's space at rest (need not be normalised; not along the
  // bone), and the turn allowed about it from the rest pose, minAngle..maxAngle, within
  // -170..170 degrees, minAngle <= maxAngle. Positive turns by the right-hand rule about axis:
  // with axis +x, a bone hanging down (-y) swings its tail backward (-z).
  Vec3 axis{1.f, 0.f, 0.f};
  float minAngle = 0.f;
  float maxAngle = 0.f;
};

struct RagdollBone {
  std::string name;     // for messages and look-ups
  int parent = -1;      // index of an earlier bone; -1 for the root (the first bone, and only it)
  Vec3 head{0.f};       // the joint with the parent, at rest (metres, ragdoll space)
  Vec3 tail{0.f};       // the far end, at rest; at least 0.02 m from head
  float radius = 0.1f;  // capsule radius, 0.01..1 m; the capsule runs from head to tail
  float mass = 1.f;     // kilograms, 0.1..1000
  RagdollJoint joint;   // ignored on the root
  // Name of an object under the ragdoll's object that follows this bone (keeping its rest
  // offset from it); "" for none. Written in bone order, so parents before children.
  std::string pivot;
};

class Ragdoll : public Component {
 public:
  std::vector<RagdollBone> bones;
  // Each bone's turn about its head at the start, relative to its parent and in the rest
  // axes (the root's turns the whole body); empty, or one per bone. startShift moves the
  // whole body from rest (metres, ragdoll space), as a figure's hips bob.
  std::vector<Quat> startPose;
  Vec3 startShift{0.f};
  float drag = 0.05f;        // linear damping per second of every bone, 0..
  float angularDrag = 0.8f;  // angular damping per second of every bone, 0..
  float friction = 0.8f;     // against what the bones slide on, 0..
  bool useGravity = true;

  // Pushes the whole body: spread over the bones by mass, so every bone gets the same change
  // of velocity (force and impulse divided by the total mass). Before the ragdoll is built the
  // push waits for it; ForceMode::Force acts over the next physics step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Sets every bone to velocity v (m/s) and stops its spin.
  void setVelocity(Vec3 v);
  // Mass-weighted mean velocity of the bones (m/s).
  Vec3 velocity() const;

  bool built() const { return backend != nullptr; }
  int FindBone(const std::string& name) const;  // index, or -1
  // A bone's pose in the world after the last physics step (before the first one: the rest
  // pose turned by startPose and moved by startShift, at the object's current pose). Its
  // frame: y along head -> tail, x as close to the ragdoll's x as that allows.
  Vec3 Head(int bone) const;
  Vec3 Tail(int bone) const;
  Quat Rotation(int bone) const;
  // A bone's turn relative to its parent since the rest pose (identity at rest), in the
  // parent's rest axes, i.e. in the same axes as RagdollJoint::axis. Identity for the root.
  Quat JointTurn(int bone) const;
  float totalMass() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ragdoll() = default;
  Ragdoll(const Ragdoll& o);  // the description only, none of the state

  // --- for PhysicsWorld ---
  struct Pose {
    Vec3 position{0.f};  // the capsule's centre
    Quat rotation = Identity();
  };
  struct Pending {
    Vec3 velocity{0.f}, force{0.f}, impulse{0.f};
    bool setVelocity = false;
  };
  // Checks the description; on a fault returns false with why (naming the bone).
  bool Validate(std::string& why) const;
  // Rest frame of a bone in ragdoll space (centre and rotation of its capsule).
  Pose RestFrame(int bone) const;
  // World poses the bones are built at: where they last were, or the start pose.
  std::vector<Pose> StartPoses() const;
  std::vector<Pose>& poses() { return poses_; }
  std::vector<Pose>& pivotOffsets() { return offsets_; }  // pivot pose in bone frame
  Pending& pending() { return pending_; }
  struct Backend;  // the world's record; not copied
  Backend* backend = nullptr;

 private:
  Pose PoseOf(int bone) const;                 // as last stepped, or as it will start
  Vec3 AlongBone(int bone, float side) const;  // head (-1) or tail (+1), world
  std::vector<Pose> poses_;                    // world, one per bone once built
  std::vector<Pose> offsets_;                  // measured at the first build, one per bone
  Pending pending_;
};

}  // namespace lh
