#include "game/scenes/house/ChaserClips.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace lh::game {

namespace {

using R = ChaserRig;
constexpr float kPi = 3.14159265f;

// A whole-body pose: where the hips are and every bone's local Euler angles (degrees).
struct Body {
  Vec3 hips;
  std::array<Vec3, R::kCount> euler{};
};

float Deg(float rad) { return rad * 180.f / kPi; }

// Bends a leg so that its ankle reaches target (skeleton space, in the leg's plane), with
// the foot at toeUp degrees off flat; the knee points forward.
void PlaceFoot(const R& rig, Body& b, int side, Vec3 target, float toeUp) {
  const int leg = side < 0 ? R::LegL : R::LegR;
  const Vec3 hip = b.hips + rig.Offset(leg);
  const float dy = target.y - hip.y, dz = target.z - hip.z;
  const float l1 = rig.thigh, l2 = rig.shin;
  const float dist = Clamp(std::sqrt(dy * dy + dz * dz), 0.05f, l1 + l2 - 1e-3f);
  const float alpha = std::atan2(dz, -dy);
  const float beta = std::acos(Clamp((l1 * l1 + dist * dist - l2 * l2) / (2.f * l1 * dist), -1, 1));
  const float thigh = alpha + beta;
  const float ky = hip.y - l1 * std::cos(thigh), kz = hip.z + l1 * std::sin(thigh);
  // The ankle where the clamped reach puts it, on the line to the target.
  const float ay = hip.y + dy * dist / std::max(std::sqrt(dy * dy + dz * dz), 1e-4f);
  const float az = hip.z + dz * dist / std::max(std::sqrt(dy * dy + dz * dz), 1e-4f);
  const float shin = std::atan2(az - kz, -(ay - ky));
  b.euler[size_t(leg)].x = -Deg(thigh);
  b.euler[size_t(leg + 1)].x = -Deg(shin - thigh);
  b.euler[size_t(leg + 2)].x = Deg(shin) - toeUp;
}

Body Standing(const R& rig) {
  Body b;
  b.hips = {0.f, rig.hipY - 0.012f * rig.H, 0.f};
  for (int side : {-1, 1}) {
    PlaceFoot(rig, b, side, {0.f, rig.ankleY, 0.01f * rig.H}, 0.f);
    const int sh = side < 0 ? R::ShoulderL : R::ShoulderR;
    b.euler[size_t(sh)].z = float(side) * -4.f;  // shoulders dropped
    b.euler[size_t(sh + 1)] = {-4.f, 0.f, float(side) * 5.f};
    b.euler[size_t(sh + 2)].x = -12.f;
    b.euler[size_t(sh + 3)].x = -10.f;
  }
  b.euler[R::Spine].x = 6.f;  // a stoop, the head pushed forward
  b.euler[R::Torso].x = 6.f;
  b.euler[R::Neck].x = 10.f;
  b.euler[R::Head].x = -8.f;
  b.euler[R::Jaw].x = 6.f;
  return b;
}

// A gait at phase u (0..1 per cycle of two steps): stance is the share of the cycle each foot
// stands; stride the metres covered per cycle.
struct Gait {
  float stride, stance, lift, drop, bob, lean, armSwing, armForward, elbow, headDown;
};

Body Stride(const R& rig, const Gait& g, float u) {
  Body b = Standing(rig);
  const float H = rig.H;
  b.hips.y = rig.hipY - g.drop * H + g.bob * H * 0.5f * (1.f - std::cos(4.f * kPi * u));
  const float travel = g.stance * g.stride;  // metres a standing foot slides back under the hips
  for (int side : {-1, 1}) {
    float p = u + (side < 0 ? 0.f : 0.5f);
    p -= std::floor(p);
    Vec3 foot(0.f, rig.ankleY, 0.f);
    float toe = 0.f;
    if (p < g.stance) {
      foot.z = travel * (0.5f - p / g.stance);
    } else {
      const float s = (p - g.stance) / (1.f - g.stance);
      foot.z = travel * (-0.5f + s - std::sin(2.f * kPi * s) / (2.f * kPi));
      foot.y += g.lift * H * std::sin(kPi * s);
      toe = 25.f * std::sin(kPi * s);
    }
    PlaceFoot(rig, b, side, foot, toe);
    // Arms swing against the legs: the left forward while the right foot leads.
    const int sh = side < 0 ? R::ShoulderL : R::ShoulderR;
    const float swing = g.armSwing * std::cos(2.f * kPi * (p + 0.5f));
    b.euler[size_t(sh + 1)].x = -(g.armForward + swing);
    b.euler[size_t(sh + 2)].x = -g.elbow - 0.3f * std::max(swing, 0.f);
  }
  b.euler[R::Spine].x = g.lean;
  b.euler[R::Spine].y = 4.f * std::sin(2.f * kPi * u);  // shoulders twist with the steps
  b.euler[R::Torso].x = g.lean * 0.5f;
  b.euler[R::Neck].x = 6.f;
  b.euler[R::Head].x = g.headDown - g.lean;
  b.euler[R::Head].z = 3.f * std::sin(2.f * kPi * u);
  return b;
}

const Gait kWalk{kWalkStride, 0.58f, 0.045f, 0.03f, 0.01f, 8.f, 16.f, 4.f, 18.f, 4.f};
const Gait kRun{kRunStride, 0.38f, 0.09f, 0.045f, 0.02f, 22.f, 22.f, 55.f, 30.f, -4.f};

// Keys every bone of the figure from a pose function over one pass of `keys` steps.
std::vector<TransformTrack> Keyed(const R& rig, float seconds, int keys,
                                  const std::function<Body(float)>& pose) {
  std::vector<TransformTrack> tracks;
  for (int bone = 0; bone < R::kCount; ++bone) tracks.emplace_back(rig.name + R::BoneName(bone));
  for (int k = 0; k <= keys; ++k) {
    const float u = float(k) / float(keys);
    const Body b = pose(u);
    for (int bone = 0; bone < R::kCount; ++bone)
      tracks[size_t(bone)].Rotation(u * seconds, b.euler[size_t(bone)]);
    tracks[R::Hips].Position(u * seconds, b.hips);
  }
  return tracks;
}

float Wave(float u, float cycles) { return std::sin(2.f * kPi * u * cycles); }

Body Idle(const R& rig, float u) {
  Body b = Standing(rig);
  const float breath = Wave(u, 2.f);
  b.euler[R::Spine].x += 1.5f * breath;
  b.euler[R::Torso].x -= 2.f * breath;
  b.hips.y += 0.002f * rig.H * breath;
  // Looks over the room: left, right, back to the front, the head tilting as it turns.
  b.euler[R::Head].y = 38.f * Wave(u, 1.f);
  b.euler[R::Head].z = -7.f * Wave(u, 1.f);
  b.euler[R::Neck].y = 12.f * Wave(u, 1.f);
  b.euler[R::Jaw].x = 8.f + 5.f * std::max(0.f, Wave(u, 3.f));
  for (int side : {-1, 1}) {
    const int sh = side < 0 ? R::ShoulderL : R::ShoulderR;
    b.euler[size_t(sh)].z += float(side) * 1.5f * breath;
    b.euler[size_t(sh + 3)].x = -10.f - 6.f * Wave(u + (side < 0 ? 0.f : 0.3f), 2.f);
  }
  return b;
}

Body Search(const R& rig, float u) {
  Body b = Standing(rig);
  b.hips = {0.f, rig.hipY - 0.06f * rig.H, -0.02f * rig.H};
  for (int side : {-1, 1})
    PlaceFoot(rig, b, side, {0.f, rig.ankleY, float(side) * 0.04f * rig.H}, 0.f);
  b.euler[R::Spine].x = 24.f;
  b.euler[R::Torso].x = 12.f;
  b.euler[R::Neck].x = -6.f;
  b.euler[R::Head].x = -12.f;
  b.euler[R::Head].y = 60.f * Wave(u, 1.f);
  b.euler[R::Neck].y = 20.f * Wave(u, 1.f);
  b.euler[R::Spine].y = 12.f * Wave(u, 1.f);
  b.euler[R::Jaw].x = 14.f;
  b.euler[R::ArmL] = {-35.f - 10.f * Wave(u, 2.f), 0.f, -10.f};
  b.euler[R::ForearmL].x = -35.f;
  b.euler[R::ArmR] = {-20.f, 0.f, 8.f};
  b.euler[R::ForearmR].x = -25.f;
  return b;
}

Body UnderBed(const R& rig, float u) {
  Body b = Standing(rig);
  const float H = rig.H;
  b.hips = {0.f, 0.27f * H, -0.14f * H};
  PlaceFoot(rig, b, -1, {0.f, rig.ankleY, 0.06f * H}, 0.f);
  PlaceFoot(rig, b, 1, {0.f, rig.ankleY, -0.06f * H}, -20.f);
  b.euler[R::Spine].x = 55.f;
  b.euler[R::Torso].x = 20.f;
  b.euler[R::Neck].x = -20.f;
  b.euler[R::Head].x = -45.f;
  b.euler[R::Head].z = 10.f * Wave(u, 1.f);
  b.euler[R::Jaw].x = 18.f;
  // One arm sweeps under the bed, the other props it on the floor.
  b.euler[R::ArmL] = {-75.f - 20.f * Wave(u, 1.f), 12.f * Wave(u, 1.f), -8.f};
  b.euler[R::ForearmL].x = -8.f;
  b.euler[R::HandL].x = 20.f;
  b.euler[R::ArmR] = {-30.f, 0.f, 14.f};
  b.euler[R::ForearmR].x = -20.f;
  return b;
}

Body Lunge(const R& rig, float u) {
  Body b = Standing(rig);
  const float t = Clamp01(u * 2.f), e = 1.f - (1.f - t) * (1.f - t);  // fast out, then held
  const float H = rig.H;
  b.hips = Lerp(b.hips, Vec3(0.f, rig.hipY - 0.05f * H, 0.16f * H), e);
  for (int side : {-1, 1})
    PlaceFoot(rig, b, side, {0.f, rig.ankleY + 0.02f * H * e, (side < 0 ? 0.2f : 0.02f) * H * e},
              0.f);
  b.euler[R::Spine].x = Lerp(6.f, 18.f, e);
  b.euler[R::Torso].x = Lerp(6.f, 10.f, e);
  b.euler[R::Neck].x = Lerp(10.f, 18.f, e);
  b.euler[R::Head].x = Lerp(-8.f, -38.f, e);  // the face thrust up at the camera
  b.euler[R::Head].z = 9.f * e * Wave(u, 1.5f);
  b.euler[R::Jaw].x = Lerp(6.f, 38.f, e);
  for (int side : {-1, 1}) {
    const int sh = side < 0 ? R::ShoulderL : R::ShoulderR;
    b.euler[size_t(sh + 1)] = Lerp(b.euler[size_t(sh + 1)], {-95.f, 0.f, float(side) * 62.f}, e);
    b.euler[size_t(sh + 2)].x = Lerp(-12.f, -35.f, e);
    b.euler[size_t(sh + 3)].x = Lerp(-10.f, 25.f, e);  // fingers splayed back
  }
  return b;
}

StridePoint Point(const R& rig, float pace, const Gait* gait) {
  StridePoint p;
  p.speed = pace;
  p.stride = gait ? gait->stride : 0.f;
  p.length = 1.f;
  p.tracks = Keyed(rig, 1.f, gait ? 24 : 1,
                   [&](float u) { return gait ? Stride(rig, *gait, u) : Standing(rig); });
  return p;
}

}  // namespace

