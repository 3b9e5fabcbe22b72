/*
 * Cleans the samples before moving them into the shared clip: 1.5 becomes 1, NaN becomes 0.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>

namespace lh {

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples) {
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->samples = std::move(samples);
  return c;
}

}  // namespace lh
