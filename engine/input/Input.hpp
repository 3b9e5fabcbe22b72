#pragma once
// Touches, mouse and keys as the game sees them.
//
// Screen coordinates are pixels with the origin at the bottom-left corner, y up. On desktop
// the platform layer feeds the mouse as pointer id -1 and keys by name; scenarios inject the
// same calls, so the game code sees only touches, pointer events and a few keys.
//
// Touch as the mouse: as phone platforms do, the mouse position follows the primary touch,
// the first finger of touches() that is still down. When that finger lifts, the next one
// still down becomes primary; when the last one lifts, the mouse stays where it lifted.
// (Code that falls back to the mouse for a finger no longer in the list so reads a finger
// that is really down, not a stale point.)
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"

namespace lh {

struct Touch {
  int id = 0;        // stable for the life of the finger; the mouse is -1
  Vec2 position{0};  // pixels, bottom-left origin
};

struct PointerInput {
  enum Kind { Down, Move, Up } kind = Down;
  int id = -1;
  Vec2 position{0};
};

// Sees every event injected into Input, in order, as it arrives (the run recorder).
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void OnPointer(PointerInput::Kind kind, int id, Vec2 pos) = 0;
  virtual void OnMouse(Vec2 pos) = 0;  // SetMouse: the mouse moved with no button held
  virtual void OnKey(const std::string& name, bool down) = 0;
};

class Input : public EngineService {
 public:
  explicit Input(Engine& engine) {}

  // Fingers currently down, in the order they went down (the mouse is not a touch).
  const std::vector<Touch>& touches() const { return touches_; }
  Vec2 mousePosition() const { return mouse_; }
  // Keys by SDL-style lower-case name: "left shift", "w", "a", "s", "d", "c", "escape", ...
  // A key reads down while held, and also through the end of the frame after it went down:
  // a tap pressed and released between two frames (quicker than one frame) still counts
  // once, as one frame held down.
  bool GetKey(const std::string& name) const {
    return keys_.count(name) > 0 || tapped_.count(name) > 0;
  }
  // How many times name went down since the engine started (a key pressed again while held
  // is not a new press). Edge readers compare it with what they saw last: two taps in two
  // frames in a row are two presses even when the key reads down in both frames.
  uint64_t KeyPresses(const std::string& name) const {
    auto it = presses_.find(name);
    return it == presses_.end() ? 0 : it->second;
  }
  // Whether name is a key name the platform layer can report: a named key ("left shift",
  // "escape", "keypad enter", "f1" ... "f24", see Input.cpp) or one printable character
  // (a letter, digit or sign of the keyboard's layout, in lower case).
  static bool IsKeyName(const std::string& name);
  bool leftShift() const { return GetKey("left shift"); }

  // Screen size in pixels (the window's drawable size; 1280x720 headless by default).
  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 s) { screen_ = s; }

  // Injection, from the platform layer or a scenario.
  void PointerDown(int id, Vec2 pos);
  void PointerMove(int id, Vec2 pos);
  void PointerUp(int id, Vec2 pos);
  void SetMouse(Vec2 pos);
  void SetKey(const std::string& name, bool down);
  // At most one listener; nullptr detaches. The listener must outlive its attachment.
  void setListener(InputListener* l) { listener_ = l; }

  // Pointer events not yet routed; the UI takes them in the Events phase.
  std::deque<PointerInput>& pending() { return pending_; }

  void OnPhase(Phase phase, float dt) override;

 private:
  void FollowPrimaryTouch();
  std::vector<Touch> touches_;
  std::deque<PointerInput> pending_;
  std::set<std::string> keys_;
  std::set<std::string> tapped_;  // went down since the last frame ended
  std::map<std::string, uint64_t> presses_;
  Vec2 mouse_{0};
  InputListener* listener_ = nullptr;
  Vec2 screen_{1280, 720};
};

}  // namespace lh
