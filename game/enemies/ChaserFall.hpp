#pragma once
// A knocked-down chaser's ragdoll copy falls from the way the chaser was moving at the hit,
// instead of straightening up first and dropping from a standstill: each body takes the turn
// of the chaser's bone it carries ("ragdollvorlaLegL" that of "VorlaLegL"), mid-stride or
// leaning into a sprint, and the whole body the chaser's walking velocity.
#include <string>

#include "engine/core/Object.hpp"

namespace lh::game {

// copy: the fresh copy of the template named templateName, not yet stepped; chaser: the
// figure knocked down (its bones named after it), still walking. A copy without a ragdoll is
// left alone; a body whose bone the chaser lacks turns with its parent.
void FallFromChaser(Object& copy, const std::string& templateName, const Object& chaser);

}  // namespace lh::game
