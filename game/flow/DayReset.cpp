/*
 * Closes the house in two passes. ResetAll does its whole pass in one call: it runs the toggles,
 * plays the closing animations, clears the open flags, starts ResetAnim and switches the
 * navigation agents on. Two seconds later ResetAnim plays the closing animations again, restarts
 * the chasers' own routines, turns the door obstacles off and applies the NOS setting. Doors are
 * held in parallel sets by type (animators, Door components, obstacles), so a door added to one
 * list has to be added to the others too.
 */
#include "game/flow/DayReset.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/interaction/DrawersInteraction.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

// The pieces' own toggles run first (their flags flip, door obstacles follow), then every
// animation and flag is forced closed in the same frame, so each piece ends shut whatever it was.
void DayReset::ResetAll() {
  // These calls flip a state and do not set one, so a door that was already shut comes out of its
  // call flagged open. The flags are therefore cleared after the calls; clearing them first would
  // let the toggles raise them again.
  DoorInteraction& doors = *DoorInteract;
  doors.Door1();
  doors.Door2();
  doors.Door3();
  doors.Door4();
  doors.Door5();
  doors.Door6();
  doors.Door7();
  doors.Door8();
  doors.Door9();
  doors.Door11();
  doors.Door12();
  // The list holds addresses of the Ref members: (*a) yields the Ref and the arrow then reaches
  // the animator, without copying any Ref.
  for (Ref<lh::Animator>* a :
       {&Door1, &Door2, &Door3, &Door4, &Door5, &Door6, &Door7, &Door8, &Door9, &Door10, &Door11})
    (*a)->Play("Close");

  DrawersInteraction& drawers = *DrawerInt;
  drawers.Drawer1();
  drawers.Drawer2();
  drawers.Drawer3();
  drawers.Drawer4();
  drawers.Drawer5();
  drawers.Drawer6();
  drawers.Drawer7();
  drawers.Drawer8();
  drawers.Locker1();
  drawers.Locker2();
  drawers.Locker3();
  // The doubled numbers are the animators and the "Script" members hold the flags: Drawer11 is an
  // animator, not an eleventh drawer.
  for (Ref<lh::Animator>* a : {&Drawer11, &Drawer22, &Drawer33, &Drawer44, &Drawer55, &Drawer66,
                               &Drawer77, &Drawer88, &Lucka1Anim, &Lucka2Anim, &Lucka3Anim})
    (*a)->Play("Close");

  for (Ref<Door>* d :
       {&Door1Script, &Door2Script, &Door3Script, &Door4Script, &Door5Script, &Door6Script,
        &Door7Script, &Door8Script, &Door9Script, &Door10Script, &Door11Script})
    (*d)->doorOpen = false;
  for (Ref<Drawers>* d :
       {&Drawer1Script, &Drawer2Script, &Drawer3Script, &Drawer4Script, &Drawer5Script,
        &Drawer6Script, &Drawer7Script, &Drawer8Script, &Lucka1, &Lucka2, &Lucka3})
    (*d)->DrawerOpen = false;

  // Started by name, so the string must match the one registered below. The routine begins with a
  // wait, so its work comes well after the lines that follow here.
  StartRoutine("ResetAnim");
  // Three members differ little in name: NOSAI is the navigation agent, nosAI the game::NOS
  // component and NOS the object itself.
  NOSAI->setEnabled(true);
  GAI->setEnabled(true);
  TbkAI->setEnabled(true);
}

// Plays "Close" on all 22 animators (11 doors, 8 drawers, 3 Lucka) and leaves the flags alone,
// since ResetAll has already cleared them.
void DayReset::CloseAllAnimations() {
  for (Ref<lh::Animator>* a :
       {&Door1,    &Door2,    &Door3,    &Door4,      &Door5,      &Door6,     &Door7,    &Door8,
        &Door9,    &Door10,   &Door11,   &Drawer11,   &Drawer22,   &Drawer33,  &Drawer44, &Drawer55,
        &Drawer66, &Drawer77, &Drawer88, &Lucka1Anim, &Lucka2Anim, &Lucka3Anim})
    (*a)->Play("Close");
}

