#include "engine/render/RenderSettings.hpp"

#include <cmath>

namespace lh {

namespace {
Material DefaultSky() {
  Material m;
  m.SetFloat("_Rotation", 0.f);
  m.SetFloat("_Exposure", 1.f);
  m.SetFloat("_Stars", 0.5f);
  m.SetColor("_SkyTint", Vec4(0.05f, 0.07f, 0.16f, 1.f));
  m.SetColor("_HorizonColor", Vec4(0.35f, 0.25f, 0.3f, 1.f));
  m.SetColor("_GroundColor", Vec4(0.08f, 0.07f, 0.07f, 1.f));
  return m;
}
}  // namespace

Material RenderSettings::skybox = DefaultSky();

void RenderSettings::Reset() {
  fog = false;
  fogColor = Vec3(0.5f);
  fogDensity = 0.01f;
  outdoorHaze = 0.f;
  ambientLight = Vec3(0.2f, 0.2f, 0.22f);
  skybox = DefaultSky();
  vignette = 0.45f;
  filmGrain = 0.04f;
  heartbeat = 0.f;
  heartRate = 1.8f;
}

float RenderSettings::HeartbeatPulse(float seconds) {
  const float k = Clamp01(heartbeat);
  if (k <= 0.f) return 0.f;
  const float rate = Clamp(heartRate, 0.5f, 4.f);
  const float phase = seconds * rate - std::floor(seconds * rate);  // 0..1 within a beat
  // "lub" at the start of the beat, "dub" a fifth of a beat later, each a quick swell.
  auto swell = [](float x) { return x < 0.f ? 0.f : x * 14.f * std::exp(1.f - x * 14.f); };
  return k * Clamp01(swell(phase) + 0.6f * swell(phase - 0.2f));
}

}  // namespace lh
