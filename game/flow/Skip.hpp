#pragma once
// The intro's skip button: straight to the house.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
}

namespace lh::game {

class Skip : public Component {
 public:
  Ref<lh::Animator> BlackScreen;  // state "Blacks"

  void skip();
  void Start() override;
};

}  // namespace lh::game
