#pragma once
// Scenario scripts: a bot plays the real scene headless, one step a line.
//
//   wait SECONDS | frames N | load SCENE | setting KEY VALUE
//   log TEXT                                 prints "[scenario T s] TEXT", T the simulated
//                                            seconds run so far (real frame time, unscaled)
//   frame DT [X Y]                           one frame of DT seconds (not the run's fixed
//                                            frame time); with X Y the mouse rests there first
//   press [OBJECT.]Class.Operation
//   set [OBJECT.]Class.field VALUE
//   expect [OBJECT.]Class.field OP VALUE     OP: == != < <= > >=
//   expect active X | expect inactive X      X: object name or reference field
//   expect setting KEY OP VALUE
//   expect scene SCENE                       the current scene, by index or exact name
//   pointer down|drag|up X Y [ID]            screen pixels, bottom-left origin; ID 0 default
//   key NAME down|up                         "left_shift" or "left shift" (quoted)
//   look-at OBJECT | walk-to OBJECT | place OBJECT X Y Z [YAW]
//
// Values: numbers, true/false, "quoted strings", null, (x,y) and (x,y,z) vectors. The
// pseudo-class Transform offers position, x, y, z and yaw of an object:
// `expect Player.Transform.z > 2`. Blank lines and lines starting with # are skipped; a
// leading UTF-8 byte-order mark is ignored; lines may end in "\n" or "\r\n".
//
// Numbers (a malformed line or a number outside its range fails before anything runs):
//   every number, vector parts included: finite, and zero or between 1.2e-38 and 3.4e38 in
//     size (what a float holds); an int field takes whole numbers -2147483648..2147483647
//   wait SECONDS       0 to 600            frames N       0 to 1000000
//   frame DT [X Y]     DT 0.0001 to 1 seconds (the window's frame times); X, Y -100000 to 100000
//   pointer X Y [ID]   X, Y -100000 to 100000; ID -1 (the mouse) or 0 to 99
//   place X Y Z [YAW]  each -100000 to 100000
//   setting KEY VALUE  an int (-2147483648..2147483647) or a float (written with . or e)
//   expect setting     compares with the value the key holds, int or float, however the
//                      expected number is written (a key never written reads 0)
//   load SCENE         a scene index in digits only, or a scene's exact name
// `lockhouse --record FILE` writes a window run in these steps (app/Recorder.hpp).
// The script file must be a regular file of at most 4 MiB. After the game quits, a step not
// reached fails (exit 1) naming its line.
#include <optional>
#include <string>
#include <vector>

namespace lh {
class Engine;
}

namespace lh::app {

constexpr long kMaxScriptBytes = 4L << 20;

struct Step {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

class Scenario {
 public:
  // Parses the whole script first, so a malformed line fails before anything runs.
  static std::optional<Scenario> Parse(const std::string& text, std::string& error);
  static std::optional<Scenario> Load(const std::string& path, std::string& error);

  // Runs every step on the engine at the fixed frame time. Returns 0 when every step held,
  // 1 for a failed expect (or a walk that did not arrive), 2 for bad input (unknown object,
  // class, field or operation); message names the line.
  int Run(Engine& engine, float dt, std::string& message) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

// Splits a line into tokens at white space; "double quoted" tokens keep their spaces.
std::vector<std::string> Tokenize(const std::string& line, bool& ok);

}  // namespace lh::app
