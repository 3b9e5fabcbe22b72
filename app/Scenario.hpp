#pragma once
// Scenario scripts: a bot plays the real scene headless, one step a line.
//
// The steps, their arguments with their ranges and their handlers are one table
// (ScenarioSteps.cpp); `lockhouse --help` prints it. The parser checks every line against it
// (a malformed line or a number outside its range fails before anything runs) and the runner
// calls the row's handler (ScenarioRunner.hpp).
//
// Values: numbers, true/false, "quoted strings", null, (x,y) and (x,y,z) vectors. Every number,
// vector parts included, is finite and zero or between 1.2e-38 and 3.4e38 in size (what a
// float holds). Addresses are [OBJECT.]Class.member: without OBJECT the first component of
// that class in the scene. The pseudo-class Transform offers position, x, y, z and yaw of an
// object: `expect Player.Transform.z > 2`. Blank lines and lines starting with # are
// skipped; a leading UTF-8 byte-order mark is ignored; lines may end in "\n" or "\r\n".
// Errors quote what they echo and cut it ('\x1B' for an escape byte, "..." after 40 bytes).
// `lockhouse --record FILE` writes a window run in these steps (app/Recorder.hpp); the note
// "# the window is WxH pixels; ..." of recordings made before the screen step reads as
// `screen W H` (no DPI).
// The script file must be a regular file of at most kMaxScriptBytes, each line at most
// kMaxLineBytes. A file is checked whole when loaded, then read again step by step as it
// runs (never held in memory), so a long recorded play replays in little memory; a file
// changed in between is refused before its first step. After the game quits, a step not
// reached fails (exit 1) naming its line.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace lh {
class Engine;
}

namespace lh::app {

// 256 MiB: a recorded window run writes 2-4 KiB a second, so a day and more of play.
constexpr long kMaxScriptBytes = 256L << 20;
constexpr long kMaxLineBytes = 4L << 20;

struct Step {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

class Scenario {
 public:
  // Checks the whole script first, so a malformed line fails before anything runs.
  static std::optional<Scenario> Parse(const std::string& text, std::string& error);
  static std::optional<Scenario> Load(const std::string& path, std::string& error);

  // Runs every step on the engine at the fixed frame time. Returns 0 when every step held,
  // 1 for a failed expect (or a walk that did not arrive), 2 for bad input (unknown object,
  // class, field or operation, or a file changed since it was loaded); message names the line.
  int Run(Engine& engine, float dt, std::string& message) const;

  long stepCount() const { return steps_; }

 private:
  std::string text_;  // the script of Parse; empty for a file
  std::string path_;  // the file of Load
  off_t size_ = 0;    // the file as it was checked
  long long mtimeNs_ = 0;
  long steps_ = 0;
};

// Splits a line into tokens at white space; "double quoted" tokens keep their spaces.
std::vector<std::string> Tokenize(const std::string& line, bool& ok);

}  // namespace lh::app
