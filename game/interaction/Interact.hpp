#pragma once
// Shell of the interaction component: only the held-item flags and the drop operations the
// player controller uses. The look ray, prompts and pick-up/drop of real items come later;
// for now each drop only clears its flag.
#include "engine/core/Component.hpp"

namespace lh::game {

class Interact : public Component {
 public:
  // Held-item flags; at most one is true while the real pick-up logic runs.
  bool HasBattery = false;
  bool HasChainCutter = false;
  bool HasOldKey = false;
  bool HasSecretKey = false;
  bool HasScrew = false;
  bool HasPadlock = false;
  bool HasTeddy = false;  // the book
  bool HasHammer = false;
  bool HasShootgun = false;
  bool HasLever = false;

  // Drops (bound to the drop buttons). Virtual so a test can record the order of calls.
  virtual void DropshooootGun();
  virtual void DropSecretKey();
  virtual void DropBattery();
  virtual void DropChainCutter();
  virtual void DropOldKey();
  virtual void Dropteddy();
  virtual void DroppHammmmmerrr();
  virtual void DropppLever();
  virtual void DropScrewdriver();
  virtual void DropPadlock();
};

}  // namespace lh::game
