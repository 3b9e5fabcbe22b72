/*
 * Keeps the fill amount within 0 to 1 and cuts the drawn rectangle to it.
 */
#include "engine/ui/Image.hpp"

#include <cmath>

#include "engine/core/Registry.hpp"
#include "engine/ui/UiProperty.hpp"

namespace lh {

void Image::setFillAmount(float v) {
  if (std::isnan(v)) return;
  fillAmount_ = Clamp01(v);
}

Rect Image::filledScreenRect() const {
  Rect r = screenRect();
  // The left edge stays put: x from 100 to 300 at 0.25 ends at 150.
  if (filled) r.max.x = r.min.x + r.width() * fillAmount_;
  return r;
}

LH_REGISTER_CLASS(Image) {
  r.field("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget));
  r.field("filled", &Image::filled);
  r.field("cornerRadius", &Image::cornerRadius);
  r.field("sprite", &Image::sprite);
  AddProperty("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

}  // namespace lh
