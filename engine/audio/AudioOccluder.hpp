#pragma once
// Something that muffles the sounds behind it, such as a closed door leaf: on an object with a
// (non-trigger) collider. Every frame the AudioSystem casts a ray from the listener to each
// 3D voice's source; each enabled occluder whose collider the ray crosses multiplies the
// source's high-frequency gain by lowPass and its whole gain by gain (AudioSource::heardLowPass,
// heardOcclusionGain). A door that swings open takes its collider out of the way by itself.
#include "engine/core/Component.hpp"

namespace lh {

class AudioOccluder : public Component {
 public:
  // High-frequency gain (at 5 kHz) of what passes through, 0..1 (1 = no muffling).
  float lowPass = 0.2f;
  // Gain over all frequencies of what passes through, 0..1.
  float gain = 0.7f;
};

}  // namespace lh
