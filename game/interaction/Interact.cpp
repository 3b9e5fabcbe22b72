#include "game/interaction/Interact.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: clearing the flag is all a drop does until the item spawning exists.
void Interact::DropshooootGun() { HasShootgun = false; }
void Interact::DropSecretKey() { HasSecretKey = false; }
void Interact::DropBattery() { HasBattery = false; }
void Interact::DropChainCutter() { HasChainCutter = false; }
void Interact::DropOldKey() { HasOldKey = false; }
void Interact::Dropteddy() { HasTeddy = false; }
void Interact::DroppHammmmmerrr() { HasHammer = false; }
void Interact::DropppLever() { HasLever = false; }
void Interact::DropScrewdriver() { HasScrew = false; }
void Interact::DropPadlock() { HasPadlock = false; }

LH_REGISTER_CLASS(Interact) {
  r.field("HasBattery", &Interact::HasBattery);
  r.field("HasChainCutter", &Interact::HasChainCutter);
  r.field("HasOldKey", &Interact::HasOldKey);
  r.field("HasSecretKey", &Interact::HasSecretKey);
  r.field("HasScrew", &Interact::HasScrew);
  r.field("HasPadlock", &Interact::HasPadlock);
  r.field("HasTeddy", &Interact::HasTeddy);
  r.field("HasHammer", &Interact::HasHammer);
  r.field("HasShootgun", &Interact::HasShootgun);
  r.field("HasLever", &Interact::HasLever);
  r.op("DropshooootGun", &Interact::DropshooootGun);
  r.op("DropSecretKey", &Interact::DropSecretKey);
  r.op("DropBattery", &Interact::DropBattery);
  r.op("DropChainCutter", &Interact::DropChainCutter);
  r.op("DropOldKey", &Interact::DropOldKey);
  r.op("Dropteddy", &Interact::Dropteddy);
  r.op("DroppHammmmmerrr", &Interact::DroppHammmmmerrr);
  r.op("DropppLever", &Interact::DropppLever);
  r.op("DropScrewdriver", &Interact::DropScrewdriver);
  r.op("DropPadlock", &Interact::DropPadlock);
}

}  // namespace lh::game
