/*
 * Picks one brightness factor each frame from two timers and applies it to lamp and glass alike,
 * so they flicker together. calm_ counts down only outside a stutter, so the full pause follows
 * the stutter's end.
 */
#include "game/menu/MenuFlicker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"

namespace lh::game {

void MenuFlicker::Update() {
  Random& rng = engine().random();
  const float dt = time().deltaTime;
  float level = 1.f;
  if (stutter_ > 0.f) {
    stutter_ -= dt;
    // Each stuttering frame has an even chance of dimming; a factor of 0.2 takes the default lamp
    // from 1.2 to 0.24.
    level = rng.Float(0.f, 1.f) < 0.5f ? rng.Float(0.05f, 0.4f) : 1.f;
  } else {
    calm_ -= dt;
    if (calm_ <= 0.f) {
      // The level is still 1 in this frame; dimming can begin with the next.
      stutter_ = rng.Float(0.15f, 0.6f);
      calm_ = rng.Float(1.5f, 6.f);
    }
  }
  if (Lamp) Lamp->intensity = Intensity * level;
  if (Glass) Glass->emission = Emission * level;
}

LH_REGISTER_CLASS(MenuFlicker) {
  r.field("Lamp", &MenuFlicker::Lamp);
  r.field("Glass", &MenuFlicker::Glass);
  r.field("Intensity", &MenuFlicker::Intensity);
  r.field("Emission", &MenuFlicker::Emission);
}

}  // namespace lh::game
