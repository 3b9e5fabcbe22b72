/*
 * Supplies the default sky, used for the initial skybox and again by Reset, which also returns fog
 * and ambient light to the same values they start with in the header.
 */
#include "engine/render/RenderSettings.hpp"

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
  ambientLight = Vec3(0.2f, 0.2f, 0.22f);
  skybox = DefaultSky();
}

}  // namespace lh
