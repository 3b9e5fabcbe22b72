/*
 * Turns injected pointer, mouse and key calls into the state the game reads, telling the listener
 * first, then updating that state, and for pointers also queuing the event in pending_.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace lh {

void Input::PointerDown(int id, Vec2 pos) {
  if (listener_) listener_->OnPointer(PointerInput::Down, id, pos);
  if (id >= 0) {
    // A second Down for a finger already listed just moves it, so an id occurs at most once.
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.id == id; });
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
    // Checked before the erase: FollowPrimaryTouch does nothing on an empty list, so the last
    // finger's lift point must be stored here.
    const bool wasLast = touches_.size() == 1 && touches_[0].id == id;
    std::erase_if(touches_, [&](auto& t) { return t.id == id; });
    if (wasLast) mouse_ = pos;
    FollowPrimaryTouch();
  } else {
    mouse_ = pos;
  }
  pending_.push_back({PointerInput::Up, id, pos});
}

void Input::FollowPrimaryTouch() {
  if (!touches_.empty()) mouse_ = touches_.front().position;
}

void Input::SetMouse(Vec2 pos) {
  if (listener_) listener_->OnMouse(pos);
  mouse_ = pos;
}

void Input::SetKey(const std::string& name, bool down) {
  if (listener_) listener_->OnKey(name, down);
  if (down)
    keys_.insert(name);
  else
    keys_.erase(name);
}

}  // namespace lh
