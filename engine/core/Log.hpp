#pragma once
// The debug log. Lines carry no behaviour; they go to a small in-memory ring (read by tests
// and the inspector) and to standard error when LH_LOG=1 or Log::setEcho(true).
#include <deque>
#include <string>

namespace lh {

class Log {
 public:
  static void Write(const std::string& line);
  static const std::deque<std::string>& Lines();
  static void Clear();
  static void setEcho(bool on);
  static bool Contains(const std::string& line);
};

}  // namespace lh
