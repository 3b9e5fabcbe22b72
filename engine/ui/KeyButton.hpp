#pragma once
// A desktop key for an on-screen button: pressing key (an Input key name such as "c" or
// "escape") clicks the Button, once per press, as a player's click would (only while the
// button is interactable), a tap quicker than a frame included. A key already held when this
// component becomes live does not click, so a key that opens a panel does not also click that
// panel's key button.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Transient.hpp"

namespace lh {

class Button;
class EventSystem;
class Input;

class KeyButton : public Component {
 public:
  std::string key;
  Ref<Button> button;  // unset means the Button on this object

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  void Poll(const Input& input);
  void Baseline(const Input& input);
  // The key's press count (Input::KeyPresses) last seen, and for which key.
  Transient<uint64_t> seen_;
  Transient<std::string> seenKey_;
};

}  // namespace lh
