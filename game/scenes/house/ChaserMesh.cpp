/*
 * Builds one skinned mesh for a chaser by lofting tubes through rings, each with a centre, two
 * radii, bones, a colour and a material, laid out in the rig's rest pose. BuildChaserMesh sets the
 * order: torso, a leg and an arm for each side, then the head, all through one SkinBuilder, and
 * only after that are the normals and the mesh finished. Sizes are fractions of the figure's
 * height, scaled by rig.H as the rings are made. Bones are given by index, not by name, so figures
 * with different name prefixes can share a mesh.
 */
#include "game/scenes/house/ChaserMesh.hpp"

#include <vector>

#include "game/scenes/house/FigureHead.hpp"
#include "game/scenes/house/SkinBuilder.hpp"

namespace lh::game {

namespace {

using R = ChaserRig;
constexpr SurfaceMaterial kCloth = SurfaceMaterial::Fabric;
constexpr SurfaceMaterial kSkin = SurfaceMaterial::Skin;

// One ring of a plan: height (fraction of the figure's), radii (fractions), bones.
struct Step {
  float y, rx, rz;
  // Rig bone indices the ring is bound to, mixed by w; where w is 0 both are the same bone, so the
  // ring follows that bone alone.
  int a, b;
  float w;
  bool bare;  // skin instead of cloth
};

void Torso(SkinBuilder& b, const R& rig, Vec4 cloth, Vec4 skin) {
  // The rings go upward, like the direction given to Loft, and the mixed ones lie around the rig's
  // joints: the Neck joint rests at 0.5 + 0.07 + 0.13 + 0.125 = 0.825, between the rings at 0.82
  // and 0.835. The heights are literals, so new spine lengths in ChaserRig must be carried over
  // here.
  const Step steps[] = {
      {0.465f, 0.06f, 0.045f, R::Hips, R::Hips, 0.f, false},
      {0.50f, 0.082f, 0.055f, R::Hips, R::Hips, 0.f, false},
      {0.55f, 0.076f, 0.05f, R::Hips, R::Spine, 0.4f, false},
      {0.60f, 0.064f, 0.043f, R::Spine, R::Spine, 0.f, false},  // a starved waist
      {0.65f, 0.07f, 0.047f, R::Spine, R::Torso, 0.5f, false},
      {0.70f, 0.082f, 0.054f, R::Torso, R::Torso, 0.f, false},
      {0.75f, 0.088f, 0.056f, R::Torso, R::Torso, 0.f, false},
      {0.785f, 0.08f, 0.05f, R::Torso, R::Torso, 0.f, false},
      {0.802f, 0.066f, 0.044f, R::Torso, R::Torso, 0.f, false},  // sloping shoulders
      {0.82f, 0.04f, 0.034f, R::Torso, R::Neck, 0.3f, false},
      {0.835f, 0.026f, 0.026f, R::Neck, R::Neck, 0.f, true},
      {0.87f, 0.023f, 0.025f, R::Neck, R::Head, 0.6f, true},
      {0.9f, 0.025f, 0.03f, R::Head, R::Head, 0.f, true},
  };
  std::vector<Ring> rings;
  for (const Step& s : steps)
    rings.push_back({{0.f, s.y * rig.H, -0.008f * rig.H},
                     s.rx * rig.H,
                     s.rz * rig.H,
                     {s.a, s.b, s.w},
                     s.bare ? skin : cloth,
                     s.bare ? kSkin : kCloth});
  b.Loft(rings, {0, 1, 0}, {1, 0, 0}, 20, true, false);
}

void Leg(SkinBuilder& b, const R& rig, int side, Vec4 cloth, Vec4 skin) {
  // The shin is leg + 1 and the foot leg + 2 on both sides, which relies on the rig's bone order.
  const int leg = side < 0 ? R::LegL : R::LegR;
  const float x = float(side) * rig.hipX;
  // Starts at 0.52, above the torso's lowest ring at 0.465, so the two tubes overlap at the hip,
  // and ends on the ankle joint at 0.5 - 0.235 - 0.225 = 0.04.
  const Step steps[] = {
      {0.52f, 0.05f, 0.05f, R::Hips, R::Hips, 0.f, false},
      {0.48f, 0.046f, 0.047f, R::Hips, leg, 0.8f, false},
      {0.42f, 0.038f, 0.04f, leg, leg, 0.f, false},
      {0.34f, 0.03f, 0.032f, leg, leg, 0.f, false},
      {0.275f, 0.026f, 0.028f, leg, leg + 1, 0.5f, false},  // the knee
      {0.25f, 0.028f, 0.03f, leg + 1, leg + 1, 0.f, false},
      {0.2f, 0.026f, 0.028f, leg + 1, leg + 1, 0.f, false},
      {0.13f, 0.02f, 0.021f, leg + 1, leg + 1, 0.f, true},
      {0.07f, 0.016f, 0.017f, leg + 1, leg + 2, 0.3f, true},
      {0.04f, 0.018f, 0.02f, leg + 2, leg + 2, 0.f, true},
  };
  std::vector<Ring> rings;
  for (const Step& s : steps)
    rings.push_back({{x, s.y * rig.H, 0.f},
                     s.rx * rig.H,
                     s.rz * rig.H,
                     {s.a, s.b, s.w},
                     s.bare ? skin : cloth,
                     s.bare ? kSkin : kCloth});
  b.Loft(rings, {0, -1, 0}, {1, 0, 0}, 12, false, false);
  // The foot: heel to long toes, along +z.
  const float H = rig.H;
  std::vector<Ring> foot;
  const float zs[] = {-0.03f, -0.01f, 0.03f, 0.07f, 0.1f};
  const float ys[] = {0.022f, 0.02f, 0.016f, 0.011f, 0.007f};
  const float rs[] = {0.014f, 0.02f, 0.022f, 0.02f, 0.012f};
  // The upright radius is 0.9 of the centre's height, which keeps the sole just above the floor:
  // at the heel 0.022 - 0.0198 = 0.0022 of H.
  for (int i = 0; i < 5; ++i)
    foot.push_back({{x, ys[i] * H, zs[i] * H},
                    rs[i] * H,
                    ys[i] * H * 0.9f,
                    {leg + 2, leg + 2, 0.f},
                    skin * Vec4(0.7f, 0.7f, 0.7f, 1.f),
                    kSkin});
  b.Loft(foot, {0, 0, 1}, {1, 0, 0}, 10, true, true);
}

}  // namespace

void ChaserArm(SkinBuilder& b, const ChaserRig& rig, int side, Vec4 cloth, Vec4 skin) {
  const int sh = side < 0 ? R::ShoulderL : R::ShoulderR;
  const int arm = sh + 1, fore = sh + 2, hand = sh + 3;
  const float H = rig.H, x = float(side) * rig.shoulderX;
  // Joint heights as fractions of H, read from the rig so the sleeve follows its arm lengths: top
  // is 0.5 + 0.07 + 0.13 + 0.095 = 0.795, the elbow 0.62 and the wrist 0.455.
  const float top = rig.JointAtRest(arm).y / H, elbow = top - rig.upperArm / H,
              wrist = elbow - rig.forearm / H;
  const Step steps[] = {
      {top + 0.012f, 0.022f, 0.026f, R::Torso, arm, 0.5f, false},
      {top - 0.005f, 0.03f, 0.031f, sh, arm, 0.8f, false},
      {top - 0.07f, 0.026f, 0.027f, arm, arm, 0.f, false},
      {elbow + 0.01f, 0.021f, 0.022f, arm, fore, 0.5f, false},
      {elbow - 0.03f, 0.02f, 0.021f, fore, fore, 0.f, true},
      {elbow - 0.1f, 0.017f, 0.018f, fore, fore, 0.f, true},
      {wrist + 0.01f, 0.012f, 0.011f, fore, hand, 0.6f, true},
      {wrist - 0.01f, 0.018f, 0.009f, hand, hand, 0.f, true},
      {wrist - 0.045f, 0.022f, 0.009f, hand, hand, 0.f, true},
  };
  std::vector<Ring> rings;
  for (const Step& s : steps)
    rings.push_back({{x, s.y * H, 0.f},
                     s.rx * H,
                     s.rz * H,
                     {s.a, s.b, s.w},
                     s.bare ? skin : cloth,
                     s.bare ? kSkin : kCloth});
  b.Loft(rings, {0, -1, 0}, {1, 0, 0}, 10, false, true);
  // Long fingers, curling forward at the tips; the thumb shorter, on the front.
  const Vec4 nail(0.08f, 0.06f, 0.05f, 0.f);
  for (int f = 0; f < 5; ++f) {
    const bool thumb = f == 4;
    // Four fingers spread evenly about the hand's middle, at -0.0165 to 0.0165 of H, so they need
    // no mirroring; the thumb does, and side puts it toward the body on either hand.
    const float fx = thumb ? x - float(side) * 0.012f * H : x + (float(f) - 1.5f) * 0.011f * H;
    const float y0 = (wrist - (thumb ? 0.02f : 0.045f)) * H;
    const float len = (thumb ? 0.04f : f == 1 || f == 2 ? 0.085f : 0.07f) * H;
    const float z0 = thumb ? 0.012f * H : 0.f;
    std::vector<Ring> finger;
    for (int k = 0; k <= 4; ++k) {
      const float t = float(k) / 4.f;
      const float r = (0.0055f - 0.002f * t) * H;
      // The forward curl grows with t squared: a quarter of the way down it is 1/64 of the length,
      // at the tip a quarter.
      finger.push_back({{fx, y0 - len * t, z0 + 0.25f * len * t * t},
                        r,
                        r,
                        {hand, hand, 0.f},
                        k == 4 ? nail : skin,
                        kSkin});
    }
    b.Loft(finger, {0, -1, 0.2f}, {1, 0, 0}, 5, false, true);
  }
}

std::shared_ptr<SkinnedMesh> BuildChaserMesh(const ChaserRig& rig, const Look& look) {
  auto mesh = std::make_shared<SkinnedMesh>();
  SkinBuilder b(*mesh);
  const Vec4 cloth(look.body, 0.f), skin(look.skin, 0.f);
  Torso(b, rig, cloth, skin);
  for (int side : {-1, 1}) {
    Leg(b, rig, side, cloth, skin);
    ChaserArm(b, rig, side, cloth, skin);
  }
  HeadPlan head;
  head.centre = rig.skull;
  // The skull reaches down to 0.925 - 0.064 = 0.861, below the neck's top ring at 0.9, so no gap
  // shows. BuildBody's Face pivot uses the same 0.054 depth; change both together.
  head.radii = Vec3(0.045f, 0.064f, 0.054f) * rig.H;
  head.head = R::Head;
  head.jaw = R::Jaw;
  head.skin = look.skin;
  head.eyes = look.eyes;
  head.skinGlow = 0.06f;  // the face reads in the dark, close up
  SculptHead(b, head);
  b.FinishNormals();
  mesh->Finish(rig.skeleton->size());
  return mesh;
}

}  // namespace lh::game
