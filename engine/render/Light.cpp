/*
 * Works out how strongly a light reaches a point and the matrix for a spot light's shadow map, and
 * builds a ready-made flashlight. Both calculations read the transform afresh on each call and
 * clamp spotAngle where they use it, since the public field can hold any value.
 */
#include "engine/render/Light.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Properties.hpp"

namespace lh {

float Light::AttenuationAt(Vec3 point) const {
  if (type == LightType::Directional) return intensity;
  const Vec3 d = point - transform().position();
  const float dist = glm::length(d);
  if (range <= 0.f || dist >= range) return 0.f;
  // Squared so that the fade also flattens out at the range: at half of it k is 0.75 and a 0.5625.
  const float k = 1.f - (dist * dist) / (range * range);
  float a = k * k;
  if (type == LightType::Spot && dist > 1e-6f) {
    const float cosOuter = std::cos(glm::radians(Clamp(spotAngle, 1.f, 179.f) * 0.5f));
    // Full strength inside three quarters of the half angle: a 30 degree cone fades from 11.25 to
    // 15 degrees off axis.
    const float cosInner = std::cos(glm::radians(Clamp(spotAngle, 1.f, 179.f) * 0.5f * 0.75f));
    const float c = glm::dot(d / dist, transform().forward());
    a *= Clamp01((c - cosOuter) / std::max(cosInner - cosOuter, 1e-4f));
  }
  return a * intensity;
}

Mat4 Light::shadowViewProjection() const {
  const Mat4 world =
      glm::translate(Mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
  // Our forward is +z; GL looks down -z (as the camera's view does).
  const Mat4 view = glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
  // The cap keeps the angle below 180, where a perspective breaks down: 179 + 4 would pass it.
  const float fov = std::min(Clamp(spotAngle, 1.f, 179.f) + 4.f, 170.f);
  // A far plane of at least 0.1 stays beyond the near one even when range is zero.
  return glm::perspective(glm::radians(fov), 1.f, 0.05f, std::max(range, 0.1f)) * view;
}

Light& Light::AddFlashlight(Object& parent, float range, float spotAngle, float intensity) {
  Object& o = parent.scene().Create("Flashlight", &parent);
  o.transform.localPosition = Vec3(0.f, -0.1f, 0.f);
  auto& l = o.AddComponent<Light>(LightType::Spot);
  l.range = range;
  l.spotAngle = spotAngle;
  l.intensity = intensity;
  l.color = Vec3(1.f, 0.95f, 0.85f);
  l.shadows = true;
  return l;
}

LH_REGISTER_CLASS(Light) {
  r.field("color", &Light::color);
  r.field("intensity", &Light::intensity);
  r.field("range", &Light::range);
  r.field("spotAngle", &Light::spotAngle);
  r.field("shadows", &Light::shadows);
  render_detail::AddGetter("type", &Light::typeIndex, &Light::setTypeIndex);
}

}  // namespace lh
