#pragma once
// On a ragdoll copy: after 25 s it puffs smoke, 2 s later it is hidden.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class ParticleSystem;
}

namespace lh::game {

class RagdollManager : public Component {
 public:
  Ref<Object> Ragdoll;
  Ref<lh::ParticleSystem> Smoke;

  void Start() override;
  Routine Ragdolle();
};

}  // namespace lh::game
