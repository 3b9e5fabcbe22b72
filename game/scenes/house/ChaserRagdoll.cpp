#include "game/scenes/house/ChaserRagdoll.hpp"

#include <vector>

#include "engine/physics/Ragdoll.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/enemies/AddForce.hpp"
#include "game/enemies/RagdollManager.hpp"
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

// The bones of a figure H metres tall, laid over its parts (see BuildBody): the hips at 0.47 H,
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

// Which bone carries each part of the figure, by the part's name after the figure's name.
struct Carried {
  const char* part;
  const char* bone;
};
const Carried kCarried[] = {
    {"Chest", "Chest"},
    {"Neck", "Chest"},
    {"Skull", "Head"},
    {"Socket", "Head"},
    {"Eye", "Head"},
    {"Mouth", "Head"},
    {"Hair", "Head"},
    {"UpperArmL", "UpperArmL"},
    {"ForearmL", "ForearmL"},
    {"HandL", "ForearmL"},
    {"UpperArmR", "UpperArmR"},
    {"ForearmR", "ForearmR"},
    {"HandR", "ForearmR"},
    {"ThighL", "ThighL"},
    {"ShinL", "ShinL"},
    {"FootL", "ShinL"},
    {"ThighR", "ThighR"},
    {"ShinR", "ShinR"},
    {"FootR", "ShinR"},
};

// Moves every part of the standing figure `figure` under `from` onto the pivot of its bone
// ("<name><Bone>" under rag), where it stands now.
void HangParts(Object& from, const std::string& figure, Object& rag, const std::string& name) {
  std::vector<Object*> parts;
  std::vector<Object*> stack{&from};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o->GetComponent<MeshRenderer>()) parts.push_back(o);
    for (Object* ch : o->children()) stack.push_back(ch);
  }
  for (Object* part : parts)
    for (const Carried& c : kCarried)
      if (part->name == figure + c.part)
        if (Object* pivot = rag.FindChild(name + c.bone)) part->SetParent(pivot, true);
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
  HangParts(standing, figure.name, rag, name);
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
