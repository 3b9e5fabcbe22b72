#pragma once
// Desktop keys on an on-screen joystick: put next to the joystick's own component. While any
// of its keys is held it acts as a finger with pointer id pointerId: it goes down at the
// centre of this object's rectangle and drags to centre + key direction * half the
// rectangle's size (diagonals normalised to length 1); it is released when the keys go up, or
// when this component stops being live. Served by the EventSystem in Phase::Events.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Transient.hpp"

namespace lh {

class EventSystem;
class Input;

class KeyStick : public Component {
 public:
  int pointerId = 1001;  // reserved ids 1000 and up never clash with fingers or the mouse
  std::vector<std::string> upKeys{"w", "up"};
  std::vector<std::string> downKeys{"s", "down"};
  std::vector<std::string> leftKeys{"a", "left"};
  std::vector<std::string> rightKeys{"d", "right"};

  // True while the keys hold the pointer down.
  bool held() const { return held_.value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  void Poll(EventSystem& events, const Input& input);
  Transient<bool> held_;
  Transient<Vec2> last_;
};

}  // namespace lh
