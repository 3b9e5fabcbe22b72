/*
 * Fills in two Chaser hooks with this class's own sound references and registers through the
 * shared RegisterChaser.
 */
#include "game/enemies/Tobrek.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/enemies/ChaserFields.hpp"

namespace lh::game {

void Tobrek::ActivateSeeSound() { seesound->SetActive(true); }
lh::AudioSource* Tobrek::VoiceFive() const { return VorlaV5.get(); }

LH_REGISTER_CLASS(Tobrek) { RegisterChaser(r); }

}  // namespace lh::game
