#pragma once
// The light of a scene's still parts, baked once into a LightVolume over a box of the world
// and drawn by the renderer from it: ambient occlusion, the still lamps' pools (stopped by
// walls), the moon through the windows and where the open sky is (outdoor fog, night air).
// One per scene; the renderer bakes it before the first frame it draws (headless runs never
// pay for it), or call Bake() yourself.
//
// What is still is the scene's call (isStill, default: everything): shapes whose objects pass
// block light; point lights whose objects pass are baked (Light::baked) and leave the
// per-frame lights while this component is active. The brightest directional light is the
// moon. See-through (Glass) shapes never block.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/LightVolume.hpp"
#include "engine/render/LiveSet.hpp"

namespace lh {

class BakedLighting : public Component {
 public:
  Bounds bounds{Vec3(0.f), Vec3(10.f)};  // world metres; each side at least cellSize
  float cellSize = 0.25f;                // metres, 0.05..2 (at most 4M cells)
  std::function<bool(const Object&)> isStill;

  // Bakes from what is active in the scene now. False (logged with the reason) when the
  // input is bad; the scene is then drawn as if it had no bake.
  bool Bake();
  // Bakes unless done already (the renderer calls it before drawing).
  void EnsureBaked();
  bool baked() const { return !volume_.empty(); }
  const LightVolume& volume() const { return volume_; }

  void Awake() override { live_.Add(this); }
  LiveSet<BakedLighting> live_;  // the renderer's list

 private:
  LightVolume volume_;
  bool tried_ = false;
};

}  // namespace lh
