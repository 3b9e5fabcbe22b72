#pragma once
// The holder of the hand items: keeps its starting world offset from goFollow and turns
// after it with a lag, so held items sway a little behind the view.
// speed: 1/s, the share of the remaining turn made per second.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class handObjectMoves : public Component {
 public:
  Vec3 vectOffset{0.f};  // world offset from goFollow, taken before the first frame
  Ref<Object> goFollow;
  float speed = 3.f;

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
