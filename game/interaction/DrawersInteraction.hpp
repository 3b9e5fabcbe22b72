#pragma once
// The drawer and locker look ray on the player rig (5 units, longer than the doors' 3): shows
// the button of the drawer or locker in view and keeps the buttons as they are on a miss.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Drawers;

class DrawersInteraction : public Component {
 public:
  Ref<Object> SeeRay;
  int layerMask = 256;  // layers the ray ignores (inverted before the first frame)
  bool playerTaken = false;
  bool pickUp = false;  // not used
  Ref<Object> DrawerButton1;
  Ref<Drawers> Drawer1raycasted;
  Ref<Object> DrawerButton2;
  Ref<Drawers> Drawer2raycasted;
  Ref<Object> DrawerButton3;
  Ref<Drawers> Drawer3raycasted;
  Ref<Object> DrawerButton4;
  Ref<Drawers> Drawer4raycasted;
  Ref<Object> DrawerButton5;
  Ref<Drawers> Drawer5raycasted;
  Ref<Object> DrawerButton6;
  Ref<Drawers> Drawer6raycasted;
  Ref<Object> DrawerButton7;
  Ref<Drawers> Drawer7raycasted;
  Ref<Object> DrawerButton8;
  Ref<Drawers> Drawer8raycasted;
  Ref<Object> LockerButton;
  Ref<Drawers> Locker1raycasted;
  Ref<Object> Locker2Button;
  Ref<Drawers> Locker2raycasted;
  Ref<Object> Locker3Button;
  Ref<Drawers> Locker3raycasted;

  void Drawer1();
  void Drawer2();
  void Drawer3();
  void Drawer4();
  void Drawer5();
  void Drawer6();
  void Drawer7();
  void Drawer8();
  void Locker1();
  void Locker2();
  void Locker3();

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
