#pragma once
// The third chaser: hears noises like Vorla, announces a chase with its sound object, and
// drags a player out of a bed instead of ending the day there.
#include "game/enemies/Chaser.hpp"

namespace lh::game {

class NOS : public Chaser {
 public:
  NOS() : Chaser(Kind::NOS) {}
  NOS(const NOS&) = default;

  Ref<lh::AudioSource> VorlaV5;  // the voice of the drag-out
  Ref<Object> Nosseesound;       // activated on every chase frame

 protected:
  void ActivateSeeSound() override;
  lh::AudioSource* VoiceFive() const override;
};

}  // namespace lh::game
