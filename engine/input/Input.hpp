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
#include <deque>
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
  bool GetKey(const std::string& name) const { return keys_.count(name) > 0; }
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

 private:
  void FollowPrimaryTouch();
  std::vector<Touch> touches_;
  std::deque<PointerInput> pending_;
  std::set<std::string> keys_;
  Vec2 mouse_{0};
  InputListener* listener_ = nullptr;
  Vec2 screen_{1280, 720};
};

}  // namespace lh
