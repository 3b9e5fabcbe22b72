#pragma once
// A filled rectangle (or circle, or rounded rectangle) of one colour.
#include <string>

#include "engine/ui/Graphic.hpp"

namespace lh {

enum class ImageShape { Rect, Rounded, Circle };

class Image : public Graphic {
 public:
  // When true, only the left fillAmount part of the rectangle is drawn (a bar filling from
  // the left). Hit testing always uses the whole rectangle.
  bool filled = false;
  ImageShape shape = ImageShape::Rect;
  float cornerRadius = 8.f;  // canvas units, for ImageShape::Rounded
  // Name of a picture the renderer draws procedurally; empty draws plain colour.
  std::string sprite;

  // 0..1; writes are clamped and NaN is ignored.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float v);
  // The drawn part in screen pixels (the whole rectangle unless filled).
  Rect filledScreenRect() const;

 private:
  float fillAmount_ = 1.f;
};

}  // namespace lh
