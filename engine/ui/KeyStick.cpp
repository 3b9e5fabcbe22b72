/*
 * Turns held keys into a synthetic finger on this object. The component adds itself to the
 * EventSystem while enabled, and Poll then presses, moves or releases the pointer through that
 * service. held_ and last_ carry the press and its latest position from one poll to the next.
 */
#include "engine/ui/KeyStick.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace lh {

namespace {
bool AnyHeld(const Input& in, const std::vector<std::string>& keys) {
  for (const auto& k : keys)
    if (in.GetKey(k)) return true;
  return false;
}
}  // namespace

void KeyStick::OnEnable() { engine().service<EventSystem>().AddKeyStick(*this); }

void KeyStick::OnDisable() {
  EventSystem& es = engine().service<EventSystem>();
  es.RemoveKeyStick(*this);
  // Lift the pointer only while this object still owns the press, so another object's press under
  // the same id is left alone.
  if (held_.value && es.pressed(pointerId) == &object()) es.PointerUp(pointerId, last_.value);
  held_.value = false;
}

void KeyStick::Poll(EventSystem& es, const Input& in) {
  const bool up = AnyHeld(in, upKeys), down = AnyHeld(in, downKeys);
  const bool left = AnyHeld(in, leftKeys), right = AnyHeld(in, rightKeys);
  if (!(up || down || left || right)) {
    if (held_.value && es.pressed(pointerId) == &object()) es.PointerUp(pointerId, last_.value);
    held_.value = false;
    return;
  }
  const RectTransform* rt = object().GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->screenRect();
  // Opposite keys cancel out on their axis; up with right gives (1, 1), normalised to about (0.71,
  // 0.71).
  const Vec2 dir = Normalized(Vec2(float(right) - float(left), float(up) - float(down)));
  const Vec2 to = r.center() + dir * r.size() * 0.5f;
  // Also presses again when the press was lost while keys stayed down. It starts at the centre, so
  // the move below arrives as a drag away from it.
  if (!held_.value || es.pressed(pointerId) != &object()) {
    held_.value = true;
    last_.value = r.center();
    es.PressOn(object(), pointerId, r.center());
  }
  if (to != last_.value) {
    last_.value = to;
    es.PointerMove(pointerId, to);
  }
}

LH_REGISTER_CLASS(KeyStick) { r.field("pointerId", &KeyStick::pointerId); }

}  // namespace lh
