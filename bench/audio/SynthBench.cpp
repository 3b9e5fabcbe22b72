// How long the generated sounds take to make at load, one by one and all together, and what
// each sounds like by measure (length, attack, brightness, pitch, tonality, burstiness).
//
//   bench_synth [--wav DIR]   DIR: also write every clip there as 16-bit mono WAV
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Synth.hpp"
#include "tests/engine/audio/ClipFeatures.hpp"

namespace {

// Writes a mono 16-bit PCM file: a 44-byte header, then the samples. The helpers dump integers in
// the machine's own byte order, which is what WAV expects on a little-endian host.
void WriteWav(const std::string& path, const lh::AudioClip& clip) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(clip.samples.size() * 2);
  f.write("RIFF", 4);
  // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data chunk header,
  // then the samples. 1000 samples make 2000 data bytes and 2036 here.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(lh::AudioClip::kSampleRate);
  u32(lh::AudioClip::kSampleRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  // Samples are expected within -1 to 1: 1.0 becomes 32767, and -0.5 becomes -16383 because the
  // cast truncates toward zero.
  for (float s : clip.samples) u16(uint16_t(int16_t(s * 32767.f)));
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  // Stops one short of the end so that argv[i + 1] exists; a trailing --wav without a directory is
  // ignored.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--wav") == 0) dir = argv[i + 1];
  using Clock = std::chrono::steady_clock;
  std::vector<std::shared_ptr<const lh::AudioClip>> clips;
  std::vector<double> ms;
  const auto all = Clock::now();
  // Adds one clip and one time per call, which keeps clips[i] and ms[i] paired for the table.
  auto timed = [&](auto make) {
    const auto t0 = Clock::now();
    clips.push_back(make());
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  };
  for (const std::string& name : lh::Synth::Names()) timed([&] { return lh::Synth::Get(name); });
  for (int s = 0; s < lh::kStepSurfaceCount; ++s)
    for (int v = 0; v < lh::Synth::kStepVariants; ++v)
      timed([&] { return lh::Synth::Step(lh::StepSurface(s), v); });
  // Taken before the measuring and writing below, so neither counts toward the total.
  const double total = std::chrono::duration<double, std::milli>(Clock::now() - all).count();

  std::printf("%-16s %7s %6s %6s %8s %7s %6s %6s %6s\n", "clip", "make ms", "len s", "attack",
              "centroid", "pitch", "tonal", "burst", "rms");
  double audioSeconds = 0.0;
  for (size_t i = 0; i < clips.size(); ++i) {
    const lh::AudioClip& c = *clips[i];
    const lh::test::ClipFeatures f = lh::test::Measure(c);
    audioSeconds += c.length();
    std::printf("%-16s %7.2f %6.2f %6.2f %8.0f %7.0f %6.2f %6.2f %6.3f\n", c.name.c_str(), ms[i],
                f.seconds, f.attack, f.centroid, f.pitch, f.tonality, f.burstiness, f.rms);
    if (!dir.empty()) WriteWav(dir + "/" + c.name + ".wav", c);
  }
  std::printf("synth: %zu clips, %.1f s of sound, made in %.1f ms\n", clips.size(), audioSeconds,
              total);
  return 0;
}
