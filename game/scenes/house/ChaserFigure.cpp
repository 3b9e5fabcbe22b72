// The chasers' figures are built from primitives: tall, dark, thin bodies with a pale face
// and glowing eyes, posed by keyed transform tracks.
#include "game/scenes/house/ChaserFigure.hpp"

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/TransformTrack.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "game/enemies/playerdiesound.hpp"
#include "game/scenes/house/EnemyParts.hpp"

namespace lh::game {

const Look kVorla{"Vorla", {0.06f, 0.05f, 0.05f}, {0.62f, 0.58f, 0.52f}, {1.f, 0.2f, 0.1f}, 2.15f};
const Look kTobrek{"Tobrek", {0.05f, 0.06f, 0.08f}, {0.5f, 0.52f, 0.5f}, {0.9f, 0.9f, 0.6f}, 2.3f};
const Look kNos{"NOS", {0.04f, 0.03f, 0.04f}, {0.7f, 0.7f, 0.72f}, {0.7f, 0.1f, 0.9f}, 2.05f};

// The poses: every part is a pivot named "<name><Part>" under the figure's "<name>Model".
std::shared_ptr<AnimatorController> ChaserPoses(const Look& l) {
  auto c = std::make_shared<AnimatorController>(l.name + "Poses");
  const std::string n = l.name;
  const std::string legL = n + "LegL", legR = n + "LegR", armL = n + "ArmL", armR = n + "ArmR";
  const std::string head = n + "Head", model = n + "Model", torso = n + "Torso";
  const float hip = l.height * 0.47f;

  auto swing = [&](AnimatorState& st, float len, float legs, float arms, float lean) {
    TransformTrack ll(legL), lr(legR), al(armL), ar(armR), m(model);
    for (int k = 0; k <= 4; ++k) {
      const float t = len * k / 4.f;
      const float sgn = (k % 4 == 1) ? 1.f : (k % 4 == 3) ? -1.f : 0.f;
      ll.Rotation(t, {legs * sgn, 0.f, 0.f});
      lr.Rotation(t, {-legs * sgn, 0.f, 0.f});
      al.Rotation(t, {-arms * sgn, 0.f, 4.f});
      ar.Rotation(t, {arms * sgn, 0.f, -4.f});
      m.Pose(t, {0.f, (k % 2) ? 0.04f : 0.f, 0.f}, {lean, 0.f, 0.f});
    }
    st.tracks = {ll, lr, al, ar, m};
  };
  AnimatorState& idle = c->AddState("idle", 3.f, true);
  {
    TransformTrack t(torso), hd(head), m(model), al(armL), ar(armR);
    t.Position(0.f, {0.f, l.height * 0.66f, 0.f})
        .Position(1.5f, {0.f, l.height * 0.665f, 0.f})
        .Position(3.f, {0.f, l.height * 0.66f, 0.f});
    hd.Rotation(0.f, {8.f, -6.f, 0.f})
        .Rotation(1.5f, {10.f, 6.f, 0.f})
        .Rotation(3.f, {8.f, -6.f, 0.f});
    m.Pose(0.f, Vec3(0.f), {4.f, 0.f, 0.f});
    al.Rotation(0.f, {0.f, 0.f, 6.f});
    ar.Rotation(0.f, {0.f, 0.f, -6.f});
    idle.tracks = {t, hd, m, al, ar};
  }
  swing(c->AddState("walk", 1.3f, true), 1.3f, 24.f, 18.f, 6.f);
  swing(c->AddState("sprint", 0.6f, true), 0.6f, 48.f, 55.f, 18.f);
  AnimatorState& search = c->AddState("search", 2.4f, true);
  {
    TransformTrack hd(head);
    hd.Rotation(0.f, {10.f, -45.f, 0.f})
        .Rotation(1.2f, {10.f, 45.f, 0.f})
        .Rotation(2.4f, {10.f, -45.f, 0.f});
    search.tracks = {hd};
  }
  AnimatorState& bed = c->AddState("bed", 1.5f, true);
  {
    // Bent double, peering under the bed, one arm reaching in.
    TransformTrack m(model), al(armL), ar(armR), hd(head);
    m.Pose(0.f, {0.f, -0.1f, 0.f}, {62.f, 0.f, 0.f})
        .Pose(1.5f, {0.f, -0.15f, 0.f}, {68.f, 0.f, 0.f});
    al.Rotation(0.f, {-80.f, 0.f, 0.f})
        .Rotation(0.75f, {-95.f, 0.f, 0.f})
        .Rotation(1.5f, {-80.f, 0.f, 0.f});
    ar.Rotation(0.f, {-20.f, 0.f, -10.f});
    hd.Rotation(0.f, {-30.f, 0.f, 0.f});
    bed.tracks = {m, al, ar, hd};
  }
  AnimatorState& scare = c->AddState("Jumpscare", 0.5f, false);
  {
    // Lunges at the camera, arms thrown wide to grab, head thrown forward: the arms open
    // round the face instead of crossing in front of it.
    TransformTrack m(model), al(armL), ar(armR), hd(head);
    m.Pose(0.f, Vec3(0.f), Vec3(0.f)).Pose(0.25f, {0.f, 0.f, 0.35f}, {20.f, 0.f, 0.f});
    al.Rotation(0.f, Vec3(0.f)).Rotation(0.2f, {-110.f, 0.f, 70.f});
    ar.Rotation(0.f, Vec3(0.f)).Rotation(0.2f, {-110.f, 0.f, -70.f});
    hd.Rotation(0.f, Vec3(0.f))
        .Rotation(0.25f, {-15.f, 0.f, 8.f})
        .Rotation(0.5f, {-10.f, 0.f, -8.f});
    scare.tracks = {m, al, ar, hd};
  }
  (void)hip;
  const char* loops[] = {"idle", "walk", "sprint", "search", "bed"};
  for (const char* t : loops) c->AddTrigger(t);
  c->AddBool("Jumpscare");
  for (const char* to : loops)
    for (const char* from : loops)
      if (std::string(from) != to) c->AddTransition(from, to).OnTrigger(to);
  c->AddAnyStateTransition("Jumpscare").OnBool("Jumpscare", true);
  return c;
}

// The visible body: a thin, tall figure. Returns the model root.
void BuildBody(Scene& s, Object& root, const Look& l) {
  const std::string n = l.name;
  const float H = l.height;
  Object& model = Pivot(s, root, n + "Model", Vec3(0.f));
  Object& torso = Pivot(s, model, n + "Torso", {0.f, H * 0.66f, 0.f});
  Part(s, torso, n + "Chest", PrimitiveType::Capsule, Vec3(0.f), {0.42f, 0.36f, 0.26f}, l.body);
  Part(s, torso, n + "Neck", PrimitiveType::Cylinder, {0.f, H * 0.17f, 0.f}, {0.1f, 0.08f, 0.1f},
       l.skin);
  Object& head = Pivot(s, model, n + "Head", {0.f, H * 0.9f, 0.f});
  Part(s, head, n + "Skull", PrimitiveType::Sphere, Vec3(0.f), {0.26f, 0.32f, 0.26f}, l.skin,
       0.05f);
  for (float x : {-0.06f, 0.06f}) {
    Part(s, head, n + "Socket", PrimitiveType::Sphere, {x, 0.03f, 0.105f}, {0.07f, 0.06f, 0.04f},
         {0.02f, 0.02f, 0.02f});
    Part(s, head, n + "Eye", PrimitiveType::Sphere, {x, 0.03f, 0.125f}, {0.03f, 0.03f, 0.02f},
         l.eyes, 3.f);
  }
  Part(s, head, n + "Mouth", PrimitiveType::Box, {0.f, -0.08f, 0.115f}, {0.1f, 0.025f, 0.02f},
       {0.15f, 0.02f, 0.02f}, 0.3f);
  Part(s, head, n + "Hair", PrimitiveType::Sphere, {0.f, 0.07f, -0.03f}, {0.28f, 0.26f, 0.27f},
       {0.03f, 0.03f, 0.03f});
  for (int side : {-1, 1}) {
    const std::string lr = side < 0 ? "L" : "R";
    Object& arm = Pivot(s, model, n + "Arm" + lr, {0.25f * side, H * 0.8f, 0.f});
    Part(s, arm, n + "UpperArm" + lr, PrimitiveType::Capsule, {0.f, -0.25f, 0.f},
         {0.1f, 0.25f, 0.1f}, l.body);
    Part(s, arm, n + "Forearm" + lr, PrimitiveType::Capsule, {0.f, -0.62f, 0.02f},
         {0.08f, 0.22f, 0.08f}, l.body);
    Part(s, arm, n + "Hand" + lr, PrimitiveType::Sphere, {0.f, -0.86f, 0.03f},
         {0.08f, 0.12f, 0.06f}, l.skin);
    Object& leg = Pivot(s, model, n + "Leg" + lr, {0.11f * side, H * 0.47f, 0.f});
    Part(s, leg, n + "Thigh" + lr, PrimitiveType::Capsule, {0.f, -H * 0.12f, 0.f},
         {0.14f, H * 0.12f, 0.14f}, l.body * 0.8f);
    Part(s, leg, n + "Shin" + lr, PrimitiveType::Capsule, {0.f, -H * 0.35f, 0.f},
         {0.11f, H * 0.12f, 0.11f}, l.body * 0.8f);
    Part(s, leg, n + "Foot" + lr, PrimitiveType::Box, {0.f, -H * 0.46f, 0.06f},
         {0.1f, 0.06f, 0.24f}, {0.05f, 0.04f, 0.03f});
  }
}

// A jump-scare camera in front of the face, with the body that tumbles after a capture.
Object& JumpscareCamera(Scene& s, Object& parent, const std::string& name, float eye) {
  Object& cam = s.Create(name, &parent);
  cam.layer = kUnseen;
  // Far enough out that the "Jumpscare" lunge (the head comes about a metre forward) ends
  // with the face filling the view, half a metre off, instead of inside the camera; a little
  // below the eyes, looking up into them past the hair.
  cam.transform.localPosition = {0.f, eye - 0.17f, 1.55f};
  cam.transform.localRotation = Euler(-10.f, 180.f, 0.f);
  auto& c = cam.AddComponent<Camera>();
  c.depth = 20.f;
  c.fieldOfView = 55.f;
  c.nearClipPlane = 0.05f;
  auto& rb = cam.AddComponent<Rigidbody>();
  rb.isKinematic = true;
  rb.mass = 1.f;
  auto& col = cam.AddComponent<SphereCollider>(0.15f);
  col.setEnabled(false);
  // The thud of the camera hitting the floor (gated by the player's PlayerGone flag).
  auto& thud = cam.AddComponent<playerdiesound>();
  thud.HitSound = Voice(s, cam, name + "Thud", SynthSound::Thud, 0.9f);
  thud.HitSound->object().transform.localPosition = Vec3(0.f);
  cam.SetActive(false);
  return cam;
}

}  // namespace lh::game
