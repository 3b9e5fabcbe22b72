/*
 * Switches between two animations, with doorOpen recording which comes next. Awake finds the
 * animator and the obstacle, and both must exist before the first toggle.
 */
#include "game/interaction/Door.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshObstacle.hpp"

namespace lh::game {

void Door::Awake() {
  doorAnim = Ref<lh::Animator>(object().GetComponent<lh::Animator>());
  Nav = Ref<lh::NavMeshObstacle>(object().GetComponent<lh::NavMeshObstacle>());
}

// The flag flips at once rather than when the animation ends, so a second call mid-swing starts
// the opposite one.
void Door::PlayAnimationDoor() {
  if (doorOpen) {
    doorAnim->PlayFromStart("Close");
    doorOpen = false;
    Nav->setEnabled(false);
  } else {
    doorAnim->PlayFromStart("Open");
    doorOpen = true;
    Nav->setEnabled(true);
  }
}

LH_REGISTER_CLASS(Door) {
  r.field("doorAnim", &Door::doorAnim);
  r.field("doorOpen", &Door::doorOpen);
  r.field("Nav", &Door::Nav);
  r.op("PlayAnimationDoor", &Door::PlayAnimationDoor);
}

}  // namespace lh::game
