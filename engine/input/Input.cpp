/*
 * Turns pointer and key events into state that can be read during the frame. Each event goes to
 * the listener first, while the old state still stands, then updates the state; pointer events are
 * also queued in pending_. Ids of 0 and above are touches and negative ids are the mouse, but both
 * move mouse_, which follows the oldest touch still down. Key state is kept as held keys, press
 * counts and taps, and the taps last until the Draw phase.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

namespace lh {

namespace {
// The keyboard's named keys as the platform layer reports them (SDL's key names in lower
// case); single characters are checked apart.
const std::set<std::string_view>& NamedKeys() {
  // clang-format off
  static const std::set<std::string_view> names = {
    "ac back", "ac bookmarks", "ac forward", "ac home", "ac refresh", "ac search", "ac stop",
    "again", "alterase", "app1", "app2", "application", "audiofastforward", "audiomute",
    "audionext", "audioplay", "audioprev", "audiorewind", "audiostop", "backspace",
    "brightnessdown", "brightnessup", "calculator", "call", "cancel", "capslock", "clear",
    "clear / again", "computer", "copy", "crsel", "currencysubunit", "currencyunit", "cut",
    "decimalseparator", "delete", "displayswitch", "down", "eject", "end", "endcall", "escape",
    "execute", "exsel", "f1", "f10", "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18",
    "f19", "f2", "f20", "f21", "f22", "f23", "f24", "f3", "f4", "f5", "f6", "f7", "f8", "f9",
    "find", "help", "home", "insert", "kbdillumdown", "kbdillumtoggle", "kbdillumup", "keypad !",
    "keypad #", "keypad %", "keypad &", "keypad &&", "keypad (", "keypad )", "keypad *",
    "keypad +", "keypad +/-", "keypad ,", "keypad -", "keypad .", "keypad /", "keypad 0",
    "keypad 00", "keypad 000", "keypad 1", "keypad 2", "keypad 3", "keypad 4", "keypad 5",
    "keypad 6", "keypad 7", "keypad 8", "keypad 9", "keypad :", "keypad <", "keypad =",
    "keypad = (as400)", "keypad >", "keypad @", "keypad ^", "keypad a", "keypad b",
    "keypad backspace", "keypad binary", "keypad c", "keypad clear", "keypad clearentry",
    "keypad d", "keypad decimal", "keypad e", "keypad enter", "keypad f", "keypad hexadecimal",
    "keypad memadd", "keypad memclear", "keypad memdivide", "keypad memmultiply",
    "keypad memrecall", "keypad memstore", "keypad memsubtract", "keypad octal", "keypad space",
    "keypad tab", "keypad xor", "keypad {", "keypad |", "keypad ||", "keypad }", "left",
    "left alt", "left ctrl", "left gui", "left shift", "mail", "mediaselect", "menu",
    "modeswitch", "mute", "numlock", "oper", "out", "pagedown", "pageup", "paste", "pause",
    "power", "printscreen", "prior", "return", "right", "right alt", "right ctrl", "right gui",
    "right shift", "scrolllock", "select", "separator", "sleep", "softleft", "softright",
    "space", "stop", "sysreq", "tab", "thousandsseparator", "undo", "up", "volumedown",
    "volumeup", "www",
  };
  // clang-format on
  return names;
}

// Bytes of the one UTF-8 code point text starts with, 0 when it is malformed.
size_t CodepointBytes(const std::string& text) {
  // The lead byte's high bits give the length, and each further byte must look like 10xxxxxx. For
  // "é" (C3 A9), C3 >> 5 is 6, so n is 2, and A9 & C0 is 80, so the result is 2. text must not be
  // empty.
  const auto b = static_cast<unsigned char>(text[0]);
  const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || text.size() < n) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

// Names are case-sensitive and in lower case: "a" and "f1" pass, "A" and "F1" do not. The space
// bar is accepted only as "space", since a lone blank fails the test below.
bool Input::IsKeyName(const std::string& name) {
  if (name.empty()) return false;
  if (NamedKeys().count(name)) return true;
  // One printable character: ASCII signs and digits, or a letter of another layout ("é").
  const auto first = static_cast<unsigned char>(name[0]);
  if (first < 0x80) return name.size() == 1 && first > ' ' && first < 0x7f && !std::isupper(first);
  // Holds only if one code point fills the whole name. Malformed text gives 0, which never equals
  // the size of a non-empty name.
  return CodepointBytes(name) == name.size();
}

void Input::PointerDown(int id, Vec2 pos) {
  if (listener_) listener_->OnPointer(PointerInput::Down, id, pos);
  if (id >= 0) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id == id; });
    // A second Down for an id already held moves that touch, so each id appears at most once in
    // touches_.
    if (it == touches_.end())
      touches_.push_back({id, pos});
    else
      it->position = pos;
    FollowPrimaryTouch();
  } else {
    mouse_ = pos;
  }
  pending_.push_back({PointerInput::Down, id, pos});
}

void Input::PointerMove(int id, Vec2 pos) {
  if (listener_) listener_->OnPointer(PointerInput::Move, id, pos);
  if (id >= 0) {
    // A move for an id that is not down changes no touch, yet the event is still queued below.
    for (auto& t : touches_)
      if (t.id == id) t.position = pos;
    FollowPrimaryTouch();
  } else {
    mouse_ = pos;
  }
  pending_.push_back({PointerInput::Move, id, pos});
}

void Input::PointerUp(int id, Vec2 pos) {
  if (listener_) listener_->OnPointer(PointerInput::Up, id, pos);
  if (id >= 0) {
    // Worked out before the erase. When the last finger lifts, mouse_ stays at the release point,
    // because FollowPrimaryTouch does nothing without touches. If touches 3 and 4 are down and 3
    // lifts, mouse_ jumps to touch 4 instead.
    const bool wasLast = touches_.size() == 1 && touches_[0].id == id;
    std::erase_if(touches_, [&](auto& t) { return t.id == id; });
    if (wasLast) mouse_ = pos;
    FollowPrimaryTouch();
  } else {
    mouse_ = pos;
  }
  pending_.push_back({PointerInput::Up, id, pos});
}

// New touches are appended and erasing keeps the order, so the front is the one held longest.
void Input::FollowPrimaryTouch() {
  if (!touches_.empty()) mouse_ = touches_.front().position;
}

// Sets the position alone: unlike PointerMove, it queues no event and leaves the touches as they
// are.
void Input::SetMouse(Vec2 pos) {
  if (listener_) listener_->OnMouse(pos);
  mouse_ = pos;
}

void Input::SetKey(const std::string& name, bool down) {
  if (listener_) listener_->OnKey(name, down);
  if (down) {
    // insert reports false for a key already held, so key repeat adds no press. Down, down, up
    // counts one press.
    if (keys_.insert(name).second) {
      ++presses_[name];
      // Kept apart from keys_, so a key pressed and released within one frame still shows as
      // tapped until Draw.
      tapped_.insert(name);
    }
  } else {
    keys_.erase(name);
  }
}

// Only the taps are per frame; held keys and press counts carry over.
void Input::OnPhase(Phase phase, float) {
  // Draw is the frame's last phase: every Update and LateUpdate has seen the taps by now.
  if (phase == Phase::Draw) tapped_.clear();
}

}  // namespace lh