Routine DayReset::ResetAnim() {
  // DaysManager waits three seconds after the same reset before it starts "CheckDays", so this
  // wait must stay below three for the second pass to come first.
  co_await Wait(2.f);
  CloseAllAnimations();
  // A chaser switched off for the day simply does not restart; the others still do.
  VorlaAI->StartRoutine("ResetAI");
  TobrekAI->StartRoutine("ResetAI");
  nosAI->StartRoutine("ResetAI");
  // The toggles in ResetAll can leave obstacles switched on, and writing doorOpen directly does
  // not go through them, so all eleven are turned off here.
  for (Ref<lh::NavMeshObstacle>* n :
       {&Nav1, &Nav2, &Nav3, &Nav4, &Nav5, &Nav6, &Nav7, &Nav8, &Nav9, &Nav10, &Nav11})
    (*n)->setEnabled(false);
  // Same three agents as in ResetAll, in case one was switched off during the two seconds between.
  NOSAI->setEnabled(true);
  GAI->setEnabled(true);
  TbkAI->setEnabled(true);
  // Only 1 and 0 act; with any other value NOS stays as it was.
  const int nos = engine().settings().GetInt(SettingsKeys::Nos);
  if (nos == 1) NOS->SetActive(true);
  if (nos == 0) NOS->SetActive(false);
}

// The strings are the names other code and scene data use, so renaming a member must not change
// its string. CloseAllAnimations is not registered and is reached only through ResetAnim.
LH_REGISTER_CLASS(DayReset) {
  using C = DayReset;
  r.op("ResetAll", &C::ResetAll);
  r.routine("ResetAnim", &C::ResetAnim);
  r.field("Door1", &C::Door1);
  r.field("Door2", &C::Door2);
  r.field("Door3", &C::Door3);
  r.field("Door4", &C::Door4);
  r.field("Door5", &C::Door5);
  r.field("Door6", &C::Door6);
  r.field("Door7", &C::Door7);
  r.field("Door8", &C::Door8);
  r.field("Door9", &C::Door9);
  r.field("Door10", &C::Door10);
  r.field("Door11", &C::Door11);
  r.field("Nav1", &C::Nav1);
  r.field("Nav2", &C::Nav2);
  r.field("Nav3", &C::Nav3);
  r.field("Nav4", &C::Nav4);
  r.field("Nav5", &C::Nav5);
  r.field("Nav6", &C::Nav6);
  r.field("Nav7", &C::Nav7);
  r.field("Nav8", &C::Nav8);
  r.field("Nav9", &C::Nav9);
  r.field("Nav10", &C::Nav10);
  r.field("Nav11", &C::Nav11);
  r.field("DoorInteract", &C::DoorInteract);
  r.field("Drawer11", &C::Drawer11);
  r.field("Drawer22", &C::Drawer22);
  r.field("Drawer33", &C::Drawer33);
  r.field("Drawer44", &C::Drawer44);
  r.field("Drawer55", &C::Drawer55);
  r.field("Drawer66", &C::Drawer66);
  r.field("Drawer77", &C::Drawer77);
  r.field("Drawer88", &C::Drawer88);
  r.field("DrawerInt", &C::DrawerInt);
  r.field("Drawer1Script", &C::Drawer1Script);
  r.field("Drawer2Script", &C::Drawer2Script);
  r.field("Drawer3Script", &C::Drawer3Script);
  r.field("Drawer4Script", &C::Drawer4Script);
  r.field("Drawer5Script", &C::Drawer5Script);
  r.field("Drawer6Script", &C::Drawer6Script);
  r.field("Drawer7Script", &C::Drawer7Script);
  r.field("Drawer8Script", &C::Drawer8Script);
  r.field("Lucka1", &C::Lucka1);
  r.field("Lucka2", &C::Lucka2);
  r.field("Lucka3", &C::Lucka3);
  r.field("Lucka1Anim", &C::Lucka1Anim);
  r.field("Lucka2Anim", &C::Lucka2Anim);
  r.field("Lucka3Anim", &C::Lucka3Anim);
  r.field("Door1Script", &C::Door1Script);
  r.field("Door2Script", &C::Door2Script);
  r.field("Door3Script", &C::Door3Script);
  r.field("Door4Script", &C::Door4Script);
  r.field("Door5Script", &C::Door5Script);
  r.field("Door6Script", &C::Door6Script);
  r.field("Door7Script", &C::Door7Script);
  r.field("Door8Script", &C::Door8Script);
  r.field("Door9Script", &C::Door9Script);
  r.field("Door10Script", &C::Door10Script);
  r.field("Door11Script", &C::Door11Script);
  r.field("VorlaAI", &C::VorlaAI);
  r.field("TobrekAI", &C::TobrekAI);
  r.field("nosAI", &C::nosAI);
  r.field("GAI", &C::GAI);
  r.field("TbkAI", &C::TbkAI);
  r.field("NOSAI", &C::NOSAI);
  r.field("NOS", &C::NOS);
}

}  // namespace lh::game
