/*
 * Fills two hooks of Chaser with this kind's own sounds and passes field registration to
 * RegisterChaser.
 */
#include "game/enemies/NOS.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/enemies/ChaserFields.hpp"

namespace lh::game {

void NOS::ActivateSeeSound() { Nosseesound->SetActive(true); }
lh::AudioSource* NOS::VoiceFive() const { return VorlaV5.get(); }

LH_REGISTER_CLASS(NOS) { RegisterChaser(r); }

}  // namespace lh::game
