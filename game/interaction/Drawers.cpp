/*
 * Toggles a drawer: with DrawerOpen false a call starts "Open" and sets the flag to true, and the
 * next call starts "Close" and sets it back.
 */
#include "game/interaction/Drawers.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void Drawers::Awake() { DrawerAnim = Ref<lh::Animator>(object().GetComponent<lh::Animator>()); }

void Drawers::PlayAnimationDoor() {
  DrawerAnim->PlayFromStart(DrawerOpen ? "Close" : "Open");
  DrawerOpen = !DrawerOpen;
}

LH_REGISTER_CLASS(Drawers) {
  r.field("DrawerAnim", &Drawers::DrawerAnim);
  r.field("DrawerOpen", &Drawers::DrawerOpen);
  r.op("PlayAnimationDoor", &Drawers::PlayAnimationDoor);
}

}  // namespace lh::game
