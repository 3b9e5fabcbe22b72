#pragma once
// A catch volume below the world: whatever falls in, and every hand item with it, is brought
// back to the respawn point, so nothing the player needs is lost through the floor.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Restore : public Component {
 public:
  Ref<Object> player;  // not used
  Ref<Object> respawnPoint;
  Ref<Object> padlock, chain, battery, teddy, gun, lever, hammer, oldkey, secretkey,
      screwdriver;  // the ten hand items' house objects

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Bring(Object& entering);
};

}  // namespace lh::game
