/*
 * Builds chests of drawers and lockers, whose moving parts share one recipe: a tagged object with
 * a collider, an animator with Open and Close clips between two poses, and a Drawers script added
 * last. A number is checked against h.drawers before its object is made, and Keep records the
 * finished part there for later checks to find. Drawers and lockers are counted separately, so
 * drawer 2 and locker 2 can both exist.
 */
#include "game/scenes/house/DrawerBuilder.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::game {

using namespace kit;

namespace {

// Checks the number is free and in range before anything is made.
void CheckNumber(const HouseBuild& h, const Object& room, DrawerParts::Kind kind, int n) {
  const bool locker = kind == DrawerParts::Kind::Locker;
  const std::string thing = (locker ? "locker " : "drawer ") + std::to_string(n);
  const int last = locker ? 3 : 8;
  if (n < 1 || n > last)
    throw HouseError(thing, room.name,
                     locker ? "lockers are numbered 1-3" : "drawers are numbered 1-8");
  for (const DrawerParts& other : h.drawers)
    if (other.kind == kind && other.number == n)
      throw HouseError(thing, room.name, "built already, in " + other.room);
}

DrawerParts& Keep(HouseBuild& h, const Object& room, DrawerParts::Kind kind, int n, Object& part,
                  Animator& animator) {
  Drawers& script = part.AddComponent<Drawers>();
  h.drawers.push_back({kind, n, room.name, part, animator, script});
  return h.drawers.back();
}

// A drawer sliding 0.4 m out of the chest's front.
DrawerParts& MakeDrawer(HouseBuild& h, const Object& room, Object& chest, int n, float y,
                        Vec3 color) {
  Scene& s = h.scene;
  const std::string name = "Drawer" + std::to_string(n);
  Object& d = s.Create(name, &chest);
  d.tag = n == 1 ? "lodaoldinne" : "lodaoldinne" + std::to_string(n);
  const Vec3 pos{0.f, y, 0.f};
  d.transform.localPosition = pos;
  // The collider reaches z = 0.25, 5 cm past the chest body's front at 0.20, so a ray from the
  // front meets the drawer before the body behind it.
  d.AddComponent<BoxCollider>(Vec3(0.6f, 0.22f, 0.5f));
  const Vec3 e{0.f};
  const Vec3 out = pos + Vec3(0.f, 0.f, 0.4f);
  // Close is Open with its ends swapped, and the resting pose is the shut one; change all three
  // together or the drawer jumps when a clip starts.
  Animator& animator = PoseAnimator(
      d, name, {pos, e}, {{"Open", 0.4f, {pos, e}, {out, e}}, {"Close", 0.4f, {out, e}, {pos, e}}});
  Shape(s, &d, name + "Front", PrimitiveType::Box, {0.f, 0.f, 0.26f}, {0.62f, 0.24f, 0.03f}, color);
  Shape(s, &d, name + "Handle", PrimitiveType::Box, {0.f, 0.02f, 0.29f}, {0.18f, 0.03f, 0.03f},
        {0.8f, 0.7f, 0.4f}, Vec3(0.f), 0.4f);
  Shape(s, &d, name + "Box", PrimitiveType::Box, {0.f, -0.02f, 0.f}, {0.56f, 0.18f, 0.5f},
        color * 0.7f);
  return Keep(h, room, DrawerParts::Kind::Drawer, n, d, animator);
}

}  // namespace

void BuildChest(HouseBuild& h, Object& room, const std::string& name, Vec3 at, float yaw,
                std::initializer_list<int> drawers, Vec3 color) {
  // The whole list is checked before the chest is made, so a refused number leaves no half-built
  // chest in the scene.
  for (int n : drawers) CheckNumber(h, room, DrawerParts::Kind::Drawer, n);
  Scene& s = h.scene;
  Object& chest = Point(s, &room, name, at, yaw);
  // Three drawers give a body 1.0 m high with drawers centred at 0.2, 0.5 and 0.8. The 0.3 here
  // must match the step of y below, or the top drawer leaves the body.
  const float high = 0.3f * float(drawers.size()) + 0.1f;
  Solid(s, &chest, name + "Body", {0.f, high * 0.5f, -0.05f}, {0.72f, high, 0.5f}, color * 0.75f);
  float y = 0.2f;
  for (int n : drawers) {
    MakeDrawer(h, room, chest, n, y, color);
    y += 0.3f;
  }
}

DrawerParts& BuildLocker(HouseBuild& h, Object& room, int n, Vec3 at, float yaw, Vec3 color) {
  CheckNumber(h, room, DrawerParts::Kind::Locker, n);
  Scene& s = h.scene;
  const std::string name = "Locker" + std::to_string(n);
  // The cabinet stands; its door (the tagged, animated part) swings on the left edge.
  Object& cab = s.Create(name + "Cabinet", &room);
  cab.transform.localPosition = at;
  cab.transform.localRotation = Euler(0.f, yaw, 0.f);
  Solid(s, &cab, name + "Back", {0.f, 0.95f, -0.28f}, {0.62f, 1.9f, 0.04f}, color * 0.7f);
  Solid(s, &cab, name + "Side", {-0.33f, 0.95f, 0.f}, {0.04f, 1.9f, 0.6f}, color * 0.8f);
  Solid(s, &cab, name + "Side", {0.33f, 0.95f, 0.f}, {0.04f, 1.9f, 0.6f}, color * 0.8f);
  Solid(s, &cab, name + "Top", {0.f, 1.92f, 0.f}, {0.7f, 0.04f, 0.6f}, color * 0.8f);
  Object& d = s.Create(name, &cab);
  d.tag = n == 1 ? "slock" : "slock" + std::to_string(n - 1);
  // The door's origin is the hinge, at the cabinet's front left edge. Collider and drawn leaf are
  // both shifted by 0.33, half their 0.66 width, so the leaf runs from the hinge to x = 0.33 in
  // the cabinet's frame and turning the object swings it about that edge.
  const Vec3 hinge{-0.33f, 0.f, 0.3f};
  d.transform.localPosition = hinge;
  d.AddComponent<BoxCollider>(Vec3(0.66f, 1.86f, 0.04f), Vec3(0.33f, 0.95f, 0.f));
  // The shut leaf runs toward +x, and a turn of -90 would point it at +z, straight out of the
  // cabinet; -105 takes it 15 degrees past that. A positive angle would swing it inward through
  // the cabinet.
  Animator& animator =
      PoseAnimator(d, name, {hinge, Vec3(0.f)},
                   {{"Open", 0.5f, {hinge, Vec3(0.f)}, {hinge, {0.f, -105.f, 0.f}}},
                    {"Close", 0.5f, {hinge, {0.f, -105.f, 0.f}}, {hinge, Vec3(0.f)}}});
  Shape(s, &d, name + "Door", PrimitiveType::Box, {0.33f, 0.95f, 0.f}, {0.66f, 1.86f, 0.04f},
        color);
  Shape(s, &d, name + "Handle", PrimitiveType::Box, {0.58f, 1.f, 0.04f}, {0.03f, 0.2f, 0.03f},
        {0.8f, 0.7f, 0.4f}, Vec3(0.f), 0.4f);
  return Keep(h, room, DrawerParts::Kind::Locker, n, d, animator);
}

}  // namespace lh::game
