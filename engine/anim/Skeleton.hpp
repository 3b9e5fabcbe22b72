#pragma once
// A skeleton: bones in a tree, each with its rest pose relative to its parent, and the
// inverse bind matrices that take a point of a skinned mesh (built in the skeleton's space
// at rest) into each bone's own space.
//
//   Skeleton sk;
//   const int hips = sk.AddBone("Hips", -1, {{0, 1, 0}});          // 1 m above the root
//   const int thigh = sk.AddBone("ThighL", hips, {{0.1f, 0, 0}}, 0.45f, 0.08f);
//   Pose pose = sk.RestPose();
//   pose[thigh].rotation = Euler(30, 0, 0);
//   std::vector<Mat4> world, skin;
//   sk.ComputeWorld(pose, rootToWorld, world);   // one pass, parents before children
//   sk.ComputeSkin(world, skin);                 // world * inverse bind, for the renderer
//
// Units: metres, radians inside quaternions (build them with lh::Euler in degrees). The
// skeleton's space has y up and +z forward, like every object; a bone's shape runs from its
// joint along its `axis` (its own space) for `length` metres.
// Limits: at most kMaxBones bones (the renderer's bone palette); a bone's parent must be
// added before it, so world matrices come out in one pass from first to last.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace lh {

// Local transform of one bone relative to its parent (or, for a root bone, to the skeleton).
struct BonePose {
  Vec3 position{0.f};          // metres
  Quat rotation = Identity();  // unit quaternion
  Vec3 scale{1.f};             // > 0 on every axis

  Mat4 Matrix() const;
};

// A pose: one local transform per bone, index-aligned with Skeleton::bones().
using Pose = std::vector<BonePose>;

struct Bone {
  std::string name;
  int parent = -1;  // index of the parent bone, -1 for a root
  BonePose rest;    // local rest transform
  // Shape hints for whoever gives the bone a body (a ragdoll's capsule, a bounding box):
  float length = 0.f;        // metres from the joint along axis to where the bone ends
  float radius = 0.f;        // metres of flesh round the bone, >= 0
  Vec3 axis{0.f, 1.f, 0.f};  // unit direction of the bone in its own space
};

class Skeleton {
 public:
  static constexpr int kMaxBones = 32;

  // Adds a bone; returns its index, or -1 (and logs where and why) when the name is empty
  // or taken, the parent is not an earlier bone, or the skeleton already has kMaxBones.
  // axis need not be normalised (a zero axis keeps +y).
  int AddBone(const std::string& name, int parent, const BonePose& rest, float length = 0.f,
              float radius = 0.f, Vec3 axis = Vec3(0.f, 1.f, 0.f));

  const std::vector<Bone>& bones() const { return bones_; }
  int size() const { return int(bones_.size()); }
  // Index of the bone of that exact name, -1 when none.
  int Find(const std::string& name) const;

  // The rest pose (every bone's rest transform).
  Pose RestPose() const;
  // Skeleton-space matrix of each bone at rest, and its inverse (the inverse bind matrix).
  const Mat4& bindMatrix(int bone) const { return bind_[size_t(bone)]; }
  const Mat4& inverseBindMatrix(int bone) const { return inverseBind_[size_t(bone)]; }

  // World matrix of every bone for a pose, in one pass: world[i] = root * ... * local[i].
  // A pose of the wrong size gives the rest pose's matrices for the missing bones.
  void ComputeWorld(const Pose& pose, const Mat4& root, std::vector<Mat4>& world) const;
  // Skinning matrices from world matrices: skin[i] = world[i] * inverseBind[i], which take a
  // vertex of the rest mesh to where bone i carries it.
  void ComputeSkin(const std::vector<Mat4>& world, std::vector<Mat4>& skin) const;

 private:
  std::vector<Bone> bones_;
  std::vector<Mat4> bind_, inverseBind_;
};

}  // namespace lh
