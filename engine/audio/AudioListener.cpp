/*
 * Hands the listener to the AudioSystem on enabling, which makes it the newest entry.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh {

void AudioListener::OnEnable() { engine().service<AudioSystem>().AddListener(*this); }

LH_REGISTER_CLASS(AudioListener) {}

}  // namespace lh
