#pragma once
// Keyboard play of the menu, for desktop players: tab / shift+tab and the up and down arrows
// move between the controls that can be pressed now, left and right move too or step a
// slider, enter or space presses a button, flips a toggle or opens a dropdown (whose items
// are then stepped through the same way), escape closes an open list or presses the page's
// back or close button. A frame marks the focused control while the keyboard is in use; a
// mouse move or a touch hides it.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace lh::game {

class MenuKeys : public Component {
 public:
  Ref<RectTransform> Highlight;  // the frame, under a canvas drawn above the menu's lists
  Ref<Button> BackButton;        // escape presses the first of these that can be pressed
  Ref<Button> CloseButton;
  std::string Focused;         // object name of the focused control, "" when none
  float StepFraction = 0.05f;  // of a slider's range per left / right press

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<Selectable*> Candidates() const;
  void Move(int step);
  void Activate();
  void Escape();
  bool Pressed(const char* key) const;
  Ref<Selectable> focus_;
  Ref<Selectable> listOwner_;             // the dropdown whose list the keys opened
  std::set<std::string> pressed_;         // keys pressed since the last frame
  std::map<std::string, uint64_t> seen_;  // press counts (Input::KeyPresses) seen so far
  bool keyboard_ = false;
  Vec2 lastMouse_{0.f};
  size_t lastTouches_ = 0;
};

}  // namespace lh::game
