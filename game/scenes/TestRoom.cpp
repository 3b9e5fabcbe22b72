/*
 * Builds a small playable scene from primitives: a furnished room, a fenced lawn, loose props, a
 * preset corner and the player rig. Prop makes a drawn shape, and Solid and Loose build on it to
 * add collision or physics. BuildTestRoom runs the steps in order: render settings, static world,
 * props, managers, canvas and rig, then links. Components are handed on as plain pointers or found
 * again by object name, so names and creation order matter. The scene must hold everything
 * PlayerLinks points to before LinkPlayer is called.
 */
#include "game/scenes/TestRoom.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/KeyButton.hpp"
#include "engine/ui/KeyStick.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/Interact.hpp"
#include "game/menu/Presets.hpp"
#include "game/menu/Quality.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/Footsteps.hpp"
#include "game/player/GroundCheck.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MobileInput.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/player/pushRigidbody.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/scenes/PlayerBuild.hpp"

namespace lh::game {

namespace {

// Floor tops lie at y 0, so the player starts 5 cm above the boards instead of inside them. The
// wisp's starting place is derived from this point too.
const Vec3 kPlayerStart{0.f, 0.05f, -3.6f};

// Colours of the house.
const Vec3 kWall{0.52f, 0.47f, 0.41f};
const Vec3 kTrim{0.33f, 0.25f, 0.18f};
const Vec3 kBoards{0.36f, 0.26f, 0.17f};
const Vec3 kGrass{0.13f, 0.22f, 0.1f};

// A drawn primitive; Box is 1 m, Sphere 1 m across, Cylinder 1 m across and 2 m tall.
Object& Prop(Scene& s, const std::string& name, PrimitiveType type, Vec3 pos, Vec3 scale,
             Vec3 color, Object* parent = nullptr, Vec3 euler = Vec3(0.f)) {
  // Position is local to the parent. The parents used in this file (House, Yard, Presets and its
  // groups) are never moved, so the numbers passed in can be read as world metres.
  Object& o = s.Create(name, parent);
  o.transform.localPosition = pos;
  o.transform.localScale = scale;
  o.transform.localRotation = Euler(euler);
  // Gives a shape to see but no collider, so anything made with Prop alone can be walked through.
  // Use Solid for what must block.
  o.AddComponent<MeshRenderer>(type, color);
  return o;
}

// A static box that blocks (walls, furniture).
Object& Solid(Scene& s, const std::string& name, Vec3 pos, Vec3 size, Vec3 color,
              Object* parent = nullptr, float yaw = 0.f) {
  // The box mesh is 1 m wide, so the scale is the size in metres, and the default collider follows
  // the same scale.
  Object& o = Prop(s, name, PrimitiveType::Box, pos, size, color, parent, {0.f, yaw, 0.f});
  o.AddComponent<BoxCollider>();
  return o;
}

// A loose body the player can shove; each carries a push-on-drop component.
AddforceItems& Loose(Scene& s, const std::string& name, PrimitiveType type, Vec3 pos, Vec3 scale,
                     Vec3 color, float mass) {
  // The yaw comes from the x position, so neighbours don't stand in line: a crate at x -1.8 is
  // turned -30.6 degrees, one at -2.5 is turned -42.5.
  Object& o = Prop(s, name, type, pos, scale, color, nullptr, {0.f, 17.f * pos.x, 0.f});
  // Collider sizes are given before scaling. The cylinder mesh is 2 m tall, so its box must be 1 x
  // 2 x 1: a bucket scaled 0.35, 0.2, 0.35 then gets a box 0.35 m wide and 0.4 m tall. A unit box
  // would cover just the middle half of its height.
  if (type == PrimitiveType::Sphere)
    o.AddComponent<SphereCollider>();
  else
    o.AddComponent<BoxCollider>(type == PrimitiveType::Cylinder ? Vec3(1.f, 2.f, 1.f) : Vec3(1.f));
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  rb.mass = mass;
  rb.drag = 0.6f;
  rb.angularDrag = 0.8f;
  return o.AddComponent<AddforceItems>();
}

// A surface volume the footstep tracker reads; layer 8 keeps it out of the look rays.
void SurfaceZone(Scene& s, const std::string& name, const std::string& tag, Vec3 centre,
                 Vec3 size) {
  // The volume has no renderer and is a trigger, so it is neither seen nor solid. Its size goes to
  // the collider, and the object's scale stays untouched.
  Object& o = s.Create(name);
  o.tag = tag;
  o.layer = 8;
  o.transform.localPosition = centre;
  o.AddComponent<BoxCollider>(size).isTrigger = true;
}

// Lays out the room round the origin: floor top at y 0, ceiling underside at 3, inner wall faces
// at 5 m on x and z. This function is local to the file; the BuildHouse that the scene list
// registers is another one.
void BuildHouse(Scene& s) {
  Object& house = s.Create("House");
  // Floor, ceiling and four walls of a 10 x 10 m room; the north wall has the doorway.
  Solid(s, "Floor", {0.f, -0.1f, 0.f}, {10.4f, 0.2f, 10.4f}, kBoards, &house);
  // Nine seams from x -4.5 to 4.46. They are 4 mm high and have no collider, so they can't catch
  // the player's feet.
  for (int i = 0; i < 9; ++i)  // board seams
    Prop(s, "Seam", PrimitiveType::Box, {-4.5f + 1.12f * float(i), 0.002f, 0.f},
         {0.03f, 0.004f, 10.f}, kBoards * 0.6f, &house);
  Solid(s, "Ceiling", {0.f, 3.05f, 0.f}, {10.4f, 0.1f, 10.4f}, {0.3f, 0.28f, 0.26f}, &house);
  Solid(s, "WallSouth", {0.f, 1.5f, -5.1f}, {10.4f, 3.f, 0.2f}, kWall, &house);
  Solid(s, "WallWest", {-5.1f, 1.5f, 0.f}, {0.2f, 3.f, 10.4f}, kWall * 0.92f, &house);
  Solid(s, "WallEast", {5.1f, 1.5f, 0.f}, {0.2f, 3.f, 10.4f}, kWall * 0.92f, &house);
  // The two halves end at x -0.8 and 0.8 and the lintel starts at y 2.2, which leaves an opening
  // 1.6 m wide and 2.2 m high. Change the three together or a gap or overlap appears.
  Solid(s, "WallNorthLeft", {-2.95f, 1.5f, 5.1f}, {4.3f, 3.f, 0.2f}, kWall, &house);
  Solid(s, "WallNorthRight", {2.95f, 1.5f, 5.1f}, {4.3f, 3.f, 0.2f}, kWall, &house);
  Solid(s, "Lintel", {0.f, 2.6f, 5.1f}, {1.6f, 0.8f, 0.2f}, kWall, &house);
  // Each post spans 0.8 to 0.9 on its side, inside the wall, so the opening keeps its full width.
  // Being 0.26 deep against the wall's 0.2, it stands out 3 cm on both faces.
  for (float x : {-0.85f, 0.85f})
    Solid(s, "DoorFrame", {x, 1.1f, 5.1f}, {0.1f, 2.2f, 0.26f}, kTrim, &house);
  // Skirting along the walls.
  Prop(s, "Skirting", PrimitiveType::Box, {0.f, 0.06f, -4.99f}, {10.f, 0.12f, 0.02f}, kTrim,
       &house);
  Prop(s, "Skirting", PrimitiveType::Box, {-4.99f, 0.06f, 0.f}, {0.02f, 0.12f, 10.f}, kTrim,
       &house);
  Prop(s, "Skirting", PrimitiveType::Box, {4.99f, 0.06f, 0.f}, {0.02f, 0.12f, 10.f}, kTrim, &house);
  // A window on the west wall, dark glass with moonlight behind.
  Object& glass = Prop(s, "Window", PrimitiveType::Box, {-4.99f, 1.7f, 1.f}, {0.02f, 1.f, 1.4f},
                       {0.1f, 0.14f, 0.25f}, &house);
  glass.GetComponent<MeshRenderer>()->emission = 0.35f;
  // Two bars centred on the pane make a cross. Their faces stand 1.5 cm in front of the glass, so
  // they are not hidden in it.
  Prop(s, "WindowFrame", PrimitiveType::Box, {-4.98f, 1.7f, 1.f}, {0.03f, 1.08f, 0.06f}, kTrim,
       &house);
  Prop(s, "WindowFrame", PrimitiveType::Box, {-4.98f, 1.7f, 1.f}, {0.03f, 0.06f, 1.48f}, kTrim,
       &house);

  // Furniture.
  Solid(s, "TableTop", {2.6f, 0.76f, 1.6f}, {1.7f, 0.08f, 0.95f}, {0.42f, 0.28f, 0.17f}, &house);
  // Legs are 0.72 m tall and end exactly at the underside of the top (0.76 less half of 0.08). The
  // chair legs meet their seat at 0.42 in the same way.
  for (float x : {1.9f, 3.3f})
    for (float z : {1.25f, 1.95f})
      Solid(s, "TableLeg", {x, 0.36f, z}, {0.08f, 0.72f, 0.08f}, {0.3f, 0.2f, 0.12f}, &house);
  Solid(s, "Chair", {2.6f, 0.45f, 0.7f}, {0.5f, 0.06f, 0.5f}, {0.35f, 0.24f, 0.15f}, &house);
  Solid(s, "ChairBack", {2.6f, 0.8f, 0.47f}, {0.5f, 0.7f, 0.05f}, {0.35f, 0.24f, 0.15f}, &house);
  for (float x : {2.38f, 2.82f})
    for (float z : {0.48f, 0.92f})
      Solid(s, "ChairLeg", {x, 0.21f, z}, {0.05f, 0.42f, 0.05f}, {0.3f, 0.2f, 0.12f}, &house);
  // A y scale of 0.08 gives a height of 0.16 m, so the candle runs from the table top at 0.80 to
  // 0.96, where the flame overlaps its tip.
  Prop(s, "Candle", PrimitiveType::Cylinder, {2.9f, 0.88f, 1.7f}, {0.06f, 0.08f, 0.06f},
       {0.9f, 0.88f, 0.8f}, &house);
  Object& flame = Prop(s, "Flame", PrimitiveType::Sphere, {2.9f, 0.99f, 1.7f},
                       {0.04f, 0.07f, 0.04f}, {1.f, 0.7f, 0.3f}, &house);
  flame.GetComponent<MeshRenderer>()->emission = 2.f;

  // Two beds and a wardrobe: the hiding places.
  Object& bed =
      Solid(s, "Bed", {-3.7f, 0.3f, -2.8f}, {1.4f, 0.5f, 2.2f}, {0.3f, 0.1f, 0.1f}, &house);
  // BuildTestRoom finds the hiding places by the names "Bed", "Bed2" and "Wardrobe" and uses the
  // results directly, so these names and their HidePlayer components must be kept.
  bed.AddComponent<HidePlayer>();
  Prop(s, "Pillow", PrimitiveType::Box, {-3.7f, 0.6f, -3.6f}, {1.f, 0.12f, 0.4f},
       {0.75f, 0.72f, 0.66f}, &house);
  Solid(s, "Headboard", {-3.7f, 0.7f, -3.95f}, {1.5f, 1.3f, 0.1f}, kTrim, &house);
  Object& bed2 =
      Solid(s, "Bed2", {-3.7f, 0.3f, 3.2f}, {1.4f, 0.5f, 2.2f}, {0.12f, 0.15f, 0.3f}, &house);
  bed2.AddComponent<HidePlayer>();
  Prop(s, "Pillow", PrimitiveType::Box, {-3.7f, 0.6f, 4.f}, {1.f, 0.12f, 0.4f},
       {0.75f, 0.72f, 0.66f}, &house);
  Object& wardrobe =
      Solid(s, "Wardrobe", {4.5f, 1.1f, -3.9f}, {0.8f, 2.2f, 1.4f}, {0.28f, 0.18f, 0.1f}, &house);
  wardrobe.AddComponent<HidePlayer>();
  Prop(s, "WardrobeSeam", PrimitiveType::Box, {4.09f, 1.1f, -3.9f}, {0.02f, 2.f, 0.02f},
       kTrim * 0.5f, &house);

  // Shelf with jars on the east wall.
  Solid(s, "Shelf", {4.8f, 1.4f, -0.8f}, {0.4f, 0.05f, 1.8f}, kTrim, &house);
  Solid(s, "Shelf", {4.8f, 0.8f, -0.8f}, {0.4f, 0.05f, 1.8f}, kTrim, &house);
  const Vec3 jarColours[] = {
      {0.5f, 0.6f, 0.3f}, {0.6f, 0.3f, 0.2f}, {0.3f, 0.4f, 0.6f}, {0.7f, 0.7f, 0.5f}};
  // The count must match jarColours. Jars stand from z -1.5 to -0.15, within the shelf's -1.7 to
  // 0.1.
  for (int i = 0; i < 4; ++i)
    Prop(s, "Jar", PrimitiveType::Cylinder, {4.8f, 1.55f, -1.5f + 0.45f * float(i)},
         {0.16f, 0.12f, 0.16f}, jarColours[i], &house);
  Prop(s, "Rug", PrimitiveType::Box, {0.f, 0.006f, -0.5f}, {3.f, 0.01f, 2.f}, {0.35f, 0.12f, 0.1f},
       &house);
  // The border's top is at 8 mm and the rug's at 11 mm, so the rug covers its middle and a 15 cm
  // margin shows all round.
  Prop(s, "RugBorder", PrimitiveType::Box, {0.f, 0.004f, -0.5f}, {3.3f, 0.008f, 2.3f},
       {0.6f, 0.5f, 0.25f}, &house);

  // Ceiling lamp with a glowing bulb.
  Prop(s, "LampCord", PrimitiveType::Cylinder, {0.f, 2.85f, 0.f}, {0.02f, 0.15f, 0.02f},
       {0.1f, 0.1f, 0.1f}, &house);
  Object& bulb = Prop(s, "Lamp", PrimitiveType::Sphere, {0.f, 2.62f, 0.f}, Vec3(0.2f),
                      {1.f, 0.85f, 0.55f}, &house);
  bulb.GetComponent<MeshRenderer>()->emission = 1.2f;
  // The light sits on the bulb object and so shines from the bulb. Its range of 9 m passes the
  // farthest floor corner, about 7.5 m away.
  Light& lamp = bulb.AddComponent<Light>(LightType::Point);
  lamp.color = {1.f, 0.78f, 0.5f};
  lamp.range = 9.f;
  lamp.intensity = 1.2f;

  // Covers the room up to y 2 and ends at z 5.0. The grass zone starts at z 5.3, so the two never
  // overlap in the doorway.
  SurfaceZone(s, "FloorArea", "other", {0.f, 1.f, 0.f}, {10.f, 2.f, 10.f});
}

// Lays out the yard north of the room. The lawn begins at z 5.2, where the house floor slab ends,
// with both tops at y 0, so there is no step at the door.
void BuildLawn(Scene& s) {
  Object& yard = s.Create("Yard");
  Solid(s, "Lawn", {0.f, -0.1f, 11.3f}, {18.4f, 0.2f, 12.2f}, kGrass, &yard);
  // Raised 5 mm above the lawn so that the two top faces don't flicker through each other.
  Solid(s, "Path", {0.f, -0.095f, 7.f}, {1.4f, 0.2f, 3.6f}, {0.3f, 0.28f, 0.25f}, &yard);
  // Fence round the lawn.
  const Vec3 fence{0.25f, 0.2f, 0.14f};
  Solid(s, "FenceNorth", {0.f, 0.6f, 17.3f}, {18.4f, 1.2f, 0.1f}, fence, &yard);
  Solid(s, "FenceWest", {-9.2f, 0.6f, 11.3f}, {0.1f, 1.2f, 12.2f}, fence, &yard);
  Solid(s, "FenceEast", {9.2f, 0.6f, 11.3f}, {0.1f, 1.2f, 12.2f}, fence, &yard);
  // The south pieces run from the lawn's edge at x 9.2 to the house corner at 5.1 on either side,
  // so fence and house together close the yard.
  Solid(s, "FenceSouthWest", {-7.15f, 0.6f, 5.2f}, {4.1f, 1.2f, 0.1f}, fence, &yard);
  Solid(s, "FenceSouthEast", {7.15f, 0.6f, 5.2f}, {4.1f, 1.2f, 0.1f}, fence, &yard);
  // Thirteen posts from -9 to 9. The limit of 9.01 leaves room for rounding in the summed float,
  // so the last post is not lost if the step changes.
  for (float x = -9.f; x <= 9.01f; x += 1.5f)
    Prop(s, "FencePost", PrimitiveType::Box, {x, 0.7f, 17.25f}, {0.14f, 1.4f, 0.14f}, fence * 0.7f,
         &yard);
  // Trees.
  const Vec3 trees[] = {
      {-5.5f, 0.f, 12.f}, {4.5f, 0.f, 14.5f}, {6.8f, 0.f, 9.f}, {-2.5f, 0.f, 15.5f}};
  // Tree positions are at ground height. The trunk is lifted by half its 2.8 m, and the leaves
  // begin at 2.4 m, hiding its top; only the trunk blocks.
  for (const Vec3& t : trees) {
    Solid(s, "Trunk", t + Vec3(0.f, 1.4f, 0.f), {0.35f, 2.8f, 0.35f}, {0.22f, 0.15f, 0.1f}, &yard);
    Prop(s, "Leaves", PrimitiveType::Sphere, t + Vec3(0.f, 3.4f, 0.f), {2.4f, 2.f, 2.4f},
         {0.08f, 0.16f, 0.08f}, &yard);
  }
  // Porch lamp over the doorway.
  Object& porch = Prop(s, "PorchLamp", PrimitiveType::Sphere, {0.f, 2.5f, 5.35f}, Vec3(0.14f),
                       {1.f, 0.9f, 0.7f}, &yard);
  porch.GetComponent<MeshRenderer>()->emission = 1.5f;
  Light& porchLight = porch.AddComponent<Light>(LightType::Point);
  porchLight.color = {1.f, 0.85f, 0.6f};
  porchLight.range = 7.f;
  porchLight.intensity = 1.f;
  // A sprung-looking bear trap in the grass.
  Object& trap = Prop(s, "BearTrap", PrimitiveType::Cylinder, {3.f, 0.02f, 10.f},
                      {0.5f, 0.02f, 0.5f}, {0.25f, 0.25f, 0.27f}, &yard);
  // Looked up later through the name "BearTrap", and the one trap linked to the player.
  trap.AddComponent<EnterBearTrap>();
  for (float dx : {-0.18f, 0.18f})
    Prop(s, "Jaw", PrimitiveType::Box, {3.f + dx, 0.08f, 10.f}, {0.03f, 0.12f, 0.45f},
         {0.4f, 0.4f, 0.42f}, &yard);

  Object& moon = s.Create("Moonlight");
  // A directional light shines the same way everywhere, so its rotation is set and its position
  // left alone.
  moon.transform.localRotation = Euler(35.f, -150.f, 0.f);
  Light& moonLight = moon.AddComponent<Light>(LightType::Directional);
  moonLight.color = {0.5f, 0.58f, 0.85f};
  moonLight.intensity = 0.3f;

  SurfaceZone(s, "GrassArea", "ground", {0.f, 1.f, 11.3f}, {18.4f, 2.f, 12.f});
}

// Loose bodies; returns the ten push-on-drop components.
std::vector<AddforceItems*> BuildLooseProps(Scene& s) {
  // The order here is the order of PlayerLinks::pushes, and BuildTestRoom reads indices 0 to 9, so
  // the list must not fall below ten. The scene's objects own the components; the vector just
  // points at them.
  std::vector<AddforceItems*> out;
  const Vec3 crate{0.45f, 0.33f, 0.2f};
  out.push_back(
      &Loose(s, "Crate", PrimitiveType::Box, {-1.8f, 0.3f, -1.f}, Vec3(0.6f), crate, 6.f));
  out.push_back(
      &Loose(s, "Crate", PrimitiveType::Box, {-2.5f, 0.3f, -0.3f}, Vec3(0.6f), crate * 0.85f, 6.f));
  // Its underside starts at 0.65, 5 cm above the two lower crates, so it drops and settles across
  // both.
  out.push_back(
      &Loose(s, "Crate", PrimitiveType::Box, {-2.1f, 0.9f, -0.7f}, Vec3(0.5f), crate * 1.1f, 4.f));
  out.push_back(&Loose(s, "SmallBox", PrimitiveType::Box, {1.2f, 0.2f, 0.4f}, Vec3(0.4f),
                       {0.6f, 0.55f, 0.4f}, 2.f));
  out.push_back(&Loose(s, "Ball", PrimitiveType::Sphere, {1.f, 0.25f, 2.8f}, Vec3(0.5f),
                       {0.7f, 0.15f, 0.12f}, 1.f));
  out.push_back(&Loose(s, "Ball", PrimitiveType::Sphere, {-0.9f, 0.2f, 2.2f}, Vec3(0.4f),
                       {0.85f, 0.8f, 0.2f}, 1.f));
  out.push_back(&Loose(s, "Ball", PrimitiveType::Sphere, {2.f, 0.3f, 9.f}, Vec3(0.6f),
                       {0.8f, 0.8f, 0.82f}, 1.5f));
  // For a cylinder the y scale is half the height, so a centre height equal to that scale puts the
  // base on the ground. The other bucket and the barrel follow the same rule.
  out.push_back(&Loose(s, "Bucket", PrimitiveType::Cylinder, {1.6f, 0.2f, -2.6f},
                       {0.35f, 0.2f, 0.35f}, {0.4f, 0.45f, 0.5f}, 2.f));
  out.push_back(&Loose(s, "Bucket", PrimitiveType::Cylinder, {-2.f, 0.2f, 8.5f},
                       {0.35f, 0.2f, 0.35f}, {0.5f, 0.3f, 0.25f}, 2.f));
  out.push_back(&Loose(s, "Barrel", PrimitiveType::Cylinder, {-3.f, 0.5f, 11.f}, {0.7f, 0.5f, 0.7f},
                       {0.3f, 0.22f, 0.14f}, 12.f));
  return out;
}

// Five alternative box arrangements for the north-east corner; Presets shows one.
Presets& BuildPresets(Scene& s) {
  // The five groups share one corner and overlap, so showing more than one would put boxes inside
  // each other.
  Object& holder = s.Create("Presets");
  Presets& presets = holder.AddComponent<Presets>();
  // Addresses of the component's five fields, so the loop below can fill them by index; slot g
  // receives the group named "Preset" plus g + 1.
  Ref<Object>* slots[] = {&presets.Preset11, &presets.Preset22, &presets.Preset33,
                          &presets.Preset44, &presets.Preset55};
  const Vec3 colours[] = {{0.55f, 0.2f, 0.15f},
                          {0.2f, 0.4f, 0.25f},
                          {0.2f, 0.3f, 0.55f},
                          {0.55f, 0.5f, 0.2f},
                          {0.45f, 0.25f, 0.5f}};
  const Vec3 corner{3.6f, 0.f, 3.7f};
  for (int g = 0; g < 5; ++g) {
    Object& group = s.Create("Preset" + std::to_string(g + 1), &holder);
    *slots[g] = Ref<Object>(&group);
    const Vec3 c = colours[g];
    // The offset gives the middle of the box's underside, and half the size is added to reach its
    // centre. To stack, pass the summed heights below: in the first group 0.7 and then 0.7 + 0.6 =
    // 1.3.
    auto box = [&](Vec3 at, float size, float yaw) {
      Solid(s, "PresetBox", corner + at + Vec3(0.f, size * 0.5f, 0.f), Vec3(size), c, &group, yaw);
    };
    switch (g) {
      case 0:  // a stack of three
        box({0, 0, 0}, 0.7f, 5);
        box({0, 0.7f, 0}, 0.6f, 20);
        box({0, 1.3f, 0}, 0.45f, -10);
        break;
      case 1:  // a row along the wall
        for (int i = 0; i < 4; ++i) box({-1.2f + 0.75f * float(i), 0, 0.6f}, 0.6f, float(i * 9));
        break;
      case 2:  // a pyramid
        // Boxes of 0.65 stand 0.7 apart, leaving 5 cm gaps. The pair above is shifted by half a
        // step to -0.35 and 0.35 so that each bridges a gap, and the top box starts at 0.65 + 0.6
        // = 1.25.
        for (int i = 0; i < 3; ++i) box({-0.7f + 0.7f * float(i), 0, 0}, 0.65f, 0);
        for (int i = 0; i < 2; ++i) box({-0.35f + 0.7f * float(i), 0.65f, 0}, 0.6f, 8);
        box({0, 1.25f, 0}, 0.5f, -6);
        break;
      case 3:  // a tall tower
        // Five boxes of 0.5 reach 2.5 m, below the 3 m ceiling, each turned 13 degrees further
        // than the one under it.
        for (int i = 0; i < 5; ++i) box({0.3f, 0.5f * float(i), 0.3f}, 0.5f, float(i * 13));
        break;
      default:  // scattered small ones
        box({-1.f, 0, -0.6f}, 0.4f, 30);
        box({0.2f, 0, 0.2f}, 0.5f, -20);
        box({0.8f, 0, -0.8f}, 0.35f, 45);
        box({-0.3f, 0, 0.7f}, 0.45f, 10);
        // Sits on the box just before it, so its height of 0.45 must match that box's size.
        box({-0.3f, 0.45f, 0.7f}, 0.3f, 70);
        break;
    }
  }
  return presets;
}

}  // namespace

// Fills an empty scene from start to finish. The calls depend on each other: the canvas comes
// before the rig, and every component that is linked comes before LinkPlayer.
void BuildTestRoom(Scene& s) {
  // Render settings are shared static state, so they are reset first; otherwise values left by the
  // previous scene could show here.
  RenderSettings::Reset();
  RenderSettings::ambientLight = Vec3(0.1f, 0.1f, 0.14f);
  RenderSettings::fog = true;
  RenderSettings::fogColor = Vec3(0.05f, 0.06f, 0.1f);
  RenderSettings::fogDensity = 0.045f;
  RenderSettings::skybox.SetFloat("_Exposure", 0.45f);
  RenderSettings::skybox.SetFloat("_Stars", 0.9f);

  BuildHouse(s);
  BuildLawn(s);
  const std::vector<AddforceItems*> pushes = BuildLooseProps(s);
  // The returned Presets is not needed, as nothing is linked to it.
  BuildPresets(s);

  Object& flow = s.Create("DaysManager");
  DaysManager& days = flow.AddComponent<DaysManager>();
  flow.AddComponent<Quality>();
  PITIO& tracker = s.Create("PITIO").AddComponent<PITIO>();
  tracker.Inside = true;  // the run starts in the house
  Object& zones = s.Create("CrouchZones");
  // Five bare objects supply one CrouchBlock for each slot of PlayerLinks::crouchZones. Names
  // count from 1 and slots from 0, so "CrouchZone1" goes to slot 0.
  std::vector<CrouchBlock*> blockers;
  for (int i = 1; i <= 5; ++i)
    blockers.push_back(
        &s.Create("CrouchZone" + std::to_string(i), &zones).AddComponent<CrouchBlock>());

  // --- canvas and the player rig ---
  Canvas& canvas = ui::MakeCanvas(s, "Canvas");
  PlayerOptions opt;
  opt.position = kPlayerStart;
  opt.title = "Test room";
  // The rig's parts are kept because both the wisp and LinkPlayer need them.
  PlayerParts rig = BuildPlayer(s, canvas.object(), opt);
  // Nothing in this file creates "Hud", so the lookup has to wait until the canvas and rig are
  // built.
  ui::MakeText(*rig.player->scene().FindAny("Hud"), "Help",
               ui::Place::At({0.f, 1.f}, {40.f, -90.f}, {1100.f, 50.f}),
               "W A S D or stick: walk   drag right side: look   shift: run   C / X: crouch / "
               "stand   Esc: pause",
               26.f, Vec4(0.85f, 0.85f, 0.85f, 0.8f), TextAlign::MiddleLeft);

  // A faint wisp that trails the player about.
  Object& wisp = Prop(s, "Wisp", PrimitiveType::Sphere, kPlayerStart + Vec3(1.2f, 2.3f, 2.5f),
                      Vec3(0.07f), {0.6f, 0.8f, 1.f});
  wisp.GetComponent<MeshRenderer>()->emission = 1.5f;
  CameraFollow& follow = wisp.AddComponent<CameraFollow>();
  // The offset equals the one used to place the wisp, so it starts at its resting place beside the
  // player and does not drift in. Change both together.
  follow.follow_target = Ref<Object>(rig.player);
  follow.follow_offset = {1.2f, 2.3f, 2.5f};
  follow.move_speed = 0.8f;

  PlayerLinks links;
  links.days = &days;
  links.tracker = &tracker;
  links.hides = {s.FindAny("Bed")->GetComponent<HidePlayer>(),
                 s.FindAny("Bed2")->GetComponent<HidePlayer>(),
                 s.FindAny("Wardrobe")->GetComponent<HidePlayer>()};
  links.traps = s.FindAny("BearTrap")->GetComponent<EnterBearTrap>();
  // The counts 5 and 10 are the fixed array sizes in PlayerLinks, and both vectors must hold at
  // least that many entries.
  for (size_t i = 0; i < 5; ++i) links.crouchZones[i] = blockers[i];
  for (size_t i = 0; i < 10; ++i) links.pushes[i] = pushes[i];
  // Comes last because links holds plain pointers, which must all be filled in by now.
  LinkPlayer(rig, links);
}

}  // namespace lh::game
