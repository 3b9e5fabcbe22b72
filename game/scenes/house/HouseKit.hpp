#pragma once
// Small building blocks for the house areas, so each area reads as a plan of its rooms:
// rooms in their own local coordinates, walls with door gaps, doors, drawers, lamps, zones.
// Sizes are full extents in metres; a Box is 1 m before scaling.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/RoomAcoustics.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/SurfaceMaterial.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh {
class Animator;
class AnimatorController;
}  // namespace lh

namespace lh::game::kit {

// Palette: dark, desaturated, each room its own tint.
namespace col {
inline constexpr Vec3 Boards{0.34f, 0.25f, 0.17f};
inline constexpr Vec3 Trim{0.30f, 0.22f, 0.15f};
inline constexpr Vec3 Plaster{0.50f, 0.47f, 0.42f};
inline constexpr Vec3 Ceiling{0.30f, 0.29f, 0.27f};
inline constexpr Vec3 Concrete{0.36f, 0.36f, 0.37f};
inline constexpr Vec3 Tile{0.55f, 0.57f, 0.58f};
inline constexpr Vec3 Grass{0.12f, 0.21f, 0.10f};
inline constexpr Vec3 DoorWood{0.42f, 0.27f, 0.15f};
inline constexpr Vec3 Metal{0.45f, 0.46f, 0.50f};
inline constexpr Vec3 Rust{0.45f, 0.25f, 0.15f};
}  // namespace col

constexpr float kWall = 0.2f;      // wall thickness
constexpr float kDoorHigh = 2.2f;  // door opening height
constexpr float kStorey = 2.8f;    // floor to ceiling

// The material a shape of this colour is made of unless told otherwise: the palette's boards,
// plaster, concrete, tiles, grass, wood and metal as themselves, other browns as wood, the
// rest plain paint.
SurfaceMaterial MaterialFor(Vec3 color);
// Sets what an object's shape is made of (its MeshRenderer's material); returns the object.
Object& Made(Object& o, SurfaceMaterial m);

// A visual-only shape (its material from MaterialFor).
Object& Shape(Scene& s, Object* parent, const std::string& name, PrimitiveType type, Vec3 pos,
              Vec3 size, Vec3 color, Vec3 euler = Vec3(0.f), float glow = 0.f);
// A box that blocks (walls, furniture); the collider is the box.
Object& Solid(Scene& s, Object* parent, const std::string& name, Vec3 pos, Vec3 size, Vec3 color,
              float yaw = 0.f);
// A trigger volume on layer 8 (out of every look ray).
Object& Zone(Scene& s, Object* parent, const std::string& name, const std::string& tag, Vec3 centre,
             Vec3 size);
// An empty object at a point (points, markers).
Object& Point(Scene& s, Object* parent, const std::string& name, Vec3 pos, float yaw = 0.f);

// A gap in a wall: centre along the wall (from its start) and width; height kDoorHigh
// unless given (windows sit higher: bottom and top).
struct Gap {
  float at;
  float width;
  float bottom = 0.f;
  float top = kDoorHigh;
};
// An axis-aligned wall from a to b (same y: the floor level) with gaps; lintels over them.
// Windows (gaps with a bottom) hold a pane of glass.
void Wall(Scene& s, Object* parent, const std::string& name, Vec3 a, Vec3 b, float height,
          Vec3 color, const std::vector<Gap>& gaps = {},
          SurfaceMaterial material = SurfaceMaterial::Plaster);

// The four walls of a room: south = -z, north = +z, west = -x, east = +x. South and north
// run toward +x from the room's west side, west and east toward +z from its south side.
enum class Side { South, North, West, East };

// A door in one of a room's walls; the entry cuts the doorway's gap itself. The hinge stands
// at the doorway's start (the side nearer the wall's start) or its end, and the closed leaf
// runs across the doorway from it.
enum class HingeAt { Start, End };
struct DoorEntry {
  int number;  // 1-12: the object and tag "Door<n>"
  Side wall;   // the wall it stands in
  float at;    // the doorway's centre along the wall, m from the wall's start
  HingeAt hinge = HingeAt::Start;
  float width = 1.2f;       // the doorway, m (the leaf is 6 cm narrower); at least 0.2
  float swing = -100.f;     // degrees the leaf turns to open; negative turns it toward +z of
                            // the closed leaf, positive toward -z
  bool chasersOpen = true;  // a sensor in the doorway opens it for a chaser walking in
  bool locked = false;      // a lock blocker stands in front of it, on the room's side
  Vec3 color = col::DoorWood;
};

// A room in local coordinates: the root sits at origin; floor, ceiling, four walls. Each wall
// is listed with its gaps (windows, open doorways); pass skip to leave a wall out (shared
// with a neighbour that builds it). Its doors cut their own gaps in its walls.
struct RoomPlan {
  std::string name;
  Vec3 origin;  // south-west corner at floor level
  Vec2 size;    // x, z
  Vec3 floor = col::Boards;
  Vec3 walls = col::Plaster;
  SurfaceMaterial floorMaterial = SurfaceMaterial::FloorPlanks;
  SurfaceMaterial wallMaterial = SurfaceMaterial::Plaster;
  float height = kStorey;
  bool ceiling = true;
  bool floorSlab = true;
  std::vector<Gap> south{}, north{}, west{}, east{};
  bool skipSouth = false, skipNorth = false, skipWest = false, skipEast = false;
  std::vector<DoorEntry> doors{};
  std::string surface = "other";                    // footstep surface tag of the floor
  RoomAcoustics acoustics = RoomAcoustics::Wooden;  // the reverb heard in it
};
Object& Room(HouseBuild& h, const RoomPlan& plan);
// A point in a room's local frame, in world space.
inline Vec3 At(const Object& room, Vec3 local) { return room.transform.localPosition + local; }

// A keyed pose animation of an object itself: a rest state "Idle" holding the rest pose, and
// one-shot states moving from one pose to another. A state with a flag is also entered from
// "Idle" while that animator flag is set (the jail's "JAIL").
struct Pose {
  Vec3 pos;
  Vec3 euler;
};
struct PoseState {
  std::string name;
  float length;
  Pose from;
  Pose to;
  std::string flag = "";
};
Animator& PoseAnimator(Object& o, const std::string& controller, Pose rest,
                       const std::vector<PoseState>& states);
// A table with four legs; the space under it stays open (a crouch place).
void Table(Scene& s, Object* room, const std::string& name, Vec3 at, Vec2 top, float high,
           Vec3 color);
// A lamp: an emissive bulb and a weak point light.
Object& Lamp(Scene& s, Object* parent, const std::string& name, Vec3 pos, Vec3 color, float range,
             float intensity);

}  // namespace lh::game::kit
