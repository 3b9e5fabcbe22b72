/*
 * Sets alpha as a function of the time since enabling, rewriting it on every Graphic of the object
 * each update, even after the fade ends.
 */
#include "engine/ui/GraphicFade.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Graphic.hpp"

namespace lh {

void GraphicFade::OnEnable() {
  elapsed_ = 0.f;
  Apply();
}

void GraphicFade::Update() {
  elapsed_ += time().deltaTime;
  Apply();
}

void GraphicFade::Apply() {
  const float wait = std::max(0.f, delay), span = std::max(0.f, seconds);
  const float t = elapsed_ - wait;
  // The division runs only for 0 < t < span; delay 1, seconds 2 and elapsed 2 give k = 0.5.
  const float k = t <= 0.f ? 0.f : (span <= 0.f || t >= span) ? 1.f : t / span;
  const float a = std::clamp(from + (to - from) * k, 0.f, 1.f);
  for (Graphic* g : object().GetComponents<Graphic>()) g->color.w = a;
}

LH_REGISTER_CLASS(GraphicFade) {
  r.field("from", &GraphicFade::from);
  r.field("to", &GraphicFade::to);
  r.field("delay", &GraphicFade::delay);
  r.field("seconds", &GraphicFade::seconds);
}

}  // namespace lh
