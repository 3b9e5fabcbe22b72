// Fixtures spread over the whole house: the chasers' route points nav1 ... nav9, the day-start
// and spawn points, the noise marker, crouch-only zones, creaking planks, bear traps, loose
// props, cosmic plates, the flow objects the day components live on.
#include <string>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/scenes/house/CreakBuilder.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"
#include "game/scenes/house/TrapBuilder.hpp"
#include "game/scenes/house/ZoneBuilder.hpp"

namespace lh::game {

using namespace kit;

namespace {

struct PointSpec {
  const char* name;
  Vec3 pos;
  float yaw;
};

// nav7 (where the patrols park) is placed with the yard, the basement's nav5 with it. The
// upper floor's points lie in the storage room, across the landing from both ways out of the
// day-start bedroom, and only a chaser's first walk of the game goes up to them: from nav1
// the patrol goes down and stays down. A walk in from the back
// door, or out of the hidden room to the hall, passes no point on its way (it would take up
// the patrol from there, round the basement).
constexpr PointSpec kNavPoints[] = {
    {"nav1", {4.f, 3.f, -5.5f}, 0.f},   // storage room, south-west corner
    {"nav2", {-6.f, 0.f, -3.f}, 0.f},   // living room
    {"nav3", {-8.8f, 0.f, 1.f}, 0.f},   // dining room, in the corner by door 3
    {"nav4", {2.8f, 0.f, 1.1f}, 0.f},   // kitchen, by the stove
    {"nav6", {5.f, 0.f, -3.5f}, 0.f},   // bathroom
    {"nav8", {3.5f, 3.f, -1.f}, 0.f},   // storage room, inside door 12
    {"nav9", {8.5f, 3.f, -3.5f}, 0.f},  // storage room
};

// Where each chaser starts a day: downstairs, away from the player waking upstairs.
constexpr PointSpec kSpawnPoints[] = {
    {"RespawnPointVorla", {7.2f, 0.f, 5.f}, 180.f},    // kitchen, by the drawers
    {"RespawnPointTobrek", {-1.2f, 0.f, -6.3f}, 0.f},  // the hall, by the boarded front door
    {"RespawnPointNOS", {-9.f, 0.f, 4.5f}, 90.f},      // the hidden room
    {"VorlaGameoverPos", {-0.8f, 0.f, -6.f}, 20.f},
    {"TobrekGameoverPos", {0.8f, 0.f, -6.f}, -20.f},
    {"NOSGameoverPos", {0.f, 0.f, -5.2f}, 0.f},
    {"QuillethGameoverPos", {0.f, 0.f, -4.4f}, 0.f},
    {"GameOverCamPoint", {0.f, 1.6f, -3.f}, 180.f},
    {"StartCameraPoint", {-16.f, 6.f, -13.f}, 40.f},
};

// Crouch-only places: round and under the tables, the crawlspace in the front cellar between
// the plates, the low loft in the garage by the padlock, by the study desk. The player's mover
// keeps its height when he crouches, so each zone reaches the floor he can stand on; the low
// ceilings over the crawlspace and the vent are drawn low and collide just above his head.
struct ZoneSpec {
  const char* name;
  Vec3 centre;
  Vec3 size;
};
constexpr ZoneSpec kCrouchZones[] = {
    {"CrouchZone1", {-5.f, 0.9f, 3.5f}, {3.6f, 1.8f, 2.4f}},    // dining table
    {"CrouchZone2", {6.5f, 0.9f, 3.8f}, {2.4f, 1.8f, 2.f}},     // kitchen table
    {"CrouchZone3", {7.f, -1.5f, -4.35f}, {2.4f, 1.8f, 1.3f}},  // crawlspace, front cellar
    {"CrouchZone4", {16.4f, 0.9f, -0.9f}, {2.4f, 1.8f, 1.2f}},  // under the garage's loft
    {"CrouchZone5", {7.2f, 3.9f, 3.8f}, {2.f, 1.8f, 1.f}},      // by the study desk
};

// On floors he walks, none under a stair, each beside the way to a gate rather than across it:
// a careful step goes round.
constexpr ZoneSpec kCreakingPlanks[] = {
    {"CreackFloor1", {0.f, 0.3f, 6.f}, {1.2f, 0.6f, 0.6f}},      // hall, by the sideboard
    {"CreackFloor2", {-6.f, 0.3f, -1.f}, {1.f, 0.6f, 0.8f}},     // living room
    {"CreackFloor3", {6.3f, 0.3f, -1.75f}, {0.9f, 0.6f, 0.4f}},  // corridor, along its south wall
    {"CreackFloor4", {1.3f, 3.3f, -5.f}, {1.f, 0.6f, 1.f}},      // landing
    {"CreackFloor5", {-4.f, 3.3f, -3.f}, {1.f, 0.6f, 1.f}},      // bedroom
    {"CreackFloor6", {-6.f, 3.3f, 2.f}, {1.f, 0.6f, 1.f}},       // second bedroom
};

constexpr PointSpec kTraps[] = {
    {"BearTrap1", {5.15f, 0.f, -1.65f}, 0.f},  // corridor, against its south wall
    {"BearTrap2", {-1.3f, 3.f, -6.f}, 0.f},    // landing, south end
    {"BearTrap3", {5.f, -2.4f, -1.f}, 0.f},    // basement
};

struct PropSpec {
  const char* name;
  PrimitiveType type;
  Vec3 pos;
  Vec3 size;
  Vec3 color;
  float mass;
};
constexpr PropSpec kPushProps[] = {
    {"ReturnPropCrate",
     PrimitiveType::Box,
     {-8.f, 0.3f, -2.f},
     Vec3(0.6f),
     {0.45f, 0.33f, 0.2f},
     6.f},
    {"Bucket",
     PrimitiveType::Cylinder,
     {7.4f, 0.2f, 6.5f},
     {0.35f, 0.2f, 0.35f},
     {0.4f, 0.45f, 0.5f},
     2.f},
    // West of the day-start point, so the push away from the player at the first day start rolls
    // it into the second bedroom's far corner; from beside the cradle it rolled into door 9's
    // doorway and shut the door to the player.
    {"Ball", PrimitiveType::Sphere, {-9.4f, 3.25f, 0.6f}, Vec3(0.5f), {0.7f, 0.15f, 0.12f}, 1.f},
    {"ReturnPropChair",
     PrimitiveType::Box,
     {5.f, 3.3f, -4.f},
     {0.45f, 0.6f, 0.45f},
     {0.3f, 0.2f, 0.12f},
     4.f},
    {"Bin",
     PrimitiveType::Cylinder,
     {3.f, 0.3f, -6.3f},
     {0.4f, 0.3f, 0.4f},
     {0.3f, 0.32f, 0.3f},
     2.f},
    {"Box", PrimitiveType::Box, {6.f, -2.15f, -6.f}, Vec3(0.5f), {0.5f, 0.45f, 0.3f}, 3.f},
    {"Barrel",
     PrimitiveType::Cylinder,
     {-12.f, 0.5f, 6.f},
     {0.7f, 0.5f, 0.7f},
     {0.3f, 0.22f, 0.14f},
     12.f},
    {"Crate", PrimitiveType::Box, {12.f, 0.3f, -6.f}, Vec3(0.6f), {0.42f, 0.3f, 0.2f}, 6.f},
    {"Pot",
     PrimitiveType::Cylinder,
     {3.5f, 0.2f, 6.f},
     {0.3f, 0.2f, 0.3f},
     {0.25f, 0.25f, 0.26f},
     1.5f},
    {"Ball", PrimitiveType::Sphere, {8.f, 0.2f, 11.f}, Vec3(0.4f), {0.85f, 0.8f, 0.2f}, 1.f},
};

// Things that fall and make noise (the vases and plates the props' managers watch); each
// rests exactly on its surface, so it does not fall at load.
constexpr PropSpec kNoiseProps[] = {
    {"FallPropVase1",
     PrimitiveType::Cylinder,
     {-2.4f, 1.06f, 3.5f},
     {0.2f, 0.15f, 0.2f},
     {0.3f, 0.4f, 0.6f},
     1.f},
    {"FallPropVase2",
     PrimitiveType::Cylinder,
     {7.4f, 1.06f, 0.35f},
     {0.2f, 0.15f, 0.2f},
     {0.6f, 0.3f, 0.3f},
     1.f},
    {"FallPropVase3",
     PrimitiveType::Cylinder,
     {-3.f, 4.16f, 6.6f},
     {0.2f, 0.15f, 0.2f},
     {0.5f, 0.5f, 0.3f},
     1.f},
    {"FallPropPlate",
     PrimitiveType::Cylinder,
     {-5.f, 0.805f, 3.8f},
     {0.28f, 0.01f, 0.28f},
     {0.85f, 0.85f, 0.8f},
     0.5f},
    {"HitPropCan",
     PrimitiveType::Cylinder,
     {-13.f, 0.125f, 8.f},
     {0.15f, 0.12f, 0.15f},
     {0.5f, 0.5f, 0.45f},
     0.5f},
};

}  // namespace

void BuildHouseFixtures(HouseBuild& h) {
  Scene& s = h.scene;
  Object& points = s.Create("Points");
  for (const PointSpec& p : kNavPoints) Point(s, &points, p.name, p.pos, p.yaw);
  for (const PointSpec& p : kSpawnPoints) Point(s, &points, p.name, p.pos, p.yaw);
  // Where the ghost may reappear: open floor on both storeys and the yard.
  const Vec3 ghostSpots[] = {{1.2f, 0.f, -3.f}, {-8.f, 0.f, -5.5f}, {-7.f, 0.f, 5.5f},
                             {8.f, 0.f, 5.5f},  {-1.3f, 3.f, 6.f},  {-8.f, 3.f, -2.f},
                             {8.f, 3.f, -5.5f}, {-12.f, 0.f, 12.f}};
  for (int i = 0; i < 8; ++i)
    Point(s, &points, "QuillethDest" + std::to_string(i + 1), ghostSpots[i]);
  // The noise marker every chaser investigates; it rests on walkable floor in the hall.
  Point(s, nullptr, "ItemLastSeen", {-1.2f, 0.f, -6.f});
  // The chasers and the ghost are built by their own pass under this parent.
  s.Create("Enemies");
  s.Create("DaysManager");
  // The house music (its in-game toggle sits in the pause menu).
  AudioSource& music =
      s.Create("Music").AddComponent<AudioSource>(Synth::Get(SynthSound::MusicLoop));
  music.loop = true;
  music.setVolume(0.35f);

  Object& zones = s.Create("CrouchZones");
  int crouch = 0;
  for (const ZoneSpec& z : kCrouchZones)
    BuildCrouchZone(h, zones, ++crouch, z.name, z.centre, z.size);
  // The crawlspace and the loft: low beams drawn at crouching height, a lid above the head.
  for (int i = 0; i < 2; ++i) {
    const ZoneSpec& z = kCrouchZones[2 + i];
    const float floorY = z.centre.y - z.size.y * 0.5f;
    for (int b = 0; b < 4; ++b)
      Shape(s, &zones, std::string(z.name) + "Beam", PrimitiveType::Box,
            {z.centre.x - z.size.x * 0.5f + 0.3f + 0.6f * float(b), floorY + 1.15f, z.centre.z},
            {0.12f, 0.12f, z.size.z}, col::Trim * 0.7f);
    Solid(s, &zones, std::string(z.name) + "Lid", {z.centre.x, floorY + 1.95f, z.centre.z},
          {z.size.x, 0.1f, z.size.z}, col::Concrete * 0.6f);
  }

  Object& creaks = s.Create("CreakingFloors");
  int plank = 0;
  for (const ZoneSpec& z : kCreakingPlanks)
    BuildCreakingPlank(h, creaks, ++plank, z.name, z.centre, z.size);

  Object& traps = s.Create("BearTraps");
  for (const PointSpec& p : kTraps) {
    BuildBearTrap(h, traps, p.name, p.pos, p.yaw);
  }

  Object& props = s.Create("Props");
  auto loose = [&](const PropSpec& p) -> Object& {
    Object& o =
        Shape(s, &props, p.name, p.type, p.pos, p.size, p.color, {0.f, 17.f * p.pos.x, 0.f});
    if (p.type == PrimitiveType::Sphere)
      o.AddComponent<SphereCollider>();
    else
      o.AddComponent<BoxCollider>(p.type == PrimitiveType::Cylinder ? Vec3(1.f, 2.f, 1.f)
                                                                    : Vec3(1.f));
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.mass = p.mass;
    rb.drag = 0.6f;
    rb.angularDrag = 0.8f;
    return o;
  };
  for (const PropSpec& p : kPushProps) loose(p).AddComponent<AddforceItems>();
  for (const PropSpec& p : kNoiseProps) loose(p);
  // Bottles on the kitchen shelf fall when shot; the hall lamp falls when brushed against.
  for (int i = 0; i < 3; ++i) {
    Object& b = loose({"ShotPropBottle",
                       PrimitiveType::Cylinder,
                       {8.35f, 1.42f, 2.f + 0.3f * float(i)},
                       {0.1f, 0.13f, 0.1f},
                       {0.2f, 0.45f, 0.25f},
                       0.4f});
    b.name = "ShotPropBottle" + std::to_string(i + 1);
    b.GetComponent<Rigidbody>()->isKinematic = true;
  }
  Solid(s, &props, "BottleShelf", {8.35f, 1.27f, 2.3f}, {0.3f, 0.04f, 1.1f}, col::Trim);
  Object& lamp = loose({"BumpPropStandingLamp",
                        PrimitiveType::Cylinder,
                        {1.5f, 0.8f, 4.5f},
                        {0.25f, 0.8f, 0.25f},
                        {0.5f, 0.45f, 0.35f},
                        3.f});
  lamp.GetComponent<Rigidbody>()->isKinematic = true;
  Shape(s, &props, "BulletTargetDummy", PrimitiveType::Capsule, {-16.f, 1.f, 12.f},
        {0.5f, 1.f, 0.5f}, {0.45f, 0.35f, 0.25f})
      .AddComponent<BoxCollider>(Vec3(1.f, 2.f, 1.f));

  // Cosmic plates: the item panel in the study is one; two more hang in the house.
  const PointSpec plates[] = {{"CosmicPlate1", {-2.12f, 1.8f, -5.5f}, 90.f},
                              {"CosmicPlate2", {9.88f, 4.4f, 5.f}, -90.f}};
  for (const PointSpec& p : plates) {
    Object& o = Shape(s, nullptr, p.name, PrimitiveType::Cylinder, p.pos, {0.5f, 0.02f, 0.5f},
                      {0.45f, 0.25f, 0.7f}, {90.f, p.yaw, 0.f}, 0.6f);
    o.AddComponent<BoxCollider>(Vec3(1.f, 2.f, 1.f));
    o.AddComponent<Rigidbody>().isKinematic = true;
  }
}

}  // namespace lh::game
