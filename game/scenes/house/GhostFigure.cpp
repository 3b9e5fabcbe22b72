/*
 * Builds the ghost's skinned body and its looping float animation in code, with no model or clip
 * loaded from a file. BuildGhostBody makes a rig, gets the mesh, creates the bones under a new
 * pivot, then attaches renderer and animator. The mesh weights, the bones and the animation tracks
 * all come from that one rig, so its bone numbers and name prefix must agree across the three. The
 * mesh can be shared between bodies, while rig, bones and controller are made anew on each call.
 */
#include "game/scenes/house/GhostFigure.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/scenes/house/ChaserMesh.hpp"
#include "game/scenes/house/ChaserRig.hpp"
#include "game/scenes/house/EnemyParts.hpp"
#include "game/scenes/house/FigureHead.hpp"
#include "game/scenes/house/SkinBuilder.hpp"

namespace lh::game {

namespace {

using R = ChaserRig;
constexpr float kHeight = 1.9f;
constexpr Vec3 kPale{0.78f, 0.83f, 0.92f};

std::shared_ptr<SkinnedMesh> GhostMesh(const R& rig) {
  auto mesh = std::make_shared<SkinnedMesh>();
  SkinBuilder b(*mesh);
  const float H = rig.H;
  const Vec4 shroud(kPale * 0.9f, 0.f), skin(kPale, 0.f);
  // The shroud from its ragged hem just off the floor up to the neck.
  struct Step {
    // Height and radii are fractions of the figure's height: with H at 1.9 the hem's 0.03 lies
    // 0.057 m above the floor. Then come two bones and the blend between them; a ring carried by
    // one bone names it twice with 0.
    float y, rx, rz;
    int a, c;
    float w;
  };
  const Step steps[] = {
      {0.9f, 0.025f, 0.03f, R::Head, R::Head, 0.f},
      {0.875f, 0.023f, 0.025f, R::Neck, R::Head, 0.6f},
      {0.84f, 0.026f, 0.026f, R::Neck, R::Neck, 0.f},
      {0.815f, 0.055f, 0.04f, R::Torso, R::Neck, 0.3f},
      {0.79f, 0.085f, 0.052f, R::Torso, R::Torso, 0.f},
      {0.7f, 0.085f, 0.06f, R::Torso, R::Torso, 0.f},
      {0.6f, 0.09f, 0.07f, R::Spine, R::Spine, 0.f},
      {0.5f, 0.11f, 0.085f, R::Hips, R::Hips, 0.f},
      {0.3f, 0.14f, 0.11f, R::Hips, R::Hips, 0.f},
      {0.1f, 0.17f, 0.14f, R::Hips, R::Hips, 0.f},
      {0.03f, 0.18f, 0.15f, R::Hips, R::Hips, 0.f},
  };
  std::vector<Ring> rings;
  for (const Step& s : steps)
    rings.push_back({{0.f, s.y * H, 0.f},
                     s.rx * H,
                     s.rz * H,
                     {s.a, s.c, s.w},
                     s.y > 0.83f ? skin : shroud,
                     SurfaceMaterial::Fabric});
  b.Loft(rings, {0, -1, 0}, {1, 0, 0}, 24, false, false);
  // Tatters: the hem's ring hangs unevenly.
  for (size_t i = mesh->vertices.size() - 25; i < mesh->vertices.size(); ++i) {
    const float k = float(i - (mesh->vertices.size() - 25));
    mesh->vertices[i].position.y +=
        0.035f * H * (0.5f + 0.5f * std::sin(k * 2.3f) * std::cos(k * 0.7f));
  }
  for (int side : {-1, 1}) ChaserArm(b, rig, side, shroud, skin);
  HeadPlan head;
  head.centre = rig.skull;
  head.radii = Vec3(0.045f, 0.066f, 0.054f) * H;
  head.head = R::Head;
  head.jaw = R::Jaw;
  head.skin = kPale;
  head.hair = {0.12f, 0.12f, 0.15f};
  head.eyes = Vec3(0.f);
  head.eyeGlow = 0.f;  // empty black eyes
  head.mouth = 1.5f;
  SculptHead(b, head);
  b.FinishNormals();
  mesh->Finish(rig.skeleton->size());
  return mesh;
}

// Floating: a slow bob and sway, arms reaching out, the head hung to one side, the jaw
// working.
std::shared_ptr<AnimatorController> Float(const R& rig) {
  auto c = std::make_shared<AnimatorController>("QuillethFloat");
  AnimatorState& st = c->AddState("Float", 4.f, true);
  // Room for exactly the eleven tracks taken below; a twelfth without a larger reserve could
  // reallocate the vector and leave the earlier references dangling.
  st.tracks.reserve(11);  // the references below stay good
  auto track = [&](int bone) -> TransformTrack& {
    return st.tracks.emplace_back(rig.name + R::BoneName(bone));
  };
  TransformTrack &hips = track(R::Hips), &spine = track(R::Spine), &neck = track(R::Neck),
                 &headT = track(R::Head), &jaw = track(R::Jaw);
  TransformTrack &armL = track(R::ArmL), &armR = track(R::ArmR), &foreL = track(R::ForearmL),
                 &foreR = track(R::ForearmR), &handL = track(R::HandL), &handR = track(R::HandR);
  // Seventeen keys, 0.25 s apart. Both waves complete whole cycles in the 4 s, so key 16 repeats
  // the pose of key 0 and the loop closes without a jump.
  for (int k = 0; k <= 16; ++k) {
    const float t = 4.f * float(k) / 16.f, w = std::sin(6.2831853f * float(k) / 16.f);
    const float w2 = std::sin(2.f * 6.2831853f * float(k) / 16.f);
    // The bob only lifts: from hipY at w = -1 to hipY + 0.06 at w = 1.
    hips.Pose(t, {0.f, rig.hipY + 0.03f + 0.03f * w, 0.f}, {0.f, 4.f * w, 0.f});
    spine.Rotation(t, {10.f, 0.f, 3.f * w});
    neck.Rotation(t, {18.f, 0.f, 8.f});
    headT.Rotation(t, {-10.f + 4.f * w2, 6.f * w, 22.f + 6.f * w});
    jaw.Rotation(t, {26.f + 8.f * w2, 0.f, 0.f});
    // The arms swing in opposite phase: at w = 1 the left is at -70 degrees and the right at -47.
    armL.Rotation(t, {-62.f - 8.f * w, 0.f, -14.f});
    armR.Rotation(t, {-55.f + 8.f * w, 0.f, 14.f});
    foreL.Rotation(t, {-10.f, 0.f, 0.f});
    foreR.Rotation(t, {-14.f, 0.f, 0.f});
    handL.Rotation(t, {35.f + 8.f * w2, 0.f, 0.f});
    handR.Rotation(t, {30.f - 8.f * w2, 0.f, 0.f});
  }
  return c;
}

}  // namespace

SkinnedMeshRenderer& BuildGhostBody(Scene& s, Object& parent) {
  // A weak pointer does not keep the mesh alive by itself; once its last owner is gone, lock()
  // gives null and the next call builds it again.
  static std::weak_ptr<SkinnedMesh> made;
  const R rig("Quilleth", kHeight);
  auto mesh = made.lock();
  if (!mesh) made = mesh = GhostMesh(rig);
  Object& body = Pivot(s, parent, "QuillethBody", Vec3(0.f));
  rig.MakeBones(s, body);
  auto& skin = body.AddComponent<SkinnedMeshRenderer>(mesh, rig.skeleton);
  skin.opacity = 0.5f;
  skin.emission = 0.22f;  // a faint light of its own
  skin.specular = 0.05f;
  skin.castShadows = false;
  body.AddComponent<Animator>(Float(rig));
  return skin;
}

}  // namespace lh::game
