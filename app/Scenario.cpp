#include "app/Scenario.hpp"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "app/Options.hpp"
#include "app/ScenarioRunner.hpp"
#include "app/ScenarioSteps.hpp"
#include "app/ScenarioValues.hpp"
#include "engine/core/Engine.hpp"

namespace lh::app {

// Splits at white space outside quotes and leaves the quotes in the tokens, so ParseValue can
// still tell "5" from 5. The line press "Front Door".Locks.Open gives two tokens, the second with
// its space and quotes.
std::vector<std::string> Tokenize(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  std::string tok;
  bool inQuote = false, any = false;
  for (char ch : line) {
    if (ch == '"') inQuote = !inQuote;
    if (!inQuote && std::isspace(static_cast<unsigned char>(ch))) {
      if (any) out.push_back(tok);
      tok.clear();
      any = false;
      continue;
    }
    tok += ch;
    any = true;
  }
  if (any) out.push_back(tok);
  // An odd number of quotes leaves the last one open.
  ok = !inQuote;
  return out;
}

namespace {

constexpr const char* kTooLarge = "larger than 256 MiB";
long long MtimeNs(const struct stat& st) {
  return static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
}

// The note recordings made before the screen step carry ("# the window is 960x432 pixels;
// a replay (1280x720) will not match it"), as the step `screen 960 432`.
bool WindowNote(const std::string& line, int n, Step& s) {
  constexpr std::string_view head = "# the window is ";
  constexpr std::string_view tail = " pixels; a replay (1280x720) will not match it";
  const std::string_view v(line);
  if (v.size() <= head.size() + tail.size() || v.substr(0, head.size()) != head ||
      v.substr(v.size() - tail.size()) != tail)
    return false;
  const std::string size(v.substr(head.size(), v.size() - head.size() - tail.size()));
  const auto x = size.find('x');
  long w = 0, h = 0;
  if (x == std::string::npos || !ParseWhole(size.substr(0, x), 1, kMaxScreenPixels, w) ||
      !ParseWhole(size.substr(x + 1), 1, kMaxScreenPixels, h))
    return false;
  s = Step{n, "screen", {std::to_string(w), std::to_string(h)}};
  return true;
}

// Reads the steps of a script one at a time, checking each as it comes, in bounded memory:
// at most kMaxScriptBytes in all and kMaxLineBytes a line.
class StepReader {
 public:
  explicit StepReader(std::istream& in) : in_(*in.rdbuf()) {}

  // 1: s is the next step; 0: the script ended; -1: a malformed line or an oversized
  // script (error says which).
  int Next(Step& s, std::string& error) {
    std::string line;
    bool tooLong = false;
    while (ReadLine(line, tooLong)) {
      ++n_;
      if (read_ > kMaxScriptBytes) {
        error = kTooLarge;
        return -1;
      }
      if (tooLong) {
        error = "line " + std::to_string(n_) + ": longer than 4 MiB";
        return -1;
      }
      // A byte-order mark some editors put at the start is not part of the first step.
      if (n_ == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (WindowNote(line, n_, s)) return 1;
      bool ok = true;
      auto toks = Tokenize(line, ok);
      if (!ok) {
        error = "line " + std::to_string(n_) + ": unterminated quote";
        return -1;
      }
      if (toks.empty() || toks[0][0] == '#') continue;
      s = Step{n_, toks[0], {toks.begin() + 1, toks.end()}};
      std::string why;
      if (!CheckStep(s, why)) {
        error = "line " + std::to_string(n_) + ": " + why;
        return -1;
      }
      return 1;
    }
    return 0;
  }

 private:
  // The next line without its '\n'; false at the end of the input. A line longer than the
  // bound stops being read there (tooLong).
  bool ReadLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (int c = in_.sbumpc(); c != std::char_traits<char>::eof(); c = in_.sbumpc()) {
      any = true;
      ++read_;
      if (c == '\n') return true;
      if (line.size() >= size_t(kMaxLineBytes) || read_ > kMaxScriptBytes) {
        tooLong = line.size() >= size_t(kMaxLineBytes);
        return true;
      }
      line.push_back(static_cast<char>(c));
    }
    return any;
  }

  std::streambuf& in_;
  int n_ = 0;
  long read_ = 0;
};

// Checks every step of a script; counts them.
bool CheckAll(std::istream& in, long& count, std::string& error) {
  StepReader reader(in);
  Step s;
  int got = 0;
  while ((got = reader.Next(s, error)) > 0) ++count;
  return got == 0;
}

}  // namespace

std::optional<Scenario> Scenario::Parse(const std::string& text, std::string& error) {
  Scenario sc;
  std::istringstream in(text);
  if (!CheckAll(in, sc.steps_, error)) return std::nullopt;
  sc.text_ = text;
  return sc;
}

std::optional<Scenario> Scenario::Load(const std::string& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = "cannot read scenario file '" + Shown(path, 200) + "'";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return std::nullopt;
  }
  if (st.st_size > kMaxScriptBytes) {
    error = kTooLarge;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read scenario file '" + Shown(path, 200) + "'";
    return std::nullopt;
  }
  Scenario sc;
  sc.path_ = path;
  sc.size_ = st.st_size;
  sc.mtimeNs_ = MtimeNs(st);
  // The reader stops at the limit even if the file grew since stat.
  if (!CheckAll(in, sc.steps_, error)) return std::nullopt;
  return sc;
}

int Scenario::Run(Engine& engine, float dt, std::string& message) const {
  std::istringstream text(text_);
  std::ifstream file;
  std::istream* in = &text;
  if (!path_.empty()) {
    // Read again as it runs: refuse a file that is no longer the one checked.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == size_ &&
        MtimeNs(st) == mtimeNs_)
      file.open(path_, std::ios::binary);
    if (!file.is_open() || !file) {
      message = "the scenario file changed or went away since it was loaded";
      return 2;
    }
    in = &file;
  }
  StepReader reader(*in);
  Runner r(engine, dt);
  int quitAt = 0;  // line of the step during which the game quit
  Step s;
  while (true) {
    std::string why;
    const int got = reader.Next(s, why);
    if (got == 0) break;
    if (got < 0) {
      message = why;
      return 2;
    }
    if (engine.quitRequested()) {
      // A step after the quit never ran: it cannot count as passed.
      message = "line " + std::to_string(s.line) + ": not reached: the game quit" +
                (quitAt > 0 ? " during line " + std::to_string(quitAt) : std::string(" before it"));
      return 1;
    }
    int rc = 0;
    try {
      rc = (r.*FindStep(s)->run)(s, why);
    } catch (const std::exception& e) {
      // A number that parsed but does not fit (say an int setting of 1e12).
      why = std::string("bad value: ") + e.what();
      rc = 2;
    }
    // A load asked by scene code during the step happens here, where none of it is running.
    engine.ApplyPendingLoad();
    if (engine.quitRequested() && quitAt == 0) quitAt = s.line;
    // A scene that failed to build is not played on: the run ends naming why.
    if (rc == 0 && !engine.loadError().empty()) {
      why = engine.loadError();
      rc = 1;
    }
    if (rc != 0) {
      message = "line " + std::to_string(s.line) + ": " + why;
      return rc;
    }
  }
  return 0;
}

}  // namespace lh::app
