/*
 * Polls the doors' Open flags each frame; a set flag disables Col and starts the routine that
 * enables it again.
 */
#include "game/enemies/DoorOpenCooldown.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"

namespace lh::game {

void DoorOpenCooldown::Update() {
  bool any = false;
  // The list holds pointers, so the loop reads the members without copying the Refs, and once one
  // door is found open the rest are not read.
  for (const Ref<EnemyOpenDoor>* s : {&Script, &Script2, &Script3, &Script4, &Script5, &Script6,
                                      &Script7, &Script8, &Script9, &Script10, &Script11})
    any = any || (*s)->Open;
  if (!any) return;
  // EnemyOpenDoor holds Open for 1 s, so this runs on each frame of that second, not once per
  // opening.
  StartRoutine("Cooldown");
  Col->setEnabled(false);
}

Routine DoorOpenCooldown::Cooldown() {
  co_await Wait(3.f);
  Col->setEnabled(true);
}

LH_REGISTER_CLASS(DoorOpenCooldown) {
  // The name must match the string passed to StartRoutine in Update.
  r.routine("Cooldown", &DoorOpenCooldown::Cooldown);
  r.field("Script", &DoorOpenCooldown::Script);
  r.field("Script2", &DoorOpenCooldown::Script2);
  r.field("Script3", &DoorOpenCooldown::Script3);
  r.field("Script4", &DoorOpenCooldown::Script4);
  r.field("Script5", &DoorOpenCooldown::Script5);
  r.field("Script6", &DoorOpenCooldown::Script6);
  r.field("Script7", &DoorOpenCooldown::Script7);
  r.field("Script8", &DoorOpenCooldown::Script8);
  r.field("Script9", &DoorOpenCooldown::Script9);
  r.field("Script10", &DoorOpenCooldown::Script10);
  r.field("Script11", &DoorOpenCooldown::Script11);
  r.field("Col", &DoorOpenCooldown::Col);
}

}  // namespace lh::game
