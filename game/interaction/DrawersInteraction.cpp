/*
 * Turns what the player looks at into one visible drawer or locker button, and a press of that
 * button into a toggle of its drawer. Update casts the ray and compares the tag it hits with a
 * fixed table; the Drawer and Locker methods run apart from it, on references of their own. The
 * two halves share no state, so a press does not look at what the ray last hit.
 */
#include "game/interaction/DrawersInteraction.hpp"

#include <cstdint>

#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/interaction/Drawers.hpp"

namespace lh::game {

namespace {
using D = DrawersInteraction;
// The button is a pointer to member, not an object, so one constant table serves whichever
// component Update runs on.
struct Row {
  const char* tag;
  Ref<Object> D::*button;
};
// The tags differ from row to row, so one hit raises at most one of the eleven buttons.
const Row kRows[] = {
    {"lodaoldinne", &D::DrawerButton1},  {"lodaoldinne2", &D::DrawerButton2},
    {"lodaoldinne3", &D::DrawerButton3}, {"lodaoldinne4", &D::DrawerButton4},
    {"lodaoldinne5", &D::DrawerButton5}, {"lodaoldinne6", &D::DrawerButton6},
    {"lodaoldinne7", &D::DrawerButton7}, {"lodaoldinne8", &D::DrawerButton8},
    {"slock", &D::LockerButton},         {"slock1", &D::Locker2Button},
    {"slock2", &D::Locker3Button},
};
}  // namespace

// Must run once: 256 has just bit 8 set, and inverted and cast to unsigned it is 0xFFFFFEFF, every
// bit but that one. A second inversion would give back 256.
void DrawersInteraction::Start() { layerMask = ~layerMask; }

void DrawersInteraction::Update() {
  // Leaves before the buttons are touched, so one that was up stays up.
  if (playerTaken) return;
  RaycastHit hit;
  const Transform& ray = SeeRay->transform;
  if (!Physics::Raycast(scene(), ray.position(), ray.forward(), 5.f,
                        static_cast<uint32_t>(layerMask), hit))
    return;
  const std::string& tag = Need(hit.collider).object().tag;
  // A hit writes all the buttons, not just the matching one. This is also how they go down: a wall
  // with some other tag matches no row and hides them all.
  for (const Row& row : kRows) (this->*row.button)->SetActive(tag == row.tag);
}

// The number in the name picks the reference, so Drawer3 moves whatever Drawer3raycasted points
// to.
void DrawersInteraction::Drawer1() { Drawer1raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer2() { Drawer2raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer3() { Drawer3raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer4() { Drawer4raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer5() { Drawer5raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer6() { Drawer6raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer7() { Drawer7raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Drawer8() { Drawer8raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Locker1() { Locker1raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Locker2() { Locker2raycasted->PlayAnimationDoor(); }
void DrawersInteraction::Locker3() { Locker3raycasted->PlayAnimationDoor(); }

LH_REGISTER_CLASS(DrawersInteraction) {
  using C = DrawersInteraction;
  r.field("SeeRay", &C::SeeRay);
  r.field("layerMask", &C::layerMask);
  r.field("playerTaken", &C::playerTaken);
  r.field("pickUp", &C::pickUp);
  r.field("DrawerButton1", &C::DrawerButton1);
  r.field("Drawer1raycasted", &C::Drawer1raycasted);
  r.field("DrawerButton2", &C::DrawerButton2);
  r.field("Drawer2raycasted", &C::Drawer2raycasted);
  r.field("DrawerButton3", &C::DrawerButton3);
  r.field("Drawer3raycasted", &C::Drawer3raycasted);
  r.field("DrawerButton4", &C::DrawerButton4);
  r.field("Drawer4raycasted", &C::Drawer4raycasted);
  r.field("DrawerButton5", &C::DrawerButton5);
  r.field("Drawer5raycasted", &C::Drawer5raycasted);
  r.field("DrawerButton6", &C::DrawerButton6);
  r.field("Drawer6raycasted", &C::Drawer6raycasted);
  r.field("DrawerButton7", &C::DrawerButton7);
  r.field("Drawer7raycasted", &C::Drawer7raycasted);
  r.field("DrawerButton8", &C::DrawerButton8);
  r.field("Drawer8raycasted", &C::Drawer8raycasted);
  r.field("LockerButton", &C::LockerButton);
  r.field("Locker1raycasted", &C::Locker1raycasted);
  r.field("Locker2Button", &C::Locker2Button);
  r.field("Locker2raycasted", &C::Locker2raycasted);
  r.field("Locker3Button", &C::Locker3Button);
  r.field("Locker3raycasted", &C::Locker3raycasted);
  r.op("Drawer1", &C::Drawer1);
  r.op("Drawer2", &C::Drawer2);
  r.op("Drawer3", &C::Drawer3);
  r.op("Drawer4", &C::Drawer4);
  r.op("Drawer5", &C::Drawer5);
  r.op("Drawer6", &C::Drawer6);
  r.op("Drawer7", &C::Drawer7);
  r.op("Drawer8", &C::Drawer8);
  r.op("Locker1", &C::Locker1);
  r.op("Locker2", &C::Locker2);
  r.op("Locker3", &C::Locker3);
}

}  // namespace lh::game
