#pragma once
// The same turning rule as Lookat, on another object, all the time.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class lookAtQuilleth : public Component {
 public:
  Ref<Object> cam;
  float damping = 0.f;

  void Update() override;
};

}  // namespace lh::game
