#pragma once
// The plain "play" of a state: enters it unless it is already the current state, so a
// request made every frame lets the running state go on instead of starting it over.
// (Animator::Play enters from the beginning every time.)
#include <string>

#include "engine/anim/Animator.hpp"

namespace lh::game {

inline void PlayOn(lh::Animator& anim, const std::string& state) {
  if (!anim.IsInState(state)) anim.Play(state);
}

}  // namespace lh::game
