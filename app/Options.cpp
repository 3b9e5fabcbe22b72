/*
 * Turns argv into an Options value in one left-to-right pass, stopping at the first problem with
 * nullopt and a one-line message in error. Each value is parsed and range-checked where it is met,
 * while rules that tie two options together wait until the loop is over, so the order the options
 * were typed in does not affect them. The scene stays plain text at this stage because checking it
 * takes an Engine, which ResolveScene is given separately.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/core/Engine.hpp"

namespace lh::app {

namespace {
// Succeeds only when from_chars consumes the whole text, so "10x", " 10", "+10" and "" all fail,
// as does a number too large for T. The type of out picks the grammar: an unsigned T refuses "-1",
// while a floating T accepts "nan" and "inf", which the caller's range check has to exclude.
template <class T>
bool ParseNumber(const char* s, T& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

std::string Shown(const std::string& text, size_t max) {
  std::string out;
  for (size_t i = 0; i < text.size() && i < max; ++i) {
    // Without the unsigned cast a byte such as 0xE9 could be a negative char, which fails the
    // range test but then prints sign-extended as FFFFFFE9 and overruns the four characters
    // expected in buf.
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch >= 0x20 && ch < 0x7f) {
      out += char(ch);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", ch);
      out += buf;
    }
  }
  // The limit counts bytes of text, not of output: an escaped byte takes four characters, so max =
  // 40 can yield 160 characters plus the dots.
  if (text.size() > max) out += "...";
  return out;
}

int ResolveScene(const std::string& text, const Engine& engine) {
  if (text.empty()) return -1;
  bool digits = true;
  for (char ch : text) digits = digits && ch >= '0' && ch <= '9';
  // Text made of digits alone is treated as an index and never tried as a name. Anything else,
  // "-1" included, goes to the name lookup below.
  if (digits) {
    int n = -1;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Catches an index that does not fit an int, such as 99999999999.
    if (ec != std::errc() || p != text.data() + text.size()) return -1;
    return engine.HasScene(n) ? n : -1;
  }
  return engine.SceneIndex(text);
}

const char* Usage() {
  return "usage: lockhouse [--scene INDEX|NAME] [--headless] [--seconds S] [--frames N]\n"
         "                 [--fixed-dt DT] [--seed N] [--script FILE] [--screenshot PATH]\n"
         "                 [--settings PATH] [--record FILE] [--window WxH]\n"
         "  --scene       scene index (digits) or exact name: 0 Menu, 1 Intro, 2 House\n"
         "  --headless    no window, GPU or sound; fixed frame time, repeatable runs\n"
         "  --seconds     0 to 86400 (default headless run: 10 s)\n"
         "  --frames      0 to 10000000\n"
         "  --fixed-dt    0.0001 to 1 seconds (default 1/60)\n"
         "  --seed        0 to 18446744073709551615\n"
         "  --script      a scenario file (steps below), at most 256 MiB\n"
         "  --record      write this window run to FILE as a scenario that replays it:\n"
         "                lockhouse --headless --seed N --settings NEW_FILE --script FILE\n"
         "  --window      window size in pixels, 16x16 to 16384x16384 (default 1280x720)\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like, so "--scene --headless" asks for a scene
    // called "--headless". Advancing i keeps the loop from reading the value as an option.
    auto value = [&](const char*& out) -> bool {
      if (i + 1 >= argc) {
        error = "option " + Shown(a) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    // An empty file name would quietly mean "none" (or the default settings file).
    auto named = [&](const char* text) {
      if (*text) return true;
      error = "option " + a + " needs a file name";
      return false;
    };
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = v;
      o.sceneGiven = true;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      // The comparisons are negated so that NaN, for which both are false, is refused too.
      if (!ParseNumber(v, s) || !(s >= 0) || !(s <= kMaxSeconds)) {
        error = "bad value for --seconds (0 to 86400): " + Shown(v);
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0 || n > kMaxFrames) {
        error = "bad value for --frames (0 to 10000000): " + Shown(v);
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--fixed-dt") {
      float dt = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, dt) || !(dt >= kMinFixedDt) || !(dt <= kMaxFixedDt)) {
        error = "bad value for --fixed-dt (0.0001 to 1): " + Shown(v);
        return std::nullopt;
      }
      o.fixedDt = dt;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, s)) {
        error = "bad value for --seed: " + Shown(v);
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--script") {
      if (!value(v) || !named(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--screenshot") {
      if (!value(v) || !named(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--settings") {
      if (!value(v) || !named(v)) return std::nullopt;
      o.settings = v;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      const std::string t = v;
      const size_t x = t.find('x');
      long w = 0, h = 0;
      // Splits at the first 'x': "1280x720" gives 1280 and 720, while "x720" leaves an empty width
      // and "1x2x3" a height of "2x3", both refused by ParseNumber. The bounds also make the int
      // casts below lossless.
      if (x == std::string::npos || !ParseNumber(t.substr(0, x).c_str(), w) ||
          !ParseNumber(t.substr(x + 1).c_str(), h) || w < 16 || h < 16 || w > 16384 || h > 16384) {
        error = "bad value for --window (WxH, 16 to 16384 each): " + Shown(v);
        return std::nullopt;
      }
      o.windowGiven = true;
      o.windowWidth = int(w);
      o.windowHeight = int(h);
    } else if (a == "--record") {
      if (!value(v) || !named(v)) return std::nullopt;
      o.record = v;
    } else {
      error = "unknown option: " + Shown(a);
      return std::nullopt;
    }
  }
  if (!o.record.empty() && (o.headless || !o.script.empty())) {
    error = std::string("--record records a window run; it does not go with ") +
            (o.headless ? "--headless" : "--script");
    return std::nullopt;
  }
  // Options that only a window run uses would do nothing at all in a headless one.
  for (auto [given, name] :
       {std::pair{!o.screenshot.empty(), "--screenshot"}, std::pair{o.windowGiven, "--window"}})
    if (o.headless && given) {
      error = std::string(name) + " is for a window run; it does not go with --headless";
      return std::nullopt;
    }
  // Only applies when the frame count follows from the time: 86400 s at 1/60 is about 5.18 million
  // frames and passes, at 0.001 it is 86.4 million and is refused. An explicit --frames was
  // already bounded in the loop.
  if (o.headless && o.seconds && !o.frames && *o.seconds / double(o.fixedDt) > double(kMaxFrames)) {
    std::ostringstream line;
    line << "--seconds " << *o.seconds << " at --fixed-dt " << o.fixedDt
         << " is more than 10000000 frames";
    error = line.str();
    return std::nullopt;
  }
  return o;
}

}  // namespace lh::app
