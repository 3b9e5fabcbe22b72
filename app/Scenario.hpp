#pragma once
// Scenario scripts: a bot plays the real scene headless, one step a line.
//
//   wait SECONDS | frames N | log TEXT | load SCENE | setting KEY VALUE
//   press [OBJECT.]Class.Operation
//   set [OBJECT.]Class.field VALUE
//   expect [OBJECT.]Class.field OP VALUE     OP: == != < <= > >=
//   expect active X | expect inactive X      X: object name or reference field
//   expect setting KEY OP VALUE
//   pointer down|drag|up X Y [ID]            screen pixels, bottom-left origin; ID 0 default
//   key NAME down|up                         "left_shift" or "left shift" (quoted)
//   look-at OBJECT | walk-to OBJECT | place OBJECT X Y Z [YAW]
//
// Values: numbers, true/false, "quoted strings", null, (x,y) and (x,y,z) vectors. The
// pseudo-class Transform offers position, x, y, z and yaw of an object:
// `expect Player.Transform.z > 2`. Blank lines and lines starting with # are skipped.
#include <optional>
#include <string>
#include <vector>

namespace lh {
class Engine;
}

namespace lh::app {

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
