#pragma once
// Puts one object at another's position every frame.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Camerapos : public Component {
 public:
  Ref<Object> Camera;  // moved
  Ref<Object> Point;   // copied

  void Update() override;
};

}  // namespace lh::game
