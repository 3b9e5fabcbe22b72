#pragma once
// A sound: mono PCM float samples (-1..1) at 44100 Hz, with a name. Clips are immutable once
// made and shared between sources (std::shared_ptr<const AudioClip>).
#include <memory>
#include <string>
#include <vector>

namespace lh {

struct AudioClip {
  static constexpr int kSampleRate = 44100;  // Hz, every clip

  std::string name;
  std::vector<float> samples;

  // Seconds.
  float length() const { return float(samples.size()) / float(kSampleRate); }
  size_t frames() const { return samples.size(); }

  // Samples outside -1..1 and non-finite values are clamped / zeroed.
  static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples);
};

}  // namespace lh
