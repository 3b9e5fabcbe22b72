/*
 * Recomputes the canvas match factor on Awake and again on every Update, so a resized window is
 * followed.
 */
#include "game/menu/CanvasFit.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Canvas.hpp"

namespace lh::game {

void CanvasFit::Fit() {
  Canvas* c = object().GetComponent<Canvas>();
  if (!c) return;
  const Vec2 screen = c->screenSize();
  // Without a real size the aspect cannot be computed, so the last factor is kept.
  if (screen.x <= 0.f || screen.y <= 0.f) return;
  const float aspect = screen.x / screen.y;
  const float reference = c->referenceResolution.x / c->referenceResolution.y;
  // With a 16:9 reference (1.78), a 4:3 screen (1.33) gives 0 and a 21:9 screen (2.33) gives 1.
  c->matchWidthOrHeight = aspect >= reference ? 1.f : 0.f;
}

LH_REGISTER_CLASS(CanvasFit) {}

}  // namespace lh::game
