/*
 * Turns room plans into geometry, and supplies the small pieces the other builders use: boxes,
 * trigger volumes, bare points, lamps, tables and two-pose animators. Room drives the larger part:
 * it copies and edits the plan, then makes the slab, ceiling, walls and surface volume, and the
 * doors last. Positions are local to the parent, with a room's origin at its south-west floor
 * corner.
 */
#include "game/scenes/house/HouseKit.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AcousticZone.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/DoorBuilder.hpp"

namespace lh::game::kit {

// Palette colours are matched first, within a small distance; other colours go through the brown
// test. (0.4, 0.3, 0.2) passes as Wood, while (0.5, 0.2, 0.1) is too red, 0.5 not being under 4 *
// 0.1, and ends as Plain.
SurfaceMaterial MaterialFor(Vec3 c) {
  const struct {
    Vec3 color;
    SurfaceMaterial material;
  } palette[] = {
      {col::Boards, SurfaceMaterial::FloorPlanks}, {col::Trim, SurfaceMaterial::Wood},
      {col::Plaster, SurfaceMaterial::Plaster},    {col::Ceiling, SurfaceMaterial::Plaster},
      {col::Concrete, SurfaceMaterial::Concrete},  {col::Tile, SurfaceMaterial::KitchenTiles},
      {col::Grass, SurfaceMaterial::Grass},        {col::DoorWood, SurfaceMaterial::Wood},
      {col::Metal, SurfaceMaterial::Metal},        {col::Rust, SurfaceMaterial::Metal}};
  for (const auto& p : palette)
    if (glm::length(p.color - c) < 1e-3f) return p.material;
  // Browns: red over green over blue, not too bright.
  if (c.x > c.y && c.y > c.z && c.x - c.z > 0.06f && c.x < 0.6f && c.x < c.z * 4.f)
    return SurfaceMaterial::Wood;
  return SurfaceMaterial::Plain;
}

// Replaces the material Shape guessed from the colour; an object without a renderer comes back
// unchanged.
Object& Made(Object& o, SurfaceMaterial m) {
  if (MeshRenderer* r = o.GetComponent<MeshRenderer>()) r->material = m;
  return o;
}

// The size goes into the local scale, so children of a shape are scaled too. Parts that belong
// together hang under an unscaled Point instead, as the bed's do.
Object& Shape(Scene& s, Object* parent, const std::string& name, PrimitiveType type, Vec3 pos,
              Vec3 size, Vec3 color, Vec3 euler, float glow) {
  Object& o = s.Create(name, parent);
  o.transform.localPosition = pos;
  o.transform.localScale = size;
  o.transform.localRotation = Euler(euler);
  MeshRenderer& r = o.AddComponent<MeshRenderer>(type, color);
  r.emission = glow;
  r.material = MaterialFor(color);
  return o;
}

Object& Solid(Scene& s, Object* parent, const std::string& name, Vec3 pos, Vec3 size, Vec3 color,
              float yaw) {
  Object& o = Shape(s, parent, name, PrimitiveType::Box, pos, size, color, {0.f, yaw, 0.f});
  // No size is passed because the scale already carries it; Zone does the opposite, leaving the
  // scale alone and sizing the collider.
  o.AddComponent<BoxCollider>();
  return o;
}

// The position is the middle of the volume, not its floor: a 2 m high zone centred at y = 1 spans
// 0 to 2.
Object& Zone(Scene& s, Object* parent, const std::string& name, const std::string& tag, Vec3 centre,
             Vec3 size) {
  Object& o = s.Create(name, parent);
  o.tag = tag;
  o.layer = 8;
  o.transform.localPosition = centre;
  o.AddComponent<BoxCollider>(size).isTrigger = true;
  return o;
}

Object& Point(Scene& s, Object* parent, const std::string& name, Vec3 pos, float yaw) {
  Object& o = s.Create(name, parent);
  o.transform.localPosition = pos;
  o.transform.localRotation = Euler(0.f, yaw, 0.f);
  return o;
}

void Wall(Scene& s, Object* parent, const std::string& name, Vec3 a, Vec3 b, float height,
          Vec3 color, const std::vector<Gap>& gaps, SurfaceMaterial material) {
  // Walls run along x or z only: the longer extent picks the axis and the other difference is
  // dropped, as is b's height. Gap positions are distances from a toward b.
  const bool alongX = std::fabs(b.x - a.x) >= std::fabs(b.z - a.z);
  const float length = alongX ? std::fabs(b.x - a.x) : std::fabs(b.z - a.z);
  const Vec3 dir =
      alongX ? Vec3(b.x > a.x ? 1.f : -1.f, 0.f, 0.f) : Vec3(0.f, 0.f, b.z > a.z ? 1.f : -1.f);
  // What blocks reaches half a thickness past the wall's ends, over the corners, so nothing
  // leaks or walks between walls. What shows ends where it is told: where two walls meet
  // their shapes overlap inside the corner and no two of their faces lie in one plane (the
  // depth test cannot tell such faces apart: stripes of both flicker); a stub between a gap
  // and an end, inside the wall met there, only blocks.
  auto box = [&](float from, float to, float bottom, float top, Vec3& centre, Vec3& size) {
    // Distances run from a along dir, heights from a's own. With a at x = 4, b at x = 0, from 1
    // and to 3, the centre is x = 2 and the size stays a positive 2.
    centre = a + dir * (0.5f * (from + to)) + Vec3(0.f, 0.5f * (bottom + top), 0.f);
    size = alongX ? Vec3(to - from, top - bottom, kWall) : Vec3(kWall, top - bottom, to - from);
  };
  auto piece = [&](float from, float to, float bottom, float top) {
    // Drops slivers, and with them the empty sill of a gap that starts at the floor or the lintel
    // of one that reaches the wall's top.
    if (to - from < 0.01f || top - bottom < 0.01f) return;
    Vec3 blockAt, block, showAt, show;
    box(from, to, bottom, top, blockAt, block);
    const float sfrom = std::max(from, 0.f), sto = std::min(to, length);
    // True for a piece past the wall's ends or within half a thickness of one. A door starting
    // right at a leaves only the stub from -0.5 * kWall to 0, which lands here.
    if (sto - sfrom < 0.01f || sto <= 0.5f * kWall + 1e-3f ||
        sfrom >= length - 0.5f * kWall - 1e-3f) {
      Object& o = s.Create(name, parent);
      o.transform.localPosition = blockAt;
      o.AddComponent<BoxCollider>(block);
      return;
    }
    // Were kWall 0.2, a first piece ending at 1.5 would block from -0.1 to 1.5 and show from 0 to
    // 1.5. Along the wall the collider is then 1.6 / 1.5 of the shape, its centre shifted by 0.05
    // toward a.
    box(sfrom, sto, bottom, top, showAt, show);
    Object& o = Made(Shape(s, parent, name, PrimitiveType::Box, showAt, show, color), material);
    // The collider in the shape's own (scaled) units.
    o.AddComponent<BoxCollider>(block / show, (blockAt - showAt) / show);
  };
  // The sweep below needs gaps in order along the wall, and they must not overlap, because cursor
  // jumps to the end of each gap in turn.
  std::vector<Gap> sorted(gaps);
  std::sort(sorted.begin(), sorted.end(), [](const Gap& l, const Gap& r) { return l.at < r.at; });
  float cursor = -0.5f * kWall;
  for (const Gap& g : sorted) {
    // For a 5 m wall 2.6 high with a door at 2, 1 wide and 2.1 high, the gap is 1.5 to 2.5: solid
    // wall up to 1.5, a lintel from 2.1 to 2.6, then solid from 2.5 on.
    const float g0 = g.at - 0.5f * g.width, g1 = g.at + 0.5f * g.width;
    piece(cursor, g0, 0.f, height);
    piece(g0, g1, g.top, height);  // lintel
    piece(g0, g1, 0.f, g.bottom);  // sill
    // A raised bottom edge is what makes a gap a window; one that starts at the floor stays open.
    if (g.bottom > 0.f) {
      // Window glass: unseen, but nothing dropped or thrown in front of it leaves the house.
      const Vec3 c = a + dir * g.at + Vec3(0.f, 0.5f * (g.bottom + g.top), 0.f);
      const Vec3 size =
          alongX ? Vec3(g.width, g.top - g.bottom, 0.02f) : Vec3(0.02f, g.top - g.bottom, g.width);
      Object& glass = s.Create(name + "Glass", parent);
      glass.transform.localPosition = c;
      glass.AddComponent<BoxCollider>(size);
      // The pane is a child so that its scale stretches only the picture, while the collider above
      // takes its size in metres.
      Object& pane = s.Create(name + "Pane", &glass);
      pane.transform.localScale = size;
      MeshRenderer& look =
          pane.AddComponent<MeshRenderer>(PrimitiveType::Box, Vec3(0.55f, 0.6f, 0.65f));
      look.material = SurfaceMaterial::Glass;
      look.specular = 1.f;
    }
    cursor = g1;
  }
  // The stretch after the last gap, or the whole wall when there are none.
  piece(cursor, length + 0.5f * kWall, 0.f, height);
}

Object& Room(HouseBuild& h, const RoomPlan& plan) {
  // The edit works on a copy, before anything is read from it, so it can change any part of the
  // room and the caller's plan stays as it was.
  RoomPlan p = plan;
  if (h.editPlan) h.editPlan(p);
  Scene& s = h.scene;
  Object& root = s.Create(p.name);
  root.transform.localPosition = p.origin;
  const float w = p.size.x, d = p.size.y, ht = p.height;
  if (p.floorSlab) {
    // Centred at -0.1 and 0.2 thick, the slab has its top at y = 0, the level the walls stand on.
    Object& f =
        Made(Solid(s, &root, p.name + "Floor", {w * 0.5f, -0.1f, d * 0.5f}, {w, 0.2f, d}, p.floor),
             p.floorMaterial);
    f.tag = p.surface;
  }
  // The underside lies at the walls' top. Being a Shape, the ceiling has no collider and stops
  // nothing.
  if (p.ceiling)
    Made(Shape(s, &root, p.name + "Ceiling", PrimitiveType::Box, {w * 0.5f, ht + 0.05f, d * 0.5f},
               {w, 0.1f, d}, col::Ceiling),
         SurfaceMaterial::Plaster);
  // The gaps come by value, so the door openings are added to a copy. A door in a skipped wall
  // cuts nothing here but is still built below.
  auto wall = [&](Side side, bool skip, Vec3 a, Vec3 b, std::vector<Gap> gaps) {
    for (const DoorEntry& door : p.doors)
      if (door.wall == side) gaps.push_back({door.at, door.width});
    if (!skip) Wall(s, &root, p.name + "Wall", a, b, ht, p.walls, gaps, p.wallMaterial);
  };
  // Opposite walls run the same way, so positions count from the west end on the south and north
  // walls and from the south end on the other two.
  wall(Side::South, p.skipSouth, {0.f, 0.f, 0.f}, {w, 0.f, 0.f}, p.south);
  wall(Side::North, p.skipNorth, {0.f, 0.f, d}, {w, 0.f, d}, p.north);
  wall(Side::West, p.skipWest, {0.f, 0.f, 0.f}, {0.f, 0.f, d}, p.west);
  wall(Side::East, p.skipEast, {w, 0.f, 0.f}, {w, 0.f, d}, p.east);
  // The footstep tracker reads the surface from this volume; the listener walking in hears
  // the room's reverb.
  Zone(s, &root, p.name + "Surface", p.surface, {w * 0.5f, 1.f, d * 0.5f},
       {std::max(w - 0.3f, 0.2f), 2.f, std::max(d - 0.3f, 0.2f)})
      .AddComponent<AcousticZone>(p.acoustics);
  for (const DoorEntry& door : p.doors) BuildDoor(h, root, p.size, door);
  return root;
}

// Idle holds the rest pose; each other state moves from one pose to another over its length.
// Transitions lead only out of Idle, and a state with an empty flag gets none.
Animator& PoseAnimator(Object& o, const std::string& controller, Pose rest,
                       const std::vector<PoseState>& states) {
  auto c = std::make_shared<AnimatorController>(controller);
  c->AddState("Idle").tracks = {TransformTrack().Pose(0.f, rest.pos, rest.euler)};
  for (const PoseState& st : states) {
    c->AddState(st.name, st.length).tracks = {TransformTrack()
                                                  .Pose(0.f, st.from.pos, st.from.euler)
                                                  .Pose(st.length, st.to.pos, st.to.euler)};
    if (!st.flag.empty()) c->AddTransition("Idle", st.name).OnBool(st.flag, true);
  }
  return o.AddComponent<Animator>(c);
}

Object& Lamp(Scene& s, Object* parent, const std::string& name, Vec3 pos, Vec3 color, float range,
             float intensity) {
  Object& bulb =
      Shape(s, parent, name, PrimitiveType::Sphere, pos, Vec3(0.16f), color, Vec3(0.f), 1.4f);
  Light& l = bulb.AddComponent<Light>(LightType::Point);
  l.color = color;
  l.range = range;
  l.intensity = intensity;
  return bulb;
}

// A table with four legs; its top blocks, the space under it is open (a crouch place).
void Table(Scene& s, Object* room, const std::string& name, Vec3 at, Vec2 top, float high,
           Vec3 color) {
  // The position given is at floor level. Legs are as high as the top's middle, so they end inside
  // it, and their outer faces sit 0.025 m in from its edge. Their darker colour is matched afresh
  // by MaterialFor and may give another material than the top's.
  Solid(s, room, name, at + Vec3(0.f, high, 0.f), {top.x, 0.06f, top.y}, color);
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f})
      Solid(s, room, name + "Leg",
            at + Vec3(sx * (top.x * 0.5f - 0.06f), high * 0.5f, sz * (top.y * 0.5f - 0.06f)),
            {0.07f, high, 0.07f}, color * 0.8f);
}

}  // namespace lh::game::kit
