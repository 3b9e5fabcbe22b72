#pragma once
// A sculpted head for the figures: a long skull with a heavy brow, sunken eye sockets with
// eyes deep inside, hollow cheeks, a nasal pit and a gaping mouth with a row of teeth above
// and below; everything below the mouth follows the jaw bone, so opening the jaw stretches
// the mouth wider.
#include "engine/core/Math.hpp"
#include "game/scenes/house/SkinBuilder.hpp"

namespace lh::game {

struct HeadPlan {
  Vec3 centre;          // of the skull, skeleton space at rest (metres)
  Vec3 radii;           // half width, half height, half depth (metres)
  int head = 0;         // bone the skull follows
  int jaw = 0;          // bone the chin and lower teeth follow
  Vec3 skin{0.6f};      // colour of the skin
  Vec3 hair{0.03f};     // colour of the scalp's thin hair
  Vec3 eyes{1.f};       // colour of the eyes
  float eyeGlow = 3.f;  // their emission (0: dead black eyes)
  float mouth = 1.f;    // how far the mouth gapes at rest, 0..1.5
  float skinGlow = 0.f;
};

void SculptHead(SkinBuilder& b, const HeadPlan& plan);

}  // namespace lh::game
