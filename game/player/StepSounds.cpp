/*
 * Turns walking time into footfall sounds. Update runs down a timer scaled by pace, and at zero
 * Footfall finds the floor with a downward ray, draws a variant, pitch and loudness, and starts
 * the source. Start has to run before the first footfall, which scales the pitch and volume stored
 * there.
 */
#include "game/player/StepSounds.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace lh::game {

namespace {

// An unlisted material returns false and leaves out untouched, so the fallback the caller put
// there survives.
bool SurfaceOf(SurfaceMaterial m, StepSurface& out) {
  switch (m) {
    case SurfaceMaterial::FloorPlanks:
    case SurfaceMaterial::Wood:
    case SurfaceMaterial::Fabric:
      out = StepSurface::Wood;
      return true;
    case SurfaceMaterial::KitchenTiles:
    case SurfaceMaterial::BathroomTiles:
    case SurfaceMaterial::Glass:
      out = StepSurface::Tile;
      return true;
    case SurfaceMaterial::Concrete:
    case SurfaceMaterial::Brick:
    case SurfaceMaterial::Metal:
      out = StepSurface::Concrete;
      return true;
    case SurfaceMaterial::Grass:
    case SurfaceMaterial::Bark:
      out = StepSurface::Grass;
      return true;
    default:
      return false;
  }
}

bool Within(const Object* o, const Object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

}  // namespace

StepSurface StepSounds::SurfaceUnderFeet() const {
  const Object* walker = feet.get();
  if (!walker) return fallback;
  // From a little above the soles, so a floor he stands a centimetre into still counts.
  const Vec3 from = walker->transform.position() + Vec3(0.f, 0.3f, 0.f);
  // The ray starts 0.3 m up, so 0.3 is added for it to end reach below the soles. The first hit to
  // pass the filter decides, even without a renderer.
  for (const RaycastHit& hit : Physics::RaycastAll(scene(), from, {0.f, -1.f, 0.f}, reach + 0.3f)) {
    if (!hit.collider || hit.collider->isTrigger || Within(hit.object, walker)) continue;
    StepSurface s = fallback;
    if (const MeshRenderer* look = hit.object->GetComponent<MeshRenderer>())
      SurfaceOf(look->material, s);
    return s;
  }
  return fallback;
}

void StepSounds::Start() {
  if (AudioSource* a = source.get()) {
    // Footfall overwrites both on the source; scaling the live values instead would pile up the
    // variations.
    basePitch_ = a->pitch();
    baseVolume_ = a->volume();
  }
}

void StepSounds::OnEnable() { untilNext_ = 0.f; }

void StepSounds::Update() {
  if (!walking) {
    untilNext_ = 0.f;
    return;
  }
  untilNext_ -= time().deltaTime * std::clamp(pace, 0.f, 4.f);
  if (untilNext_ > 0.f) return;
  // Adding keeps the overshoot: from -0.02 with interval 0.5 the next wait is 0.48, so the rhythm
  // does not drift with frame length.
  untilNext_ += std::clamp(interval, 0.1f, 2.f);
  Footfall();
}

// A xorshift step, which never reaches zero from a nonzero seed. The top 24 bits fit a float
// exactly, so the result stays below 1.
float StepSounds::Draw() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return float(seed_ >> 8) / float(1u << 24);
}

void StepSounds::Footfall() {
  AudioSource& a = Need(source.get());
  surface = SurfaceUnderFeet();
  // Never the same variant twice running.
  int v = int(Draw() * float(Synth::kStepVariants - 1));
  // Steps over the last variant: with 4 variants and last 1, draws 0, 1, 2 become 0, 2, 3.
  if (lastVariant_ >= 0 && v >= lastVariant_) ++v;
  lastVariant_ = v % Synth::kStepVariants;
  a.clip = Synth::Step(surface, lastVariant_);
  a.setPitch(basePitch_ * (1.f + pitchSpread * (2.f * Draw() - 1.f)));
  a.setVolume(baseVolume_ * (1.f - volumeSpread * Draw()));
  a.Play();
  ++footfalls;
}

LH_REGISTER_CLASS(StepSounds) {
  r.field("source", &StepSounds::source);
  r.field("feet", &StepSounds::feet);
  r.field("interval", &StepSounds::interval);
  r.field("pace", &StepSounds::pace);
  r.field("walking", &StepSounds::walking);
  r.field("reach", &StepSounds::reach);
  r.field("footfalls", &StepSounds::footfalls);
}

}  // namespace lh::game
