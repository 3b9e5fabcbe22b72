/*
 * Start puts the door and the Open flag in the closed state and switches the obstacle off. A
 * tagged collider entering then plays the opening, enables the obstacle and raises Open, which the
 * Starting routine lowers again; DoorOpenCooldown polls that flag.
 */
#include "game/enemies/EnemyOpenDoor.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "game/interaction/Door.hpp"

namespace lh::game {

void EnemyOpenDoor::Start() {
  // Looked up on this object, which replaces whatever the registered Nav field held.
  Nav = Ref<lh::NavMeshObstacle>(object().GetComponent<lh::NavMeshObstacle>());
  Nav->setEnabled(false);
  DoorScript->doorOpen = false;
  Open = false;
}

void EnemyOpenDoor::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("DoorActivator")) return;
  // Replays the opening even on an open door.
  DoorScript->doorAnim->Play("Open", 0, 0.f);
  DoorScript->doorOpen = true;
  Nav->setEnabled(true);
  Open = true;
  StartRoutine("Starting");
}

Routine EnemyOpenDoor::Starting() {
  co_await Wait(1.f);
  Open = false;
}

LH_REGISTER_CLASS(EnemyOpenDoor) {
  r.routine("Starting", &EnemyOpenDoor::Starting);
  r.field("DoorScript", &EnemyOpenDoor::DoorScript);
  r.field("Nav", &EnemyOpenDoor::Nav);
  r.field("Open", &EnemyOpenDoor::Open);
}

}  // namespace lh::game
