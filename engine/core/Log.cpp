/*
 * Keeps recent lines in one process-wide deque, dropping the oldest once 4096 are held. A separate
 * set remembers spent keys. WriteOnce claims its key there before calling Write, so a repeat stays
 * suppressed even after its line has left the deque, until Clear empties both.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace lh {
namespace {
constexpr size_t kMaxLines = 4096;
std::deque<std::string>& Ring() {
  static std::deque<std::string> lines;
  return lines;
}
bool& Echo() {
  // The environment is read once, on first use; setEcho then overwrites the cached result.
  static bool echo = [] {
    const char* e = std::getenv("LH_LOG");
    return e && std::strcmp(e, "1") == 0;
  }();
  return echo;
}
std::unordered_set<std::string>& Seen() {
  static std::unordered_set<std::string> seen;
  return seen;
}
}  // namespace

void Log::Write(const std::string& line) {
  auto& r = Ring();
  if (r.size() >= kMaxLines) r.pop_front();
  r.push_back(line);
  if (Echo()) std::fprintf(stderr, "[log] %s\n", line.c_str());
}
bool Log::WriteOnce(const std::string& line) { return WriteOnce(line, line); }

bool Log::WriteOnce(const std::string& key, const std::string& line) {
  if (!Seen().insert(key).second) return false;
  Write(line);
  return true;
}

const std::deque<std::string>& Log::Lines() { return Ring(); }
void Log::Clear() {
  Ring().clear();
  Seen().clear();
}
void Log::setEcho(bool on) { Echo() = on; }
bool Log::Contains(const std::string& line) {
  for (auto& l : Ring())
    if (l == line) return true;
  return false;
}

}  // namespace lh
