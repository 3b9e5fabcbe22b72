#pragma once
// A chaser's footsteps: the StepSounds beside its footstep source fall while its path agent
// moves, at a pace following the agent's speed, so a sprint is heard as quicker steps, each
// on the floor under it.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
class NavMeshAgent;
}  // namespace lh

namespace lh::game {

class ChaserFootsteps : public Component {
 public:
  Ref<lh::NavMeshAgent> agent;
  Ref<lh::AudioSource> steps;  // the footfall source; a StepSounds on its object plays it
  float paceSpeed = 1.6f;      // m/s: agent speed at which the steps fall at their own pace
  float minSpeed = 0.2f;       // m/s: below this the chaser counts as standing

  void Update() override;
};

}  // namespace lh::game
