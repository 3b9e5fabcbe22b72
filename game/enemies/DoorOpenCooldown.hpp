#pragma once
// Switches one collider off while any of eleven chaser-opened doors reports a fresh opening,
// and back on 3 s later.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Collider;
}

namespace lh::game {

class EnemyOpenDoor;

class DoorOpenCooldown : public Component {
 public:
  Ref<EnemyOpenDoor> Script, Script2, Script3, Script4, Script5, Script6, Script7, Script8, Script9,
      Script10, Script11;
  Ref<lh::Collider> Col;

  void Update() override;
  Routine Cooldown();
};

}  // namespace lh::game
