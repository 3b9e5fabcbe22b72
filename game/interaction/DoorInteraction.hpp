#pragma once
// The door look ray on the player rig: shows the button of the door in view (3 units), hides
// every door button when the ray meets nothing, and runs the door buttons. Door 4 is locked
// until the player holds the old key; without it the locked text is up for 3 s.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class Door;
class Interact;
class Locks;

class DoorInteraction : public Component {
 public:
  Ref<Object> SeeRay;
  int layerMask = 256;  // layers the ray ignores (inverted before the first frame)
  bool playerTaken = false;
  bool pickUp = false;  // not used
  Ref<Object> DoorButton1;
  Ref<Door> raycastedDoor1;
  Ref<Object> DoorButton2;
  Ref<Door> raycastedDoor2;
  Ref<Object> DoorButton3;
  Ref<Door> raycastedDoor3;
  Ref<Object> DoorButton4;
  Ref<Door> raycastedDoor4;
  Ref<Object> DoorIsLockedText;
  Ref<Object> DoorButton5;
  Ref<Door> raycastedDoor5;
  Ref<Object> DoorButton6;
  Ref<Door> raycastedDoor6;
  Ref<Object> DoorButton7;
  Ref<Door> raycastedDoor7;
  Ref<Object> DoorButton8;
  Ref<Door> raycastedDoor8;
  Ref<Object> DoorButton9;
  Ref<Door> raycastedDoor9;
  Ref<Object> DoorButton10;
  Ref<Door> raycastedDoor10;
  Ref<Object> DoorButton11;
  Ref<Door> raycastedDoor11;
  Ref<Object> DoorButton12;
  Ref<Door> raycastedDoor12;
  Ref<Locks> LockScript;  // not used here
  Ref<Interact> Pickup;   // read for HasOldKey
  bool textTimerOnOff = false;
  float textTimer = 0.f;  // seconds the locked text has been up
  bool keyused = false;   // not used
  Ref<lh::AudioSource> Locked;
  Ref<Object> Lockedbut;      // shown while the object tagged "Locked" is in view
  Ref<Object> DoorlockedCol;  // door 4's lock blocker

  void Door1();
  void Door2();
  void Door3();
  void Door4();        // needs the old key
  void Door4Normal();  // no key test
  void Door5();
  void Door6();
  void Door7();
  void Door8();
  void Door9();
  void Door10();
  void Door11();
  void Door12();

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
