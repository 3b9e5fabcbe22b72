#pragma once
// The lockhouse command line.
//
// Ranges (anything outside is refused with one line naming the option, exit status 2):
//   --scene INDEX|NAME  a scene index written in decimal digits only, or a scene's exact name
//   --seconds S         0 <= S <= 86400 (one day)
//   --frames N          0 <= N <= 10000000
//   --fixed-dt DT       0.0001 <= DT <= 1 seconds
//   --seed N            0 <= N < 2^64
//   --record FILE       a window run only (not with --headless or --script)
//   --window WxH        16 <= W, H <= 16384 pixels, a window run only
//   --screenshot PATH   a window run only
//   --script, --settings, --screenshot and --record need a file name (not empty text)
// A headless run of --seconds S at --fixed-dt DT may not exceed kMaxFrames frames.
#include <cstdint>
#include <optional>
#include <string>

namespace lh {
class Engine;
}

namespace lh::app {

constexpr double kMaxSeconds = 86400.0;
constexpr long kMaxFrames = 10'000'000;
constexpr float kMinFixedDt = 0.0001f;
constexpr float kMaxFixedDt = 1.f;

struct Options {
  std::string scene;  // index or name; empty = scene 0
  bool sceneGiven = false;
  bool headless = false;
  std::optional<double> seconds;
  std::optional<long> frames;
  float fixedDt = 1.f / 60.f;
  uint64_t seed = 1;
  std::string script;
  std::string screenshot;
  std::string settings;
  std::string record;  // write the window run there as a scenario (app/Recorder.hpp)
  bool windowGiven = false;
  int windowWidth = 1280;  // --window
  int windowHeight = 720;
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets error to one line naming it.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

// Text as shown in a one-line error: at most max bytes (then "..."), control and other
// non-printable bytes written as \xNN.
std::string Shown(const std::string& text, size_t max = 40);

// A scene given by index (decimal digits only: no sign, spaces or empty text; fits an int)
// or by exact name. -1 when it names no scene of engine.
int ResolveScene(const std::string& text, const Engine& engine);

}  // namespace lh::app
