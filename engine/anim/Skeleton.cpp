/*
 * Builds the bone tree and turns poses into world and skinning matrices. AddBone appends to three
 * arrays that share one index (bones, bind, inverse bind) and accepts a parent only when it is
 * already stored. ComputeWorld relies on that order for its single forward pass, and its output
 * feeds ComputeSkin.
 */
#include "engine/anim/Skeleton.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace lh {

Mat4 BonePose::Matrix() const {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the rotation's columns makes a point scale first, then rotate, then move by the
  // translation in column 3.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.f);
  return m;
}

int Skeleton::AddBone(const std::string& name, int parent, const BonePose& rest, float length,
                      float radius, Vec3 axis) {
  auto fail = [&](const std::string& why) {
    Log::Write("Skeleton::AddBone: bone '" + name + "' not added: " + why);
    return -1;
  };
  if (name.empty()) return fail("empty name");
  if (Find(name) >= 0) return fail("the name is taken");
  // size() is the index the new bone would get, so this also rules out a bone being its own
  // parent.
  if (parent < -1 || parent >= size()) return fail("its parent is not an earlier bone");
  if (size() >= kMaxBones) return fail("more than " + std::to_string(kMaxBones) + " bones");
  const Vec3 dir = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(0.f, 1.f, 0.f);
  bones_.push_back({name, parent, rest, std::max(length, 0.f), std::max(radius, 0.f), dir});
  const Mat4 local = rest.Matrix();
  bind_.push_back(parent < 0 ? local : bind_[size_t(parent)] * local);
  inverseBind_.push_back(glm::inverse(bind_.back()));
  return size() - 1;
}

int Skeleton::Find(const std::string& name) const {
  for (int i = 0; i < size(); ++i)
    if (bones_[size_t(i)].name == name) return i;
  return -1;
}

Pose Skeleton::RestPose() const {
  Pose p;
  p.reserve(bones_.size());
  for (const Bone& b : bones_) p.push_back(b.rest);
  return p;
}

void Skeleton::ComputeWorld(const Pose& pose, const Mat4& root, std::vector<Mat4>& world) const {
  world.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& b = bones_[i];
    const Mat4 local = (i < pose.size() ? pose[i] : b.rest).Matrix();
    // The parent's entry was already rewritten in this pass, because its index is lower.
    world[i] = (b.parent < 0 ? root : world[size_t(b.parent)]) * local;
  }
}

void Skeleton::ComputeSkin(const std::vector<Mat4>& world, std::vector<Mat4>& skin) const {
  skin.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i)
    skin[i] = (i < world.size() ? world[i] : bind_[i]) * inverseBind_[i];
}

}  // namespace lh
