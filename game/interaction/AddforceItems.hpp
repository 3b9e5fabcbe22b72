#pragma once
// A prop pushed away from the player once, the first time it is enabled (the opening camera
// enables it; the player's DropAll disables it again). Farther props fly harder.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class AddforceItems : public Component {
 public:
  Ref<Object> player;       // found by name ("Player") when the push happens
  bool vorlaShoot = false;  // not used

  void Start() override;
};

}  // namespace lh::game
