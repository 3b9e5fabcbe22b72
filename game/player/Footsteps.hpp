#pragma once
// Tracks whether the player walks on floor or grass from the surface volumes he enters
// ("other" floor, "ground" grass). From day 2 on the player is always on the floor.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class DaysManager;

class Footsteps : public Component {
 public:
  bool OnFloor = false;
  bool OnGrass = false;
  Ref<DaysManager> Days;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
