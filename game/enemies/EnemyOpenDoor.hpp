#pragma once
// On a door's trigger volume: a chaser's "DoorActivator" collider walking in swings the door
// open (replaying the opening even when it is open already) and lets the path agents through.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class NavMeshObstacle;
}

namespace lh::game {

class Door;

class EnemyOpenDoor : public Component {
 public:
  Ref<Door> DoorScript;
  Ref<lh::NavMeshObstacle> Nav;  // found on this object before the first frame
  bool Open = false;             // true for 1 s after a chaser opened the door

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  Routine Starting();
};

}  // namespace lh::game
