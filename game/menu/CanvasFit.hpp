#pragma once
// Keeps the whole menu layout on screen at any window shape: the canvas on this object scales
// by the width on screens narrower than its reference and by the height on wider ones.
#include "engine/core/Component.hpp"

namespace lh::game {

class CanvasFit : public Component {
 public:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace lh::game
