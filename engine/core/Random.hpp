#pragma once
// Seeded random source: the same seed gives the same run, bit for bit.
#include <cstdint>
#include <random>

namespace lh {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // Uniform integer in lo..hi, both included (hi < lo gives lo).
  int Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(gen_);
  }
  // Uniform float in lo..hi, both bounds possible.
  float Float(float lo, float hi) {
    if (hi <= lo) return lo;
    const uint32_t r = static_cast<uint32_t>(gen_() & 0xFFFFFFu);  // 24 bits
    return lo + (hi - lo) * (static_cast<float>(r) / static_cast<float>(0xFFFFFFu));
  }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace lh
