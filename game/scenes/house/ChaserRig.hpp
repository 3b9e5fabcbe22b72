#pragma once
// The chasers' skeleton: one layout for all three, scaled by the figure's height. Shared by
// the mesh that is skinned to it and the clips that pose it. Every bone is also a scene
// object named "<figure><Bone>" ("VorlaHead"), under the figure's "<figure>Model".
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"

namespace lh::game {

struct ChaserRig {
  enum Bone {
    Hips,
    Spine,
    Torso,
    Neck,
    Head,
    Jaw,
    ShoulderL,
    ArmL,
    ForearmL,
    HandL,
    ShoulderR,
    ArmR,
    ForearmR,
    HandR,
    LegL,
    ShinL,
    FootL,
    LegR,
    ShinR,
    FootR,
    kCount
  };
  static const char* BoneName(int bone);  // "Hips" ... "FootR"

  // name: the figure's ("Vorla"); height: metres from the soles to the crown.
  ChaserRig(const std::string& name, float height);

  std::string name;
  float H;
  // Joint heights and lengths, metres (skeleton space: origin between the soles, +z front).
  float hipY, hipX, thigh, shin, ankleY;
  float shoulderX, upperArm, forearm;
  Vec3 skull;  // centre of the skull at rest
  std::shared_ptr<Skeleton> skeleton;

  Vec3 JointAtRest(int bone) const { return Vec3(skeleton->bindMatrix(bone)[3]); }
  // The bone's rest position relative to its parent.
  Vec3 Offset(int bone) const { return skeleton->bones()[size_t(bone)].rest.position; }
  // An object per bone, at rest, in the skeleton's tree under `under` (the skeleton's space);
  // index-aligned with the bones.
  std::vector<Object*> MakeBones(Scene& s, Object& under) const;
};

}  // namespace lh::game
