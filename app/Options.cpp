#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace lh::app {

namespace {
template <class T>
bool ParseNumber(const char* s, T& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

const char* Usage() {
  return "usage: lockhouse [--scene INDEX|NAME] [--headless] [--seconds S] [--frames N]\n"
         "                 [--fixed-dt DT] [--seed N] [--script FILE] [--screenshot PATH]\n"
         "                 [--settings PATH]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char*& out) -> bool {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = v;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, s) || !(s >= 0) || !std::isfinite(s)) {
        error = "bad value for --seconds: " + std::string(v);
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) {
        error = "bad value for --frames: " + std::string(v);
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--fixed-dt") {
      float dt = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, dt) || !(dt > 0.f) || dt > 1.f) {
        error = "bad value for --fixed-dt (0 < DT <= 1): " + std::string(v);
        return std::nullopt;
      }
      o.fixedDt = dt;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, s)) {
        error = "bad value for --seed: " + std::string(v);
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--settings") {
      if (!value(v)) return std::nullopt;
      o.settings = v;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace lh::app
