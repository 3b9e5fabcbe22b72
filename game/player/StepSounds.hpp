#pragma once
// Footfalls that sound like the floor under the walker: every `interval` seconds (at pace 1)
// while the object is active and `walking` is set, the source plays one footfall for the
// surface under `feet`, a different variant each time at a slightly different pitch and
// loudness. The first footfall falls as soon as the walk starts.
//
// The surface is what the floor is made of: the first solid collider straight below the feet
// (within `reach` metres, trigger volumes and the walker's own colliders skipped), by the
// material its renderer draws (boards and wood: wood; tiles and glass: tile; concrete, brick
// and metal: concrete; grass and bark: grass). A floor of no known material, or none in
// reach, sounds as `fallback`.
//
// The player's two footstep objects carry one each (the floor's with fallback wood, the
// grass's with fallback grass); a chaser's ChaserFootsteps sets walking and pace.
#include <cstdint>

#include "engine/audio/StepSurface.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class StepSounds : public Component {
 public:
  Ref<lh::AudioSource> source;  // plays each footfall (its clip is replaced every step)
  Ref<Object> feet;             // the walker, whose origin is at his soles
  StepSurface fallback = StepSurface::Wood;
  float interval = 0.5f;       // seconds between footfalls at pace 1, 0.1..2
  float pace = 1.f;            // footfalls per interval, 0..4 (a sprint is quicker)
  bool walking = true;         // false: silent, and the next walk starts with a footfall
  float reach = 1.2f;          // metres below the feet searched for the floor
  float pitchSpread = 0.06f;   // each footfall's pitch within 1 +- this (times the source's)
  float volumeSpread = 0.15f;  // each footfall's loudness within 1 - this .. 1

  // The surface of the last footfall, and how many have fallen.
  StepSurface surface = StepSurface::Wood;
  int footfalls = 0;
  // The surface under feet now.
  StepSurface SurfaceUnderFeet() const;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Footfall();
  float Draw();  // 0..1, from the component's own generator (the game's draws stay as they are)

  float untilNext_ = 0.f;
  float basePitch_ = 1.f, baseVolume_ = 1.f;
  int lastVariant_ = -1;
  uint32_t seed_ = 0x2545F491u;
};

}  // namespace lh::game
