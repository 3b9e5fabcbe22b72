#pragma once
// Lets the logo's animations move and zoom a UI rectangle: the animated local position's x and
// y shift the rectangle (canvas units) from where the scene placed it, and z zooms it by 1 + z
// (its texts too), since the UI layout itself ignores the transform.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace lh::game {

class LogoMotion : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  Vec2 basePosition_{0.f};
  Vec2 baseSize_{0.f};
  std::vector<std::pair<Ref<Text>, float>> fonts_;
};

}  // namespace lh::game
