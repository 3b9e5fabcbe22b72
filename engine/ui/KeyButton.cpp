/*
 * Turns a change in a key's running press count into a Button press. Enabling registers with the
 * EventSystem and records the current count, which Poll compares against until disabling
 * unregisters.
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
  Baseline(engine().service<Input>());
}

void KeyButton::Baseline(const Input& in) {
  seenKey_.value = key;
  seen_.value = key.empty() ? 0 : in.KeyPresses(key);
}

void KeyButton::OnDisable() { engine().service<EventSystem>().RemoveKeyButton(*this); }

void KeyButton::Poll(const Input& in) {
  // Counts belong to one key: comparing the old key's 3 with the new key's 8 would click falsely.
  if (key != seenKey_.value) return Baseline(in);  // a new key counts from now on
  const uint64_t presses = key.empty() ? 0 : in.KeyPresses(key);
  const bool pressedNow = presses != seen_.value;
  seen_.value = presses;
  if (!pressedNow) return;
  Button* b = button ? button.get() : object().GetComponent<Button>();
  if (b) b->Press();
}

LH_REGISTER_CLASS(KeyButton) { r.field("key", &KeyButton::key); }

}  // namespace lh
