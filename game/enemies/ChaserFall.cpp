/*
 * Poses a ragdoll copy like the chaser it replaces: first the bone turns, then the hips' offset,
 * then the agent's velocity as a push.
 */
#include "game/enemies/ChaserFall.hpp"

#include <vector>

#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Ragdoll.hpp"

namespace lh::game {

void FallFromChaser(Object& copy, const std::string& templateName, const Object& chaser) {
  Ragdoll* rd = copy.GetComponent<Ragdoll>();
  if (!rd) return;
  const size_t n = rd->bones.size();
  // Each bone's turn from rest in the chaser's space (the figures' bones rest unturned), then
  // relative to its parent's; the hips' bob moves the whole body.
  const Quat into = glm::inverse(chaser.transform.rotation());
  auto same = [&](const std::string& pivot) -> const Object* {
    if (pivot.rfind(templateName, 0) != 0) return nullptr;
    return chaser.FindChild(chaser.name + pivot.substr(templateName.size()));
  };
  std::vector<Quat> turn(n, Identity());
  rd->startPose.assign(n, Identity());
  for (size_t i = 0; i < n; ++i) {
    const RagdollBone& b = rd->bones[i];
    // A parent must come before its children in bones, or its turn would still read as identity
    // here.
    const Quat up = b.parent >= 0 ? turn[size_t(b.parent)] : Identity();
    const Object* bone = same(b.pivot);
    turn[i] = bone ? glm::normalize(into * bone->transform.rotation()) : up;
    // With the parent turned 30 degrees and the bone 50 about the same axis, 20 is stored; a bone
    // that took its parent's turn stores none.
    rd->startPose[i] = glm::normalize(glm::inverse(up) * turn[i]);
  }
  const Object* hips = same(rd->bones[0].pivot);
  const Object* rest = copy.FindChild(rd->bones[0].pivot);
  // Each hip offset is taken in its own figure's space, so where the two stand and face cancels
  // out.
  if (hips && rest)
    rd->startShift = into * (hips->transform.position() - chaser.transform.position()) -
                     glm::inverse(copy.transform.rotation()) *
                         (rest->transform.position() - copy.transform.position());
  if (const NavMeshAgent* agent = chaser.GetComponent<NavMeshAgent>())
    rd->AddForce(agent->velocity(), ForceMode::VelocityChange);
}

}  // namespace lh::game
