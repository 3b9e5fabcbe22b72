#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace lh {

Vec2 Canvas::screenSize() const { return engine().service<Input>().screenSize(); }

float Canvas::ScaleFactor() const {
  if (!scaleWithScreenSize) return scaleFactor > 1e-4f ? scaleFactor : 1e-4f;
  const Vec2 screen = screenSize();
  const Vec2 ref = glm::max(referenceResolution, Vec2(1.f));
  if (screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  const float lw = std::log2(screen.x / ref.x);
  const float lh = std::log2(screen.y / ref.y);
  return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::size() const { return screenSize() / ScaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (const Object* o = object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { engine().service<EventSystem>().AddCanvas(*this); }
void Canvas::OnDisable() { engine().service<EventSystem>().RemoveCanvas(*this); }

LH_REGISTER_CLASS(Canvas) {
  r.field("sortOrder", &Canvas::sortOrder);
  r.field("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
  r.field("referenceResolution", &Canvas::referenceResolution);
  r.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  r.field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace lh
