// The chasers' figures: tall, gaunt bodies in dark rags on the chaser skeleton, with a pale,
// hollow-eyed face and glowing eyes, posed by the bone clips.
#include "game/scenes/house/ChaserFigure.hpp"

#include <map>
#include <sstream>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/TransformTrack.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/enemies/playerdiesound.hpp"
#include "game/scenes/house/ChaserClips.hpp"
#include "game/scenes/house/ChaserMesh.hpp"
#include "game/scenes/house/ChaserRig.hpp"
#include "game/scenes/house/EnemyParts.hpp"

namespace lh::game {

const Look kVorla{"Vorla", {0.06f, 0.05f, 0.05f}, {0.62f, 0.58f, 0.52f}, {1.f, 0.2f, 0.1f}, 2.15f};
const Look kTobrek{"Tobrek", {0.05f, 0.06f, 0.08f}, {0.5f, 0.52f, 0.5f}, {0.9f, 0.9f, 0.6f}, 2.3f};
const Look kNos{"NOS", {0.04f, 0.03f, 0.04f}, {0.7f, 0.7f, 0.72f}, {0.7f, 0.1f, 0.9f}, 2.05f};

std::shared_ptr<AnimatorController> ChaserPoses(const Look& l) {
  return ChaserClips(ChaserRig(l.name, l.height));
}

namespace {

// The skin of a look, made once and shared by every figure wearing it (the chaser and its
// knocked-down copy) while any of them lives.
std::shared_ptr<SkinnedMesh> MeshFor(const ChaserRig& rig, const Look& l) {
  static std::map<std::string, std::weak_ptr<SkinnedMesh>> made;
  std::ostringstream key;
  key << l.body.x << l.body.y << l.body.z << l.skin.x << l.skin.y << l.skin.z << l.eyes.x
      << l.eyes.y << l.eyes.z << l.height;
  if (auto m = made[key.str()].lock()) return m;
  auto m = BuildChaserMesh(rig, l);
  made[key.str()] = m;
  return m;
}

}  // namespace

void BuildBody(Scene& s, Object& root, const Look& l) {
  const ChaserRig rig(l.name, l.height);
  Object& model = Pivot(s, root, l.name + "Model", Vec3(0.f));
  const std::vector<Object*> bones = rig.MakeBones(s, model);
  auto& skin = model.AddComponent<SkinnedMeshRenderer>(MeshFor(rig, l), rig.skeleton);
  skin.specular = 0.15f;
  // Between the eyes, on the skin: where the jump-scare camera looks.
  Object& head = *bones[ChaserRig::Head];
  Pivot(s, head, l.name + "Face",
        rig.skull + Vec3(0.f, 0.01f, 0.054f) * l.height - rig.JointAtRest(ChaserRig::Head));
}

// A jump-scare camera in front of the face, with the body that tumbles after a capture.
Object& JumpscareCamera(Scene& s, Object& parent, const std::string& name, float eye) {
  Object& cam = s.Create(name, &parent);
  cam.layer = kUnseen;
  // Far enough out that the "Jumpscare" lunge (the face comes some 0.7 m forward) ends with
  // the face filling the view, half a metre off, instead of inside the camera; a little below
  // the eyes, looking up into them.
  cam.transform.localPosition = {0.f, eye - 0.1f, 1.25f};
  cam.transform.localRotation = Euler(-6.f, 180.f, 0.f);
  // A dim light from the camera's side, so the face it looks at reads in a dark room.
  Light& glow = cam.AddComponent<Light>(LightType::Point);
  glow.range = 2.5f;
  glow.intensity = 0.9f;
  glow.color = {1.f, 0.85f, 0.75f};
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
