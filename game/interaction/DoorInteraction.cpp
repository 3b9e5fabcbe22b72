/*
 * Casts a ray from SeeRay each frame and turns the tag of what it hits into the one door button to
 * show. The buttons call the registered Door ops, which toggle the matching Door. Door4 alone
 * checks for the key first; on failure it shows the locked text and starts a timer that Update
 * runs down. The ray and the timer are independent, so the text expires wherever the player looks.
 */
#include "game/interaction/DoorInteraction.hpp"

#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/Locks.hpp"

namespace lh::game {

namespace {
using D = DoorInteraction;
// Door buttons in evaluation order; "Locked" (Lockedbut) sits between door 4 and door 5.
Ref<Object> D::*const kButtons[12] = {&D::DoorButton1,  &D::DoorButton2,  &D::DoorButton3,
                                      &D::DoorButton4,  &D::DoorButton5,  &D::DoorButton6,
                                      &D::DoorButton7,  &D::DoorButton8,  &D::DoorButton9,
                                      &D::DoorButton10, &D::DoorButton11, &D::DoorButton12};
}  // namespace

// The default 256 is bit 8 alone; inverted, it selects every layer except layer 8. The field
// changes meaning here, from layers to ignore to layers to hit, so the inversion must happen
// exactly once.
void DoorInteraction::Start() { layerMask = ~layerMask; }

void DoorInteraction::Update() {
  // While this is set, everything below stands still: buttons keep their last state and the locked
  // text stops counting.
  if (playerTaken) return;
  RaycastHit hit;
  const Transform& ray = SeeRay->transform;
  if (Physics::Raycast(scene(), ray.position(), ray.forward(), 3.f,
                       static_cast<uint32_t>(layerMask), hit)) {
    const std::string& tag = Need(hit.collider).object().tag;
    // All twelve buttons are written on every hit, so at most one of them is active, and hitting
    // an object with some other tag hides them all. The whole tag is compared: i = 0 builds
    // "Door1", which does not match "Door12".
    for (int i = 0; i < 12; ++i) {
      (this->*kButtons[i])->SetActive(tag == "Door" + std::to_string(i + 1));
      if (i == 3) Lockedbut->SetActive(tag == "Locked");
    }
  } else {
    // Unlike the other prompts, door buttons go as soon as the player looks away.
    for (auto b : kButtons) (this->*b)->SetActive(false);
  }
  // The count uses game time and goes back to 0 on expiry, so the next failed try gets its full 3
  // s.
  if (textTimerOnOff) {
    textTimer += time().deltaTime;
    if (textTimer > 3.f) {
      textTimerOnOff = false;
      textTimer = 0.f;
      DoorIsLockedText->SetActive(false);
    }
  }
}

// These methods check neither distance nor view nor playerTaken. What ties them to the door in
// sight is that Update shows a button only while the ray hits its door.
void DoorInteraction::Door1() { raycastedDoor1->PlayAnimationDoor(); }
void DoorInteraction::Door2() { raycastedDoor2->PlayAnimationDoor(); }
void DoorInteraction::Door3() { raycastedDoor3->PlayAnimationDoor(); }
// Moves the same door as Door4 but leaves the locked text and DoorlockedCol alone.
void DoorInteraction::Door4Normal() { raycastedDoor4->PlayAnimationDoor(); }
void DoorInteraction::Door5() { raycastedDoor5->PlayAnimationDoor(); }
void DoorInteraction::Door6() { raycastedDoor6->PlayAnimationDoor(); }
void DoorInteraction::Door7() { raycastedDoor7->PlayAnimationDoor(); }
void DoorInteraction::Door8() { raycastedDoor8->PlayAnimationDoor(); }
void DoorInteraction::Door9() { raycastedDoor9->PlayAnimationDoor(); }
void DoorInteraction::Door10() { raycastedDoor10->PlayAnimationDoor(); }
void DoorInteraction::Door11() { raycastedDoor11->PlayAnimationDoor(); }
void DoorInteraction::Door12() { raycastedDoor12->PlayAnimationDoor(); }

// The key is only read, not used up, so with it in hand every later call toggles the door through
// the same branch.
void DoorInteraction::Door4() {
  if (Pickup->HasOldKey) {
    // A timer still running from a failed try is not stopped; it later hides the already hidden
    // text and resets itself.
    DoorIsLockedText->SetActive(false);
    DoorlockedCol->SetActive(false);
    raycastedDoor4->PlayAnimationDoor();
  } else {
    // A second try while the text is up does not restart its 3 s.
    DoorIsLockedText->SetActive(true);
    textTimerOnOff = true;
    // Unlike the timer, the sound is triggered on every failed try.
    Locked->Play();
  }
}

LH_REGISTER_CLASS(DoorInteraction) {
  using C = DoorInteraction;
  r.field("SeeRay", &C::SeeRay);
  r.field("layerMask", &C::layerMask);
  r.field("playerTaken", &C::playerTaken);
  r.field("pickUp", &C::pickUp);
  r.field("DoorButton1", &C::DoorButton1);
  r.field("raycastedDoor1", &C::raycastedDoor1);
  r.field("DoorButton2", &C::DoorButton2);
  r.field("raycastedDoor2", &C::raycastedDoor2);
  r.field("DoorButton3", &C::DoorButton3);
  r.field("raycastedDoor3", &C::raycastedDoor3);
  r.field("DoorButton4", &C::DoorButton4);
  r.field("raycastedDoor4", &C::raycastedDoor4);
  r.field("DoorIsLockedText", &C::DoorIsLockedText);
  r.field("DoorButton5", &C::DoorButton5);
  r.field("raycastedDoor5", &C::raycastedDoor5);
  r.field("DoorButton6", &C::DoorButton6);
  r.field("raycastedDoor6", &C::raycastedDoor6);
  r.field("DoorButton7", &C::DoorButton7);
  r.field("raycastedDoor7", &C::raycastedDoor7);
  r.field("DoorButton8", &C::DoorButton8);
  r.field("raycastedDoor8", &C::raycastedDoor8);
  r.field("DoorButton9", &C::DoorButton9);
  r.field("raycastedDoor9", &C::raycastedDoor9);
  r.field("DoorButton10", &C::DoorButton10);
  r.field("raycastedDoor10", &C::raycastedDoor10);
  r.field("DoorButton11", &C::DoorButton11);
  r.field("raycastedDoor11", &C::raycastedDoor11);
  r.field("DoorButton12", &C::DoorButton12);
  r.field("raycastedDoor12", &C::raycastedDoor12);
  r.field("LockScript", &C::LockScript);
  r.field("Pickup", &C::Pickup);
  r.field("textTimerOnOff", &C::textTimerOnOff);
  r.field("textTimer", &C::textTimer);
  r.field("keyused", &C::keyused);
  r.field("Locked", &C::Locked);
  r.field("Lockedbut", &C::Lockedbut);
  r.field("DoorlockedCol", &C::DoorlockedCol);
  r.op("Door1", &C::Door1);
  r.op("Door2", &C::Door2);
  r.op("Door3", &C::Door3);
  // Both door 4 ops are registered, so the name a caller picks decides whether the key is tested.
  r.op("Door4", &C::Door4);
  r.op("Door4Normal", &C::Door4Normal);
  r.op("Door5", &C::Door5);
  r.op("Door6", &C::Door6);
  r.op("Door7", &C::Door7);
  r.op("Door8", &C::Door8);
  r.op("Door9", &C::Door9);
  r.op("Door10", &C::Door10);
  r.op("Door11", &C::Door11);
  r.op("Door12", &C::Door12);
}

}  // namespace lh::game
