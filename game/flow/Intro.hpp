#pragma once
// The intro's vampire: attacks 34.2 s into the cinematic.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class AnimationClipPlayer;
class Animator;
}  // namespace lh

namespace lh::game {

class Intro : public Component {
 public:
  Ref<lh::AnimationClipPlayer> NOS;  // clip "NOS_Attack"
  Ref<lh::Animator> NOSMAIN;         // its idle animation, switched off for the attack

  Routine NOSIntro();
  void Start() override;
};

}  // namespace lh::game
