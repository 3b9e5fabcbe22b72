/*
 * Turns queued pointer input into OnPointerDown, OnDrag and OnPointerUp calls on UI objects, and
 * builds the ordered list of graphics to draw. Both rest on DrawList, which lays out the root
 * canvases back to front; hit testing searches that list from its end, then climbs from the
 * graphic it finds to an object that can receive the press. A press is stored in presses_ by
 * pointer id, so later moves and the release go to the object first pressed, wherever the pointer
 * is by then. Canvases, key buttons and key sticks are held as Refs that can go empty, so each use
 * checks or prunes them.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GraphicFade.hpp"
#include "engine/ui/KeyButton.hpp"
#include "engine/ui/KeyStick.hpp"

namespace lh {

namespace {

// Parts that only lay out, draw or feed input; a press on an object holding nothing else
// goes on to its parent.
bool Passive(const Component& c) {
  // The casts also match derived classes, so a new Graphic subclass is passive without being
  // listed here.
  return dynamic_cast<const RectTransform*>(&c) || dynamic_cast<const Graphic*>(&c) ||
         dynamic_cast<const Canvas*>(&c) || dynamic_cast<const KeyStick*>(&c) ||
         dynamic_cast<const KeyButton*>(&c) || dynamic_cast<const GraphicFade*>(&c);
}

// A disabled component does not count, so a press passes through to the parent when the only
// non-passive component is switched off.
bool Receives(const Object& o) {
  for (const auto& c : o.components())
    if (!c->destroyed() && c->enabled() && !Passive(*c)) return true;
  return false;
}

template <class T>
void Prune(std::vector<Ref<T>>& v) {
  std::erase_if(v, [](const Ref<T>& r) { return !r; });
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& v, T& item) {
  std::erase_if(v, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

// Pre-order walk: an object's own graphics are appended before its children's, so later entries
// lie on top.
struct Walker {
  Canvas* canvas;
  float scale;
  Vec2 half;
  std::vector<EventSystem::DrawItem>* out;

  void Walk(const Object& o, const Rect& r) const {
    // Layout has its origin at the screen centre, in canvas units. On a 1920 x 1080 screen at
    // scale 2 the root spans -480..480 across, and -480 * 2 + 960 gives pixel 0.
    const Rect screen{r.min * scale + half, r.max * scale + half};
    for (const auto& c : o.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->destroyed())
        out->push_back({g, screen, canvas});
    for (const Object* ch : o.children()) {
      // Testing activeSelf is enough, because the walk starts at an active canvas and does not
      // enter inactive branches.
      if (!ch->activeSelf() || ch->destroyed()) continue;
      const RectTransform* rt = ch->GetComponent<RectTransform>();
      // A child without a RectTransform hands its parent's rectangle down unchanged.
      Walk(*ch, rt ? PlaceRect(r, *rt) : r);
    }
  }
};

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {}

// Key buttons are polled before the pointer queue is drained and key sticks after it.
void EventSystem::OnPhase(Phase phase, float) {
  if (phase != Phase::Events) return;
  auto& queue = input_.pending();
  if (!engine_.scene()) {
    queue.clear();
    return;
  }
  Prune(keyButtons_);
  // Iterates over a copy, since a polled button's effects may add or remove key buttons.
  for (const Ref<KeyButton>& k : std::vector<Ref<KeyButton>>(keyButtons_))
    if (KeyButton* kb = k.get()) Scene::Guard(*kb, "Poll", [&] { kb->Poll(input_); });
  while (!queue.empty()) {
    // Copied and popped before dispatch, so the entry stays valid even if a callback changes the
    // queue.
    const PointerInput in = queue.front();
    queue.pop_front();
    switch (in.kind) {
      case PointerInput::Down:
        PointerDown(in.id, in.position);
        break;
      case PointerInput::Move:
        PointerMove(in.id, in.position);
        break;
      case PointerInput::Up:
        PointerUp(in.id, in.position);
        break;
    }
  }
  Prune(keySticks_);
  for (const Ref<KeyStick>& k : std::vector<Ref<KeyStick>>(keySticks_))
    if (KeyStick* ks = k.get()) Scene::Guard(*ks, "Poll", [&] { ks->Poll(*this, input_); });
}

// Open presses are dropped without an OnPointerUp.
void EventSystem::OnSceneChanged(Scene*) { presses_.clear(); }

PointerEvent EventSystem::MakeEvent(int id, const Press& p, Vec2 screen) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = screen;
  e.delta = screen - p.last;
  e.pressPosition = p.pressPosition;
  e.pointerPress = p.target.get();
  return e;
}

void EventSystem::Deliver(Object& target, const char* phase,
                          void (*call)(Component&, const PointerEvent&), const PointerEvent& e) {
  // A callback may add or destroy components; the snapshot keeps this delivery well defined.
  const std::vector<std::shared_ptr<Component>> comps = target.components();
  for (const auto& c : comps) {
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    Component* cp = c.get();
    Scene::Guard(*cp, phase, [&] { call(*cp, e); });
  }
}

void EventSystem::PointerDown(int id, Vec2 screen) {
  // A second down for an id still held ends the old press first, so its target gets its release.
  if (presses_.count(id)) PointerUp(id, screen);
  if (Object* target = ReceiverAt(screen)) PressOn(*target, id, screen);
}

void EventSystem::setScreenDpi(float dpi) {
  // NaN, infinite, zero and negative values are all stored as 0.
  screenDpi_ = (std::isfinite(dpi) && dpi > 0.f) ? dpi : 0.f;
}

void EventSystem::PressOn(Object& target, int id, Vec2 screen) {
  if (presses_.count(id)) PointerUp(id, screen);
  Press p{Ref<Object>(&target), screen, screen};
  presses_[id] = p;
  PointerEvent e = MakeEvent(id, p, screen);
  e.underPointer = &target;
  Deliver(
      target, "OnPointerDown", [](Component& c, const PointerEvent& ev) { c.OnPointerDown(ev); },
      e);
}

void EventSystem::PointerMove(int id, Vec2 screen) {
  auto it = presses_.find(id);
  if (it == presses_.end()) return;
  // Built before last is updated, or delta would be zero: from (100, 50) to (110, 50) it is (10,
  // 0).
  const PointerEvent e = MakeEvent(id, it->second, screen);
  it->second.last = screen;
  if (Object* target = it->second.target.get())
    Deliver(
        *target, "OnDrag", [](Component& c, const PointerEvent& ev) { c.OnDrag(ev); }, e);
}

void EventSystem::PointerUp(int id, Vec2 screen) {
  auto it = presses_.find(id);
  if (it == presses_.end()) return;
  const Press p = it->second;
  // Erased before delivery, so pressed(id) is already null inside OnPointerUp and a callback may
  // start a new press with the same id.
  presses_.erase(it);
  PointerEvent e = MakeEvent(id, p, screen);
  e.underPointer = ReceiverAt(screen);
  if (Object* target = p.target.get())
    Deliver(
        *target, "OnPointerUp", [](Component& c, const PointerEvent& ev) { c.OnPointerUp(ev); }, e);
}

Object* EventSystem::pressed(int id) const {
  auto it = presses_.find(id);
  return it == presses_.end() ? nullptr : it->second.target.get();
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // Stability keeps the order of canvases_ among equals: A, B, C with orders 0, 5, 0 come out as
  // A, C, B.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

std::vector<EventSystem::DrawItem> EventSystem::DrawList() const {
  std::vector<DrawItem> out;
  for (Canvas* c : CanvasesInDrawOrder()) {
    const float scale = c->ScaleFactor();
    const Vec2 screen = c->screenSize();
    const Vec2 half = screen * 0.5f / scale;
    Walker{c, scale, screen * 0.5f, &out}.Walk(c->object(), Rect{-half, half});
  }
  return out;
}

Graphic* EventSystem::RaycastGraphic(Vec2 screen) const {
  const std::vector<DrawItem> items = DrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->graphic->raycastTarget && it->screen.Contains(screen)) return it->graphic;
  return nullptr;
}

Object* EventSystem::ReceiverAt(Vec2 screen) const {
  Graphic* g = RaycastGraphic(screen);
  return g ? ReceiverOf(g->object()) : nullptr;
}

Object* EventSystem::ReceiverOf(Object& from) {
  // Up to the root canvas, never beyond it.
  const Object* stop = nullptr;
  // Runs on to the top without breaking, so stop ends as the outermost canvas; without one it
  // stays null and the climb below ends at the hierarchy's root.
  for (const Object* o = &from; o; o = o->parent())
    if (o->GetComponent<Canvas>()) stop = o;
  for (Object* o = &from; o; o = o->parent()) {
    if (Receives(*o)) return o;
    if (o == stop) break;
  }
  return nullptr;
}

void EventSystem::AddCanvas(Canvas& c) {
  // Removing first prevents duplicates and moves a canvas added again to the end, above others of
  // equal sortOrder.
  RemoveFrom(canvases_, c);
  canvases_.emplace_back(&c);
}
void EventSystem::RemoveCanvas(Canvas& c) { RemoveFrom(canvases_, c); }
void EventSystem::AddKeyButton(KeyButton& k) {
  RemoveFrom(keyButtons_, k);
  keyButtons_.emplace_back(&k);
}
void EventSystem::RemoveKeyButton(KeyButton& k) { RemoveFrom(keyButtons_, k); }
void EventSystem::AddKeyStick(KeyStick& k) {
  RemoveFrom(keySticks_, k);
  keySticks_.emplace_back(&k);
}
void EventSystem::RemoveKeyStick(KeyStick& k) { RemoveFrom(keySticks_, k); }

}  // namespace lh
