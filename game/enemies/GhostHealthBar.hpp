#pragma once
// On the ghost: its health bar is on screen exactly while the ghost is in the house (its
// object active), so a game without the ghost shows no bar to drain.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class GhostHealthBar : public Component {
 public:
  Ref<Object> Bar;  // the health slider's object

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lh::game
