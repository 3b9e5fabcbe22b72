#pragma once
// A line or block of text inside its rectangle.
#include <string>

#include "engine/ui/Graphic.hpp"

namespace lh {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  // Texts do not catch presses unless asked to, so labels and messages lying over the look
  // area or a button never swallow a touch.
  Text() { raycastTarget = false; }

  std::string text;       // UTF-8; '\n' breaks lines
  float fontSize = 32.f;  // canvas units (line height), > 0
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;  // break lines at the rectangle's width
};

}  // namespace lh
