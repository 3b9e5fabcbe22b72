/*
 * Registers the occluder's two gains as named fields of its class.
 */
#include "engine/audio/AudioOccluder.hpp"

#include "engine/core/Registry.hpp"

namespace lh {

LH_REGISTER_CLASS(AudioOccluder) {
  r.field("lowPass", &AudioOccluder::lowPass);
  r.field("gain", &AudioOccluder::gain);
}

}  // namespace lh
