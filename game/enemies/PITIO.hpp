#pragma once
// Inside/outside tracker: the zone triggers the player walks through decide on day 1; from
// day 2 on the player counts as inside wherever he is. Chasers read it for their sight
// range, the chase music for the outdoor ambience, the joystick for footsteps.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class DaysManager;

class PITIO : public Component {
 public:
  bool Outside = false;
  bool Inside = false;
  Ref<DaysManager> Days;

  void OnTriggerEnter(Collider& other) override;
  void Update() override;
};

}  // namespace lh::game
