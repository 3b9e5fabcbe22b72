#include "game/scenes/house/ChaserRagdoll.hpp"

#include <algorithm>
#include <vector>

#include "engine/physics/Ragdoll.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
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

// The bones of a figure H metres tall, laid over its skeleton (ChaserRig): the hips at 0.47 H,
// the shoulders at 0.8 H and 0.25 m out, the arms 0.92 m long to the fingertips. About 74 kg.
std::vector<RagdollBone> Bones(float H) {
  const float hip = 0.47f * H, shoulder = 0.8f * H, head = 0.9f * H;
  std::vector<RagdollBone> b = {
      {"Pelvis", -1, {0, hip - 0.06f, 0}, {0, hip + 0.1f, 0}, 0.14f, 11.f, {}, ""},
      {"Chest", 0, {0, hip + 0.1f, 0}, {0, shoulder + 0.02f, 0}, 0.15f, 24.f, kSpine, ""},
      {"Head", 1, {0, head - 0.12f, 0}, {0, head + 0.15f, 0}, 0.13f, 5.f, kNeck, ""},
  };
  for (float side : {1.f, -1.f}) {
    const char* lr = side > 0.f ? "L" : "R";
    const int up = static_cast<int>(b.size()), thigh = up + 2;
    const float arm = 0.25f * side, leg = 0.11f * side;
    b.push_back({std::string("UpperArm") + lr,
                 1,
                 {arm, shoulder, 0},
                 {arm, shoulder - 0.41f, 0},
                 0.055f,
                 2.5f,
                 kShoulder,
                 ""});
    b.push_back({std::string("Forearm") + lr,
                 up,
                 {arm, shoulder - 0.42f, 0},
                 {arm, shoulder - 0.92f, 0},
                 0.045f,
                 1.8f,
                 kElbow,
                 ""});
    b.push_back(
        {std::string("Thigh") + lr, 0, {leg, hip, 0}, {leg, 0.245f * H, 0}, 0.07f, 8.f, kHip, ""});
    b.push_back({std::string("Shin") + lr,
                 thigh,
                 {leg, 0.235f * H, 0},
                 {leg, 0.065f, 0},
                 0.055f,
                 4.5f,
                 kKnee,
                 ""});
  }
  return b;
}

// The chaser skeleton's bones that go onto the ragdoll's: the first bone of each stretch
// the ragdoll carries as one (the bones below it follow it).
const int kHung[] = {ChaserRig::Hips,     ChaserRig::Spine, ChaserRig::Head,     ChaserRig::ArmL,
                     ChaserRig::ForearmL, ChaserRig::ArmR,  ChaserRig::ForearmR, ChaserRig::LegL,
                     ChaserRig::ShinL,    ChaserRig::LegR,  ChaserRig::ShinR};

float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float t = Clamp01(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f));
  return glm::length(p - (a + ab * t));
}

// Hangs the standing figure `figure` (its skeleton's bone objects under model) on the
// ragdoll's pivots, each bone on the ragdoll bone nearest its joint, where it stands now; the
// skin goes onto the ragdoll's own object, which then holds every bone it bends.
void HangFigure(Object& model, const std::string& figure, Object& rag, const Ragdoll& body) {
  for (int b : kHung) {
    Object* bone = model.FindChild(figure + ChaserRig::BoneName(b));
    if (!bone) continue;
    const Vec3 at = rag.transform.InverseTransformPoint(bone->transform.position());
    const RagdollBone* best = nullptr;
    for (const RagdollBone& rb : body.bones)
      if (!best ||
          DistanceToSegment(at, rb.head, rb.tail) < DistanceToSegment(at, best->head, best->tail))
        best = &rb;
    if (Object* pivot = best ? rag.FindChild(best->pivot) : nullptr) bone->SetParent(pivot, true);
  }
  if (const auto* skin = model.GetComponent<SkinnedMeshRenderer>())
    rag.AddComponent<SkinnedMeshRenderer>(*skin);
}

}  // namespace

Object& BuildRagdoll(HouseBuild& h, Object& holder, const std::string& name, const Look& l) {
  Scene& s = h.scene;
  Object& rag = s.Create(name, &holder);
  rag.layer = kUnseen;
  auto& body = rag.AddComponent<Ragdoll>();
  body.bones = Bones(l.height);
  for (RagdollBone& bone : body.bones) {
    bone.pivot = name + bone.name;
    Pivot(s, rag, bone.pivot, bone.head);
  }
  // The chaser's own figure, standing, taken apart onto the bones.
  Look figure = l;
  figure.name = name + "Figure";
  Object& standing = Pivot(s, rag, figure.name, Vec3(0.f));
  BuildBody(s, standing, figure);
  HangFigure(*standing.FindChild(figure.name + "Model"), figure.name, rag, body);
  s.Destroy(standing);
  Object& chest = *rag.FindChild(name + "Chest");
  Object& smokeObj = Pivot(s, chest, name + "Smoke", {0.f, 0.2f, 0.f});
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
