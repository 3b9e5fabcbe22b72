#pragma once
// The first chaser: patrols nav1..nav9, sees the player along a clear line, hears noises,
// chases for 15 s at a time and captures within its catch distance. The shared behaviour
// lives in Chaser; Vorla adds the bear-trap leftovers it never uses.
#include "game/enemies/Chaser.hpp"

namespace lh::game {

class Vorla : public Chaser {
 public:
  Vorla() : Chaser(Kind::Vorla) {}
  Vorla(const Vorla&) = default;

  Ref<Object> BearTrapPrefab;              // unused
  Ref<Object> BearTrapDropPos;             // unused
  Ref<lh::AudioSource> DropBearTrapSound;  // unused

  // Waits 1 s then 0.1 s and does nothing else.
  Routine DropBearTrap();

 protected:
  void StopDropBearTrap() override;
  void StartDropBearTrap() override;
};

}  // namespace lh::game
