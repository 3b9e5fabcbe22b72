/*
 * Builds and takes apart rotations, and moves values toward a target by interpolation, fixed steps
 * or a damped spring. Angles enter and leave in degrees and become radians just around the glm
 * calls. Near-zero lengths are tested before dividing, so degenerate axes and directions give a
 * defined result. The functions hold no state; SmoothDamp's caller must pass the same velocity
 * variable back on each step.
 */
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace lh {

Quat Euler(float xDeg, float yDeg, float zDeg) {
  const Quat qx = glm::angleAxis(glm::radians(xDeg), kRight);
  const Quat qy = glm::angleAxis(glm::radians(yDeg), kUp);
  const Quat qz = glm::angleAxis(glm::radians(zDeg), kForward);
  return glm::normalize(qy * qx * qz);
}

static float Wrap360(float deg) {
  float d = std::fmod(deg, 360.f);
  if (d < 0.f) d += 360.f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which this folds back to 0.
  if (d >= 360.f) d -= 360.f;
  return d;
}

Vec3 EulerAngles(Quat q) {
  // Inverse of yaw * pitch * roll (y, x, z).
  const Mat4 m = glm::mat4_cast(glm::normalize(q));
  // With the y, x, z order this matrix element is -sin(x), so pitch comes straight from it.
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(std::clamp(sx, -1.f, 1.f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near straight up or down, yaw and roll turn about the same axis, so roll is set to 0 and yaw
    // takes both: Euler(90, 30, 10) reads back as (90, 20, 0).
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat AngleAxis(float angleDeg, Vec3 axis) {
  const float len = glm::length(axis);
  if (len <= 1e-6f) return Identity();
  return glm::angleAxis(glm::radians(angleDeg), axis / len);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len <= 1e-6f) return Identity();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // Up is parallel to forward or zero, so another side axis is needed. Forward (0,1,0) with the
  // default up gives right (-1,0,0) and up (0,0,1). If forward also lies along z, kRight is used.
  if (glm::length(r) <= 1e-6f) r = glm::cross(kForward, f);
  if (glm::length(r) <= 1e-6f) r = kRight;
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Vec3 Normalized(Vec3 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0.f);
}
Vec2 Normalized(Vec2 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec2(0.f);
}
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  // The zero test matters when maxDelta is negative: the first test then fails and d / len would
  // divide by zero.
  if (len <= maxDelta || len == 0.f) return target;
  return current + d / len * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) without leaving 0..1 for non-negative x. From 0 toward 10 at rest, with
  // smoothTime 1 and dt 0.5, x is 1, e about 0.368, and the result about 2.63 with velocity 7.37.
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // The spring aims at this nearer point when the distance was clamped: from 0 toward 10 with
  // maxSpeed 2 and smoothTime 1, it is 2.
  const float tgt = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = tgt + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = dt > 0.f ? (out - target) / dt : 0.f;
  }
  return out;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float len = glm::length(change);
  // Scales the whole vector rather than each axis, so the speed limit keeps the direction.
  if (len > maxChange) change = change / len * maxChange;
  const Vec3 tgt = current - change;
  const Vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  Vec3 out = tgt + (change + temp) * e;
  // A positive dot product means the step went past the target along the line of travel.
  if (glm::dot(target - current, out - target) > 0.f) {
    out = target;
    velocity = dt > 0.f ? (out - target) / dt : Vec3(0.f);
  }
  return out;
}

}  // namespace lh
