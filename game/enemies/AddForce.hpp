#pragma once
// On a ragdoll copy: knocks it over with one push along its facing (100 N s, on its ragdoll
// or else its rigid body) and lets it fall, then stills it a second later.
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace lh::game {

class AddForce : public Component {
 public:
  void Start() override;
  Routine StopRagdoll();
};

}  // namespace lh::game
