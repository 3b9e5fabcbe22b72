#pragma once
// A ragdoll for the physics tests and benchmarks: a plain human figure.
#include <vector>

#include "engine/physics/Ragdoll.hpp"

namespace lh::test {

// A 1.8 m figure standing at its object's origin, facing +z, with a pivot per bone.
inline std::vector<RagdollBone> RagdollFigure() {
  RagdollJoint spine{RagdollJoint::Cone, 25.f, 15.f};
  RagdollJoint neck{RagdollJoint::Cone, 35.f, 40.f};
  RagdollJoint shoulder{RagdollJoint::Cone, 80.f, 30.f};
  RagdollJoint hip{RagdollJoint::Cone, 60.f, 20.f};
  RagdollJoint elbow{RagdollJoint::Hinge, 0.f, 0.f, {1.f, 0.f, 0.f}, -140.f, 0.f};  // forward
  RagdollJoint knee{RagdollJoint::Hinge, 0.f, 0.f, {1.f, 0.f, 0.f}, 0.f, 140.f};    // backward
  std::vector<RagdollBone> b = {
      {"Pelvis", -1, {0, 0.95f, 0}, {0, 1.15f, 0}, 0.13f, 12.f, {}, ""},
      {"Chest", 0, {0, 1.15f, 0}, {0, 1.5f, 0}, 0.15f, 20.f, spine, ""},
      {"Head", 1, {0, 1.52f, 0}, {0, 1.78f, 0}, 0.11f, 5.f, neck, ""},
      {"UpperArmL", 1, {0.24f, 1.45f, 0}, {0.24f, 1.15f, 0}, 0.05f, 2.5f, shoulder, ""},
      {"ForearmL", 3, {0.24f, 1.13f, 0}, {0.24f, 0.85f, 0}, 0.045f, 1.5f, elbow, ""},
      {"UpperArmR", 1, {-0.24f, 1.45f, 0}, {-0.24f, 1.15f, 0}, 0.05f, 2.5f, shoulder, ""},
      {"ForearmR", 5, {-0.24f, 1.13f, 0}, {-0.24f, 0.85f, 0}, 0.045f, 1.5f, elbow, ""},
      {"ThighL", 0, {0.1f, 0.93f, 0}, {0.1f, 0.5f, 0}, 0.07f, 7.f, hip, ""},
      {"ShinL", 7, {0.1f, 0.48f, 0}, {0.1f, 0.06f, 0}, 0.055f, 4.f, knee, ""},
      {"ThighR", 0, {-0.1f, 0.93f, 0}, {-0.1f, 0.5f, 0}, 0.07f, 7.f, hip, ""},
      {"ShinR", 9, {-0.1f, 0.48f, 0}, {-0.1f, 0.06f, 0}, 0.055f, 4.f, knee, ""},
  };
  for (RagdollBone& bone : b) bone.pivot = bone.name + "Pivot";
  return b;
}

}  // namespace lh::test