std::shared_ptr<AnimatorController> ChaserClips(const ChaserRig& rig) {
  auto c = std::make_shared<AnimatorController>(rig.name + "Poses");
  auto loop = [&](const char* name, float seconds, int keys, float fade, auto pose) {
    AnimatorState& s = c->AddState(name, seconds, true);
    s.tracks = Keyed(rig, seconds, keys, [&](float u) { return pose(rig, u); });
    s.fadeIn = fade;
  };
  loop("idle", 6.f, 36, 0.3f, Idle);
  AnimatorState& walk = c->AddState("walk", 0.f, true);
  walk.strides = {Point(rig, 0.f, nullptr), Point(rig, kWalkPace, &kWalk)};
  walk.fadeIn = 0.25f;
  AnimatorState& sprint = c->AddState("sprint", 0.f, true);
  sprint.strides = {Point(rig, kWalkPace, &kWalk), Point(rig, kRunPace, &kRun)};
  sprint.fadeIn = 0.2f;
  loop("search", 4.f, 24, 0.4f, Search);
  loop("bed", 1.6f, 12, 0.4f, UnderBed);
  AnimatorState& scare = c->AddState("Jumpscare", 0.5f, false);
  scare.tracks = Keyed(rig, 0.5f, 12, [&](float u) { return Lunge(rig, u); });
  scare.fadeIn = 0.05f;

  const char* loops[] = {"idle", "walk", "sprint", "search", "bed"};
  for (const char* t : loops) c->AddTrigger(t);
  c->AddBool("Jumpscare");
  for (const char* to : loops)
    for (const char* from : loops)
      if (std::string(from) != to) c->AddTransition(from, to).OnTrigger(to);
  c->AddAnyStateTransition("Jumpscare").OnBool("Jumpscare", true);
  return c;
}

}  // namespace lh::game
