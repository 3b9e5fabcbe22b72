/*
 * Gathers the still shapes and lamps of one scene and hands them to a LightVolume to bake. Lamps
 * are marked as baked only after the volume succeeds, so a failure leaves their flags as they
 * were. EnsureBaked does not retry a failed bake, because tried_ is set at the start of Bake;
 * calling Bake directly does.
 */
#include "engine/render/BakedLighting.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace lh {

bool BakedLighting::Bake() {
  tried_ = true;
  const Scene* here = &scene();
  auto still = [&](const Component& c) {
    return !c.destroyed() && &c.scene() == here && c.isActiveAndEnabled() &&
           (!isStill || isStill(c.object()));
  };
  LightVolume::Input in;
  in.bounds = bounds;
  in.cellSize = cellSize;
  LiveSet<MeshRenderer>::ForEach([&](MeshRenderer* r) {
    if (r->material == SurfaceMaterial::Glass || !still(*r) || !r->bounds().Intersects(bounds))
      return;
    in.occluders.push_back({r->mesh, r->transform().localToWorld()});
  });
  std::vector<Light*> lamps;
  const Light* moon = nullptr;
  LiveSet<Light>::ForEach([&](Light* l) {
    if (l->destroyed() || &l->scene() != here || !l->isActiveAndEnabled()) return;
    if (l->type == LightType::Directional) {
      // Directional lights skip the isStill test, so a moving one can be the moon. On equal
      // intensity the first one found stays.
      if (!moon || l->intensity > moon->intensity) moon = l;
    } else if (l->type == LightType::Point && still(*l) && l->range > 0.f &&
               bounds.Contains(l->transform().position())) {
      lamps.push_back(l);
    }
  });
  // Intensity is limited to 0..8 for the bake, so a lamp of intensity 10 is baked as 8.
  for (const Light* l : lamps)
    in.lamps.push_back(
        {l->transform().position(), l->color * Clamp(l->intensity, 0.f, 8.f), l->range});
  if (moon) {
    in.hasMoon = true;
    in.moonDirection = moon->transform().forward();
  }
  std::string error;
  if (!volume_.Bake(in, &error)) {
    Log::Write(object().name + ": " + error);
    return false;
  }
  for (Light* l : lamps) l->baked = true;
  Log::Write(object().name + ": baked light of " + std::to_string(in.occluders.size()) +
             " shapes and " + std::to_string(lamps.size()) + " lamps in " +
             std::to_string(int(volume_.bakeMs() + 0.5)) + " ms");
  return true;
}

void BakedLighting::EnsureBaked() {
  if (!tried_) Bake();
}

LH_REGISTER_CLASS(BakedLighting) { r.field("cellSize", &BakedLighting::cellSize); }

}  // namespace lh
