/*
 * Computes how strongly a light reaches a point on the CPU, from distance falloff and spot cone,
 * builds the ready-made flashlight, and registers the fields for scenarios.
 */
#include "engine/render/Light.hpp"

#include <cmath>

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
  // Falloff is (1 - d²/r²)², which reaches zero smoothly at the range: 5 m into a range of 10
  // gives 0.75² = 0.5625.
  const float k = 1.f - (dist * dist) / (range * range);
  float a = k * k;
  if (type == LightType::Spot && dist > 1e-6f) {
    const float cosOuter = std::cos(glm::radians(Clamp(spotAngle, 1.f, 179.f) * 0.5f));
    // The cone is full strength up to three quarters of its half-angle, then fades: a spotAngle of
    // 40 is full to 15 degrees off the axis and dark from 20.
    const float cosInner = std::cos(glm::radians(Clamp(spotAngle, 1.f, 179.f) * 0.5f * 0.75f));
    const float c = glm::dot(d / dist, transform().forward());
    a *= Clamp01((c - cosOuter) / std::max(cosInner - cosOuter, 1e-4f));
  }
  return a * intensity;
}

Light& Light::AddFlashlight(Object& parent, float range, float spotAngle, float intensity) {
  Object& o = parent.scene().Create("Flashlight", &parent);
  o.transform.localPosition = Vec3(0.f, -0.1f, 0.f);
  auto& l = o.AddComponent<Light>(LightType::Spot);
  l.range = range;
  l.spotAngle = spotAngle;
  l.intensity = intensity;
  l.color = Vec3(1.f, 0.95f, 0.85f);
  return l;
}

LH_REGISTER_CLASS(Light) {
  r.field("color", &Light::color);
  r.field("intensity", &Light::intensity);
  r.field("range", &Light::range);
  r.field("spotAngle", &Light::spotAngle);
  render_detail::AddGetter("type", &Light::typeIndex, &Light::setTypeIndex);
}

}  // namespace lh
