/*
 * Turns the path agent's velocity into the walking flag and pace of a StepSounds each frame.
 */
#include "game/enemies/ChaserFootsteps.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "game/player/StepSounds.hpp"

namespace lh::game {

void ChaserFootsteps::Update() {
  StepSounds& sound = Need(Need(steps.get()).object().GetComponent<StepSounds>());
  lh::NavMeshAgent& a = Need(agent.get());
  const Vec3 v = a.velocity();
  // A disabled agent counts as standing, whatever velocity it reports; vertical motion is ignored.
  const float speed = a.isActiveAndEnabled() ? glm::length(Vec3(v.x, 0.f, v.z)) : 0.f;
  sound.walking = speed >= minSpeed;
  // With paceSpeed 1.6, a speed of 3.2 gives pace 2, while 0.4 gives 0.25, raised to 0.6.
  sound.pace = std::clamp(speed / std::max(paceSpeed, 0.01f), 0.6f, 2.5f);
}

LH_REGISTER_CLASS(ChaserFootsteps) {
  r.field("agent", &ChaserFootsteps::agent);
  r.field("steps", &ChaserFootsteps::steps);
  r.field("paceSpeed", &ChaserFootsteps::paceSpeed);
  r.field("minSpeed", &ChaserFootsteps::minSpeed);
}

}  // namespace lh::game
