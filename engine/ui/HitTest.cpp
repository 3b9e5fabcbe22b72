/*
 * Answers touch questions from the EventSystem's current draw list without sending any event.
 * CheckTap works out an object's centre on screen, then asks HitsAt what lies there and compares
 * receivers, and Describe puts the outcome into words. Results hold plain pointers into the scene,
 * so they must be used before those objects are destroyed.
 */
#include "engine/ui/HitTest.hpp"

#include <cstdio>

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"

namespace lh {

std::vector<UiHit> HitsAt(const EventSystem& events, Vec2 screen) {
  const std::vector<EventSystem::DrawItem> items = events.DrawList();
  std::vector<UiHit> out;
  // DrawList is back to front, so walking it in reverse puts the topmost hit first.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->graphic->raycastTarget && it->screen.Contains(screen))
      out.push_back({it->graphic, EventSystem::ReceiverOf(it->graphic->object())});
  return out;
}

// The first failing check returns, so point, screen and control keep their defaults for Inactive
// and NotOnCanvas.
TapCheck CheckTap(const EventSystem& events, Object& object) {
  using R = TapCheck::Result;
  TapCheck t;
  if (!object.activeInHierarchy()) {
    t.result = R::Inactive;
    // Climbs from the object itself, so by is the nearest switched-off one.
    for (Object* o = &object; o; o = o->parent())
      if (!o->activeSelf()) {
        t.by = o;
        break;
      }
    return t;
  }
  Canvas* root = nullptr;
  const Rect local = CanvasRectOf(object, &root);
  if (!root || !root->isActiveAndEnabled()) {
    t.result = R::NotOnCanvas;
    t.by = root ? &root->object() : nullptr;
    return t;
  }
  t.screen = root->screenSize();
  t.point = Rect{CanvasToScreen(*root, local.min), CanvasToScreen(*root, local.max)}.center();
  t.control = EventSystem::ReceiverOf(object);
  if (!t.control) {
    t.result = R::NotAControl;
    return t;
  }
  // A control without a Selectable, such as a joystick, skips this check.
  if (const Selectable* s = t.control->GetComponent<Selectable>(); s && !s->IsInteractable()) {
    t.result = R::NotInteractable;
    t.by = t.control;
    return t;
  }
  if (!Rect{Vec2(0.f), t.screen}.Contains(t.point)) {
    t.result = R::OffScreen;
    return t;
  }
  const std::vector<UiHit> hits = HitsAt(events, t.point);
  if (hits.empty()) {
    t.result = R::NoTarget;
    return t;
  }
  // Receivers are compared, not graphics, so a button's own label on top still counts as reaching
  // the button. A null receiver means the top graphic swallows the press, and that graphic's
  // object is then named.
  if (hits.front().receiver != t.control) {
    t.result = R::Covered;
    t.by = hits.front().receiver ? hits.front().receiver : &hits.front().graphic->object();
  }
  return t;
}

std::string TapCheck::Describe() const {
  auto named = [](const Object* o) { return "'" + (o ? o->name : std::string("?")) + "'"; };
  char buf[160];
  switch (result) {
    case Result::Reaches:
      return "reaches " + named(control);
    case Result::Inactive:
      return by ? "inactive (" + named(by) + " is switched off)" : "inactive";
    case Result::NotOnCanvas:
      return by ? "not drawn: its canvas " + named(by) + " is off" : "not on a canvas";
    case Result::NotAControl:
      return "not a control: nothing on it or above it takes a touch";
    case Result::NotInteractable:
      return "not interactable";
    case Result::OffScreen:
      // snprintf never writes past buf; overlong text would be cut.
      std::snprintf(buf, sizeof buf,
                    "off screen: its centre (%.0f, %.0f) is outside the %.0fx%.0f screen",
                    double(point.x), double(point.y), double(screen.x), double(screen.y));
      return buf;
    case Result::Covered:
      return "covered by " + named(by);
    case Result::NoTarget:
      return "takes no touch: nothing at its centre is a touch target";
  }
  return "?";
}

}  // namespace lh
