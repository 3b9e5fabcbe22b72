#pragma once
// A chaser's footsteps: a looping step sound on the figure that sounds while its path agent
// moves, its pace (pitch) following the agent's speed, so a sprint is heard as quicker steps.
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
  Ref<lh::AudioSource> steps;  // a looping clip of one step per pass
  float paceSpeed = 1.6f;      // agent speed at which the clip plays at its own pace
  float minSpeed = 0.2f;       // below this the chaser counts as standing

  void Update() override;
};

}  // namespace lh::game
