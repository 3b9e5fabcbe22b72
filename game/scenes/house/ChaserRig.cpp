/*
 * Lays out the chaser skeleton in proportion to the figure's height and turns it into scene
 * objects. The constructor fixes the limb lengths first, then adds bones by offsets from their
 * parents; MakeBones later creates one pivot per bone. Mesh, clips and ragdoll all use the same
 * bone indices.
 */
#include "game/scenes/house/ChaserRig.hpp"

#include "game/scenes/house/EnemyParts.hpp"

namespace lh::game {

const char* ChaserRig::BoneName(int bone) {
  static const char* const kNames[kCount] = {
      "Hips", "Spine",    "Torso", "Neck",      "Head",  "Jaw",      "ShoulderL",
      "ArmL", "ForearmL", "HandL", "ShoulderR", "ArmR",  "ForearmR", "HandR",
      "LegL", "ShinL",    "FootL", "LegR",      "ShinR", "FootR"};
  // An index out of range gives an empty name instead of reading past the table.
  return bone >= 0 && bone < kCount ? kNames[bone] : "";
}

ChaserRig::ChaserRig(const std::string& figure, float height)
    : name(figure), H(height), skeleton(std::make_shared<Skeleton>()) {
  // Long legs and longer arms: the hands hang at the knees.
  hipY = 0.5f * H;
  hipX = 0.055f * H;
  thigh = 0.235f * H;
  shin = 0.225f * H;
  // What the leg leaves of the hip height: 0.04 of H, so straight legs just reach the floor.
  ankleY = hipY - thigh - shin;
  shoulderX = 0.11f * H;
  upperArm = 0.175f * H;
  forearm = 0.165f * H;
  skull = {0.f, 0.925f * H, 0.012f * H};
  Skeleton& s = *skeleton;
  const Vec3 up(0.f, 1.f, 0.f), down(0.f, -1.f, 0.f);
  // The bone index only picks the name, so calls must keep the order of kNames for indices to
  // match the skeleton's.
  auto add = [&](int bone, int parent, Vec3 at, float length, float radius, Vec3 axis) {
    s.AddBone(name + BoneName(bone), parent, {at}, length, radius, axis);
  };
  add(Hips, -1, {0.f, hipY, 0.f}, 0.07f * H, 0.08f * H, up);
  add(Spine, Hips, {0.f, 0.07f * H, 0.f}, 0.13f * H, 0.07f * H, up);
  add(Torso, Spine, {0.f, 0.13f * H, 0.f}, 0.125f * H, 0.085f * H, up);
  add(Neck, Torso, {0.f, 0.125f * H, 0.f}, 0.04f * H, 0.026f * H, up);
  add(Head, Neck, {0.f, 0.04f * H, 0.f}, 0.12f * H, 0.05f * H, up);
  // The head joint rests at 0.865 of H, so the jaw sits 0.925 - 0.865 - 0.01 = 0.05 above it.
  add(Jaw, Head, {0.f, skull.y - 0.865f * H - 0.01f * H, skull.z - 0.01f * H}, 0.05f * H, 0.03f * H,
      {0.f, -0.5f, 1.f});
  for (int side : {-1, 1}) {
    const int base = side < 0 ? ShoulderL : ShoulderR;
    const float x = float(side);
    add(base, Torso, {x * 0.04f * H, 0.095f * H, 0.f}, 0.07f * H, 0.03f * H, {x, 0.f, 0.f});
    add(base + 1, base, {x * (shoulderX - 0.04f * H), 0.f, 0.f}, upperArm, 0.03f * H, down);
    add(base + 2, base + 1, {0.f, -upperArm, 0.f}, forearm, 0.022f * H, down);
    add(base + 3, base + 2, {0.f, -forearm, 0.f}, 0.11f * H, 0.02f * H, down);
  }
  for (int side : {-1, 1}) {
    const float x = float(side);
    const int leg = side < 0 ? LegL : LegR;
    add(leg, Hips, {x * hipX, 0.f, 0.f}, thigh, 0.045f * H, down);
    add(leg + 1, leg, {0.f, -thigh, 0.f}, shin, 0.03f * H, down);
    add(leg + 2, leg + 1, {0.f, -shin, 0.f}, 0.11f * H, 0.02f * H, {0.f, 0.f, 1.f});
  }
}

std::vector<Object*> ChaserRig::MakeBones(Scene& s, Object& under) const {
  std::vector<Object*> bones;
  // Parents come before their children, so bones[b.parent] already exists.
  for (const lh::Bone& b : skeleton->bones())
    bones.push_back(
        &Pivot(s, b.parent < 0 ? under : *bones[size_t(b.parent)], b.name, b.rest.position));
  return bones;
}

}  // namespace lh::game
