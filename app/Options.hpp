#pragma once
// The lockhouse command line.
#include <cstdint>
#include <optional>
#include <string>

namespace lh::app {

struct Options {
  std::string scene;  // index or name; empty = scene 0
  bool headless = false;
  std::optional<double> seconds;
  std::optional<long> frames;
  float fixedDt = 1.f / 60.f;
  uint64_t seed = 1;
  std::string script;
  std::string screenshot;
  std::string settings;
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets error to one line naming it.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace lh::app
