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
//   screen W H [DPI]                         the screen (window) size in pixels and its dots
//                                            per inch (left out or 0: unknown) from here on;
//                                            the UI lays out and the camera frames for them
//   key NAME down|up                         "left_shift" or "left shift" (quoted)
//   look-at OBJECT | walk-to OBJECT | place OBJECT X Y Z [YAW]
//   tap OBJECT                               a finger on the centre of that control: down
//                                            one frame, up the next, through the pointer
//                                            routing; fails (1) saying what took the touch
//                                            (covered by another control, off screen,
//                                            inactive, not interactable)
//
// Values: numbers, true/false, "quoted strings", null, (x,y) and (x,y,z) vectors. The
// pseudo-class Transform offers position, x, y, z and yaw of an object:
// `expect Player.Transform.z > 2`. Blank lines and lines starting with # are skipped; a
// leading UTF-8 byte-order mark is ignored; lines may end in "\n" or "\r\n".
//
// Numbers (a malformed line or a number outside its range fails before anything runs):
//   every number, vector parts included: finite, and zero or between 1.2e-38 and 3.4e38 in
//     size (what a float holds); an int field takes whole numbers -2147483648..2147483647
//     written without a point or exponent (123456789.0 is refused, not rounded)
//   wait SECONDS       0 to 600            frames N       0 to 1000000
//   frame DT [X Y]     DT 0.0001 to 1 seconds (the window's frame times); X, Y -100000 to 100000
//   pointer X Y [ID]   X, Y -100000 to 100000; ID -1 (the mouse) or 0 to 99
//   place X Y Z [YAW]  each -100000 to 100000
//   setting KEY VALUE  an int (-2147483648..2147483647) or a float (written with . or e)
//   expect setting     compares with the value the key holds, int or float, however the
//                      expected number is written (a key never written reads 0)
//   load SCENE         a scene index in digits only, or a scene's exact name
//   screen W H [DPI]   W, H whole numbers 1 to 16384, DPI 0 to 10000 (1280x720 and no DPI
//                      until a step sets them)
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
