/*
 * Gives the build passes their shared lookups and canvas helpers. A lookup hands back a reference
 * or throws HouseError, so callers need no null check and a missing piece stops the load. The
 * helpers hang what they make under the given parent or, by default, the canvas root, which must
 * be set before such a call; apart from groups, what they make starts inactive.
 */
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

Object& HouseBuild::Need(const std::string& name) const {
  if (Object* o = scene.FindAny(name)) return *o;
  throw HouseError("house: no object named '" + name + "'");
}

Object& HouseBuild::Need(const Object& parent, const std::string& name) const {
  if (Object* o = parent.FindChild(name)) return *o;
  throw HouseError("house: no object named '" + name + "' under '" + parent.name + "'");
}

DoorParts& HouseBuild::DoorNumber(int n) {
  for (DoorParts& d : doors)
    if (d.number == n) return d;
  throw HouseError("door " + std::to_string(n), "", "in no room's plan");
}

namespace {
// Drawers and lockers share one deque and their numbers overlap, so kind and number must both
// match: drawer 2 and locker 2 are different entries.
DrawerParts& Numbered(std::deque<DrawerParts>& all, DrawerParts::Kind kind, int n) {
  for (DrawerParts& d : all)
    if (d.kind == kind && d.number == n) return d;
  const char* what = kind == DrawerParts::Kind::Locker ? "locker " : "drawer ";
  throw HouseError(what + std::to_string(n), "", "in no room's plan");
}
}  // namespace

DrawerParts& HouseBuild::DrawerNumber(int n) {
  return Numbered(drawers, DrawerParts::Kind::Drawer, n);
}

DrawerParts& HouseBuild::LockerNumber(int n) {
  return Numbered(drawers, DrawerParts::Kind::Locker, n);
}

HideParts& HouseBuild::HidingPlace(int n) {
  for (HideParts& p : hides)
    if (p.number == n) return p;
  throw HouseError("hiding place " + std::to_string(n), "", "in no room's plan");
}

Object& HouseBuild::Canvas() const {
  if (!canvas) throw HouseError("house: the canvas is not built yet");
  return *canvas;
}

// Only direct children are compared, so a group of the same name deeper down does not count.
// Asking twice gives the same object, which lets separate passes fill one group.
Object& HouseBuild::Group(const std::string& name, Object* parent) {
  Object& under = parent ? *parent : Canvas();
  for (Object* c : under.children())
    if (c->name == name) return *c;
  return ui::MakeRect(under, name, ui::Place::Fill()).object();
}

Button& HouseBuild::Prompt(const std::string& name, const std::string& label, Object& target,
                           const std::string& classOp, Object* parent, const ui::Place& place) {
  // The split is at the first dot: "Interact.PickBattery" has it at index 8 and gives "Interact"
  // and "PickBattery". An empty half is refused too, and the check precedes MakeButton so that a
  // bad name leaves no button behind.
  const size_t dot = classOp.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == classOp.size())
    throw HouseError("house: button '" + name + "' needs \"Class.Operation\", got '" + classOp +
                     "'");
  Button& b = ui::MakeButton(parent ? *parent : Canvas(), name, place, label);
  b.onClick.AddCall(target, classOp.substr(0, dot), classOp.substr(dot + 1));
  b.object().SetActive(false);
  return b;
}

Image& HouseBuild::Ring(const std::string& name, Object* parent, const ui::Place& place) {
  Image& ring = ui::MakeImage(parent ? *parent : Canvas(), name, place, Vec4(1.f, 1.f, 1.f, 0.8f),
                              ImageShape::Circle);
  ring.raycastTarget = false;
  ring.object().SetActive(false);
  return ring;
}

Text& HouseBuild::Message(const std::string& name, const std::string& text, Object* parent,
                          const ui::Place& place) {
  Text& t = ui::MakeText(parent ? *parent : Canvas(), name, place, text, 44.f);
  t.raycastTarget = false;
  t.object().SetActive(false);
  return t;
}

Image& HouseBuild::Overlay(const std::string& name, Vec4 color, Object* parent) {
  Image& img = ui::MakeImage(parent ? *parent : Canvas(), name, ui::Place::Fill(), color);
  img.raycastTarget = false;
  img.object().SetActive(false);
  return img;
}

}  // namespace lh::game
