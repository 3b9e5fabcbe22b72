#include "game/scenes/house/ChaserRagdoll.hpp"

#include <vector>

#include "engine/physics/Ragdoll.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/enemies/AddForce.hpp"
#include "game/enemies/RagdollManager.hpp"
#include "game/scenes/house/ChaserRig.hpp"
#include "game/scenes/house/EnemyParts.hpp"

namespace lh::game {

namespace {

// How far each joint gives. Knees bend back only, elbows forward only (about +x, a turn
// positive by the right-hand rule swings a hanging bone backward).
const RagdollJoint kSpine{RagdollJoint::Cone, 25.f, 20.f};
const RagdollJoint kNeck{RagdollJoint::Cone, 40.f, 45.f};
const RagdollJoint kShoulder{RagdollJoint::Cone, 85.f, 35.f};
const RagdollJoint kHip{RagdollJoint::Cone, 70.f, 20.f};
const RagdollJoint kElbow{RagdollJoint::Hinge, 0.f, 0.f, {1.f, 0.f, 0.f}, -130.f, 0.f};
const RagdollJoint kKnee{RagdollJoint::Hinge, 0.f, 0.f, {1.f, 0.f, 0.f}, 0.f, 135.f};

// The ragdoll's bones laid over the chaser skeleton: each runs from one joint of the rig to
// the next and carries the skeleton bone `pivot` (and so every bone under it that the ragdoll
// has no body for: the shoulders, hands, feet and jaw). Radii are fractions of the height,
// kept apart where limbs hang side by side (hands beside the thighs). About 75 kg.
struct BonePlan {
  const char* name;
  int parent;    // index in kPlan
  int from;      // rig joint at the bone's head
  int to;        // rig joint at its tail
  float reach;   // how far past that joint the bone goes on (fingertips, crown), fraction of H
  float radius;  // fraction of H
  float mass;    // kilograms
  const RagdollJoint* joint;
  int pivot;  // rig bone the body carries
};
using R = ChaserRig;
const BonePlan kPlan[] = {
    {"Pelvis", -1, R::Hips, R::Spine, 0.f, 0.065f, 11.f, nullptr, R::Hips},
    {"Chest", 0, R::Spine, R::Neck, 0.f, 0.07f, 24.f, &kSpine, R::Spine},
    {"Head", 1, R::Neck, R::Head, 0.11f, 0.055f, 5.f, &kNeck, R::Neck},
    {"UpperArmL", 1, R::ArmL, R::ForearmL, 0.f, 0.028f, 2.5f, &kShoulder, R::ArmL},
    {"ForearmL", 3, R::ForearmL, R::HandL, 0.09f, 0.018f, 1.8f, &kElbow, R::ForearmL},
    {"UpperArmR", 1, R::ArmR, R::ForearmR, 0.f, 0.028f, 2.5f, &kShoulder, R::ArmR},
    {"ForearmR", 5, R::ForearmR, R::HandR, 0.09f, 0.018f, 1.8f, &kElbow, R::ForearmR},
    {"ThighL", 0, R::LegL, R::ShinL, 0.f, 0.033f, 8.f, &kHip, R::LegL},
    {"ShinL", 7, R::ShinL, R::FootL, 0.f, 0.026f, 4.5f, &kKnee, R::ShinL},
    {"ThighR", 0, R::LegR, R::ShinR, 0.f, 0.033f, 8.f, &kHip, R::LegR},
    {"ShinR", 9, R::ShinR, R::FootR, 0.f, 0.026f, 4.5f, &kKnee, R::ShinR},
};

std::vector<RagdollBone> Bones(const ChaserRig& rig) {
  std::vector<RagdollBone> bones;
  for (const BonePlan& p : kPlan) {
    RagdollBone b;
    b.name = p.name;
    b.parent = p.parent;
    b.head = rig.JointAtRest(p.from);
    const Vec3 to = rig.JointAtRest(p.to);
    b.tail = to + Normalized(to - b.head) * (p.reach * rig.H);
    b.radius = p.radius * rig.H;
    b.mass = p.mass;
    if (p.joint) b.joint = *p.joint;
    b.pivot = rig.skeleton->bones()[size_t(p.pivot)].name;
    bones.push_back(b);
  }
  return bones;
}

}  // namespace

Object& BuildRagdoll(HouseBuild& h, Object& holder, const std::string& name, const Look& l) {
  Scene& s = h.scene;
  Object& rag = s.Create(name, &holder);
  rag.layer = kUnseen;
  // The chaser's own figure, its skeleton's bones named after the copy ("ragdollvorlaHips").
  Look figure = l;
  figure.name = name;
  BuildBody(s, rag, figure);
  const ChaserRig rig(name, l.height);
  rag.AddComponent<Ragdoll>().bones = Bones(rig);
  Object& chest = *rag.FindChild(rig.skeleton->bones()[R::Spine].name);
  Object& smokeObj = Pivot(s, chest, name + "Smoke", {0.f, 0.1f * l.height, 0.f});
  auto& smoke = smokeObj.AddComponent<ParticleSystem>();
  smoke.duration = 2.f;
  smoke.emissionRate = 30.f;
  smoke.burstCount = 30;
  smoke.spawnRadius = 0.6f;
  smoke.startSize = 0.6f;
  smoke.endSize = 2.2f;
  smoke.color = {0.35f, 0.35f, 0.38f};
  rag.AddComponent<AddForce>();
  auto& rm = rag.AddComponent<RagdollManager>();
  rm.Ragdoll = Ref<Object>(&rag);
  rm.Smoke = Ref<ParticleSystem>(&smoke);
  return rag;
}

}  // namespace lh::game
