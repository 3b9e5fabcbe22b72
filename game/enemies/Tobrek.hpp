#pragma once
// The second chaser: deaf to noises, but senses a player within 2 m while patrolling (through
// walls), announces a chase with its sound object and has its own patrol successor table.
#include <memory>

#include "game/enemies/Chaser.hpp"

namespace lh {
struct AudioClip;
}

namespace lh::game {

class Tobrek : public Chaser {
 public:
  Tobrek() : Chaser(Kind::Tobrek) {}
  Tobrek(const Tobrek&) = default;

  Ref<lh::AudioSource> VorlaV5;                   // unused
  Ref<Object> seesound;                           // activated on every chase frame
  std::shared_ptr<const lh::AudioClip> SeeSound;  // unused

 protected:
  void ActivateSeeSound() override;
  lh::AudioSource* VoiceFive() const override;
};

}  // namespace lh::game
