#pragma once
// The chasers' figures: what Vorla, Tobrek and NOS look like, their poses and the jump-scare
// camera in front of each face (the body a shot one leaves is in ChaserRagdoll).
//
// Every bone of the chaser skeleton (ChaserRig) is an object named "<name><Bone>" ("VorlaHead",
// "VorlaLegL") under the figure's "<name>Model", which carries the skinned mesh; the poses
// ("idle", "walk", "sprint", "search", "bed", "Jumpscare", ChaserClips) turn those bones.
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh {
class AnimatorController;
}

namespace lh::game {

struct Look {
  std::string name;
  Vec3 body;  // clothes
  Vec3 skin;  // face and hands
  Vec3 eyes;  // glow colour
  float height;
};

extern const Look kVorla;
extern const Look kTobrek;
extern const Look kNos;

// The poses every chaser's animator plays: looping "idle", "walk", "sprint", "search", "bed"
// (each entered from the others by the trigger of its name) and the one-shot "Jumpscare"
// (from any state while its flag is set).
std::shared_ptr<AnimatorController> ChaserPoses(const Look& l);
// The visible body under root: "<name>Model" and its joints, l.height tall (metres) from
// root's origin at the feet, facing +z.
void BuildBody(Scene& s, Object& root, const Look& l);
// A jump-scare camera in front of the face (eye: eye height above parent's origin, metres),
// inactive, with the body that tumbles after a capture and its thud.
Object& JumpscareCamera(Scene& s, Object& parent, const std::string& name, float eye);

}  // namespace lh::game
