/*
 * Turns a key going down into a click on a button, once per press, by comparing the key's state
 * with that of the previous poll.
 */
#include "engine/ui/KeyButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"

namespace lh {

void KeyButton::OnEnable() {
  engine().service<EventSystem>().AddKeyButton(*this);
  // A key already held when this is enabled does not count as a new press.
  wasDown_.value = !key.empty() && engine().service<Input>().GetKey(key);
}

void KeyButton::OnDisable() { engine().service<EventSystem>().RemoveKeyButton(*this); }

void KeyButton::Poll(const Input& in) {
  const bool down = !key.empty() && in.GetKey(key);
  const bool pressedNow = down && !wasDown_.value;
  // Stored before Press() runs its listeners.
  wasDown_.value = down;
  if (!pressedNow) return;
  Button* b = button ? button.get() : object().GetComponent<Button>();
  if (b) b->Press();
}

LH_REGISTER_CLASS(KeyButton) { r.field("key", &KeyButton::key); }

}  // namespace lh
