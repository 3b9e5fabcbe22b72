#pragma once
// Small math vocabulary shared by the engine and the game. Units: metres, seconds,
// degrees at the game-facing API (radians only inside the engine). y is up, +z forward.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace lh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};

inline Quat Identity() { return Quat(1.f, 0.f, 0.f, 0.f); }

// Rotation from Euler angles in degrees, applied z, then x, then y (yaw outermost).
Quat Euler(float xDeg, float yDeg, float zDeg);
inline Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
// Euler angles in degrees (0..360) of a rotation, the inverse of Euler().
Vec3 EulerAngles(Quat q);
// Rotation of angleDeg degrees about axis (need not be normalised; zero axis gives identity).
Quat AngleAxis(float angleDeg, Vec3 axis);
// Rotation looking along forward with the given up.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Spherical interpolation, t clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);

// Vector of length 1, or zero when the length is at most 1e-5.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

// Critically damped spring toward target; velocity is the smoothing state, smoothTime in
// seconds (clamped to at least 1e-4), maxSpeed unlimited by default, dt the step in seconds.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = 1e30f);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);

}  // namespace lh
