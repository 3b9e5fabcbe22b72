#pragma once
// The debug log. Lines carry no behaviour; they go to a small in-memory ring (read by tests
// and the inspector) and to standard error when LH_LOG=1 or Log::setEcho(true).
#include <deque>
#include <string>

namespace lh {

class Log {
 public:
  static void Write(const std::string& line);
  // Writes line only the first time this exact line is asked for in the process (faults
  // that repeat every frame are named once instead of flooding the ring). Returns whether it
  // was written.
  static bool WriteOnce(const std::string& line);
  // The same, once per key: the first line asked under key is written, later ones are not
  // (for example once per component class and callback, whichever object it is on).
  static bool WriteOnce(const std::string& key, const std::string& line);
  static const std::deque<std::string>& Lines();
  // Empties the ring and forgets which lines were written once (tests start clean).
  static void Clear();
  static void setEcho(bool on);
  static bool Contains(const std::string& line);
};

}  // namespace lh
