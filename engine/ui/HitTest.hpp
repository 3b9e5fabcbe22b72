#pragma once
// Which control a touch at a screen point reaches, and whether a control can be tapped where
// a player would put his finger: on the centre of its rectangle.
//
// HitsAt lists every raycastTarget graphic under a point, topmost first, each with the object
// a press landing on it would reach (EventSystem.hpp); the first is the one a press lands on.
// CheckTap tells why a tap at the centre of a control would not reach it, checked in this
// order: the control (or a parent) is inactive; it is not on an enabled canvas; nothing on it
// or above it takes a press (not a control); its Selectable is not interactable; its centre is
// off screen; the topmost graphic there belongs to something else (covered by it), or there is
// no raycast target there at all. Positions are screen pixels, bottom-left origin.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace lh {

class EventSystem;
class Graphic;
class Object;

struct UiHit {
  Graphic* graphic;
  // The object a press on graphic reaches; nullptr when the graphic swallows the press (no
  // control on it or above it).
  Object* receiver;
};

// Every raycastTarget graphic drawn under screen, topmost first.
std::vector<UiHit> HitsAt(const EventSystem& events, Vec2 screen);

struct TapCheck {
  enum class Result {
    Reaches,
    Inactive,         // by: the object whose own active flag is off
    NotOnCanvas,      // by: its root canvas when that is off, nullptr when there is none
    NotAControl,      // nothing on the object or above it takes a press
    NotInteractable,  // by: the control
    OffScreen,        // point: the centre, outside the screen
    Covered,          // by: the receiver of the topmost hit, or its graphic's object
    NoTarget,         // no raycast target under the centre at all
  };
  Result result = Result::Reaches;
  Vec2 point{0.f};            // the control's centre on screen (where the tap goes)
  Object* control = nullptr;  // what a press on the object reaches (itself or a parent)
  Object* by = nullptr;
  Vec2 screen{0.f};  // the screen size the check used

  bool ok() const { return result == Result::Reaches; }
  // One line without the control's name: "covered by 'ShootButtonX'", "off screen (...)".
  std::string Describe() const;
};

TapCheck CheckTap(const EventSystem& events, Object& object);

}  // namespace lh
