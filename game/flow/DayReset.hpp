#pragma once
// Puts the house back to its closed state at each new day: every door, drawer and hatch shut
// with its open flag cleared, the doors' path obstacles off, and the chasers' patrol restarted.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace lh

namespace lh::game {

class Door;
class DoorInteraction;
class Drawers;
class DrawersInteraction;
class NOS;
class Tobrek;
class Vorla;

class DayReset : public Component {
 public:
  Ref<lh::Animator> Door1, Door2, Door3, Door4, Door5, Door6, Door7, Door8, Door9, Door10, Door11;
  Ref<lh::NavMeshObstacle> Nav1, Nav2, Nav3, Nav4, Nav5, Nav6, Nav7, Nav8, Nav9, Nav10, Nav11;
  Ref<DoorInteraction> DoorInteract;
  Ref<lh::Animator> Drawer11, Drawer22, Drawer33, Drawer44, Drawer55, Drawer66, Drawer77, Drawer88;
  Ref<DrawersInteraction> DrawerInt;
  Ref<Drawers> Drawer1Script, Drawer2Script, Drawer3Script, Drawer4Script, Drawer5Script,
      Drawer6Script, Drawer7Script, Drawer8Script;
  Ref<Drawers> Lucka1, Lucka2, Lucka3;
  Ref<lh::Animator> Lucka1Anim, Lucka2Anim, Lucka3Anim;
  Ref<Door> Door1Script, Door2Script, Door3Script, Door4Script, Door5Script, Door6Script,
      Door7Script, Door8Script, Door9Script, Door10Script, Door11Script;
  Ref<game::Vorla> VorlaAI;
  Ref<game::Tobrek> TobrekAI;
  Ref<game::NOS> nosAI;
  Ref<lh::NavMeshAgent> GAI, TbkAI, NOSAI;
  Ref<Object> NOS;

  void ResetAll();
  Routine ResetAnim();

 private:
  void CloseAllAnimations();
};

}  // namespace lh::game
