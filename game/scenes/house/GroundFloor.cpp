// Ground floor: hall with the boarded front door and the ramp up, living room with the
// piano behind its door, dining room with the sliding bookshelf and the hidden room behind
// it, kitchen with the cupboard and the back door, bathroom, the corridor to the garage
// (door 4 to the basement ramp, the four planks at its end).
#include <cmath>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/DrawerBuilder.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

using namespace kit;

void BuildGroundFloor(HouseBuild& h) {
  Scene& s = h.scene;

  // --- hall: x -2..2, z -7..7 ---
  RoomPlan hallPlan{"Hall", {-2.f, 0.f, -7.f}, {4.f, 14.f}};
  hallPlan.floor = {0.30f, 0.22f, 0.16f};
  hallPlan.walls = {0.42f, 0.36f, 0.30f};
  hallPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  hallPlan.ceiling = false;
  hallPlan.south = {{2.f, 1.3f}};                          // front door, boarded
  hallPlan.north = {{2.f, 1.4f, 1.f, 2.1f}};               // window
  hallPlan.doors = {{1, Side::West, 6.f},                  // to the living room
                    {2, Side::West, 8.5f},                 // to the dining room
                    {7, Side::East, 6.f, HingeAt::End},    // to the corridor
                    {5, Side::East, 11.f, HingeAt::End}};  // to the kitchen
  Object& hall = Room(h, hallPlan);
  // The front door stays shut for good: a solid leaf with boards nailed across.
  Solid(s, &hall, "FrontDoor", {2.f, 1.1f, 0.f}, {1.3f, 2.2f, 0.1f}, col::DoorWood * 0.8f);
  for (int i = 0; i < 3; ++i)
    Shape(s, &hall, "FrontDoorBoard", PrimitiveType::Box, {2.f, 0.6f + 0.6f * float(i), 0.1f},
          {1.6f, 0.16f, 0.05f}, col::Boards * 0.8f, {0.f, 0.f, i == 1 ? -12.f : 9.f});
  // The ramp up, in the middle of the hall: 3 m over 6 m.
  {
    const float run = 6.f, rise = 3.f;
    const float angle = std::atan2(rise, run) * 57.29578f;
    const float len = std::sqrt(run * run + rise * rise);
    Object& ramp = Solid(s, &hall, "StairRamp", {2.f, rise * 0.5f - 0.11f, 2.5f + run * 0.5f},
                         {1.2f, 0.2f, len}, col::Boards * 0.9f);
    ramp.transform.localRotation = Euler(-angle, 0.f, 0.f);
    ramp.tag = "other";
  }
  Shape(s, &hall, "HallRunner", PrimitiveType::Box, {2.f, 0.005f, 1.3f}, {1.1f, 0.01f, 2.2f},
        {0.35f, 0.1f, 0.1f});
  Solid(s, &hall, "CoatStand", {0.35f, 0.9f, 0.6f}, {0.12f, 1.8f, 0.12f}, col::Trim);
  Solid(s, &hall, "HallBench", {3.6f, 0.25f, 1.5f}, {0.5f, 0.5f, 1.4f}, col::Trim);
  Solid(s, &hall, "HallClock", {0.3f, 1.f, 12.5f}, {0.4f, 2.f, 0.4f}, {0.28f, 0.18f, 0.1f});
  // A cupboard closes the space under the ramp's high end, and a dresser, a sideboard under the
  // window and a cupboard stand along the hall's north wall: the hall is no 14 m gallery from
  // the front door to the window.
  Solid(s, &hall, "UnderStairCupboard", {2.f, 0.525f, 6.7f}, {1.1f, 1.05f, 3.6f}, col::Trim * 0.9f);
  Solid(s, &hall, "HallDresser", {0.65f, 0.9f, 13.7f}, {1.f, 1.8f, 0.45f}, {0.3f, 0.2f, 0.12f});
  Solid(s, &hall, "HallCupboard", {3.35f, 0.9f, 13.7f}, {1.f, 1.8f, 0.45f}, {0.26f, 0.18f, 0.11f});
  Solid(s, &hall, "HallSideboard", {2.f, 0.45f, 13.72f}, {1.2f, 0.9f, 0.45f}, col::Trim);
  Lamp(s, &hall, "HallLamp", {2.f, 2.5f, 1.5f}, {1.f, 0.75f, 0.45f}, 7.f, 0.9f);

  // --- living room: x -10..-2, z -7..0; the piano in an alcove at its south-west ---
  RoomPlan livingPlan{"LivingRoom", {-10.f, 0.f, -7.f}, {8.f, 7.f}};
  livingPlan.floor = {0.32f, 0.22f, 0.13f};
  livingPlan.walls = {0.36f, 0.30f, 0.22f};
  livingPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  livingPlan.ceiling = false;
  livingPlan.skipEast = true;
  livingPlan.doors = {{3, Side::North, 4.f}};  // to the dining room
  livingPlan.west = {{5.f, 1.4f, 1.f, 2.1f}};
  Object& living = Room(h, livingPlan);
  Wall(s, &living, "PianoAlcoveWall", {3.f, 0.f, 0.f}, {3.f, 0.f, 3.f}, kStorey,
       livingPlan.walls * 0.9f, {{1.5f, 1.1f}});
  Wall(s, &living, "PianoAlcoveWall", {0.f, 0.f, 3.f}, {3.f, 0.f, 3.f}, kStorey,
       livingPlan.walls * 0.9f);
  {
    // The piano door swings open once ("Piano"); the piano behind it becomes playable.
    Object& pd = s.Create("PianoDoor", &living);
    pd.tag = "pianodoor";
    const Vec3 hinge{3.f, 0.f, 0.95f};
    pd.transform.localPosition = hinge;
    pd.transform.localRotation = Euler(0.f, -90.f, 0.f);
    pd.AddComponent<BoxCollider>(Vec3(1.04f, 2.1f, 0.07f), Vec3(0.52f, 1.05f, 0.f));
    // Not baked as a wall: its obstacle carves the leaf where it stands, shut across the
    // alcove or swung open beside it, so the chasers reach the piano once it is heard.
    NavMeshObstacle& leaf = pd.AddComponent<NavMeshObstacle>();
    leaf.center = {0.52f, 1.05f, 0.f};
    leaf.size = {1.04f, 2.1f, 0.07f};
    leaf.carveOnlyStationary = true;
    PoseAnimator(pd, "PianoDoor", {hinge, {0.f, -90.f, 0.f}},
                 {{"Piano", 1.2f, {hinge, {0.f, -90.f, 0.f}}, {hinge, {0.f, 10.f, 0.f}}}});
    Shape(s, &pd, "PianoDoorLeaf", PrimitiveType::Box, {0.52f, 1.05f, 0.f}, {1.04f, 2.1f, 0.07f},
          {0.25f, 0.15f, 0.2f});
    Object& piano =
        Solid(s, &living, "Piano", {1.2f, 0.6f, 0.5f}, {1.6f, 1.2f, 0.6f}, {0.06f, 0.05f, 0.05f});
    Shape(s, &piano, "PianoKeys", PrimitiveType::Box, {0.f, 0.1f, 0.6f}, {0.95f, 0.04f, 0.4f},
          {0.9f, 0.9f, 0.85f}, Vec3(0.f), 0.2f);
    Object& play = s.Create("PlayPianoCol", &living);
    play.tag = "piano";
    play.transform.localPosition = {1.2f, 0.8f, 1.f};
    play.AddComponent<BoxCollider>(Vec3(1.4f, 0.5f, 0.4f));
    play.SetActive(false);
    Object& tune = Point(s, &piano, "PianoSound", Vec3(0.f));
    tune.AddComponent<AudioSource>(Synth::Get(SynthSound::PianoNote)).playOnAwake = false;
  }
  Made(Solid(s, &living, "Sofa", {5.5f, 0.35f, 0.7f}, {2.4f, 0.7f, 0.9f}, {0.25f, 0.12f, 0.1f}),
       SurfaceMaterial::Fabric);
  Made(Solid(s, &living, "SofaBack", {5.5f, 0.8f, 0.3f}, {2.36f, 0.6f, 0.2f}, {0.22f, 0.1f, 0.08f}),
       SurfaceMaterial::Fabric);
  Solid(s, &living, "Armchair", {1.9f, 0.35f, 3.8f}, {0.8f, 0.7f, 0.8f}, {0.2f, 0.18f, 0.1f}, 60);
  Table(s, &living, "CoffeeTable", {5.5f, 0.f, 2.1f}, {1.3f, 0.7f}, 0.42f, {0.3f, 0.2f, 0.12f});
  Solid(s, &living, "Fireplace", {0.3f, 0.7f, 5.2f}, {0.6f, 1.4f, 1.6f}, {0.3f, 0.28f, 0.27f});
  Shape(s, &living, "Embers", PrimitiveType::Box, {0.62f, 0.2f, 5.2f}, {0.05f, 0.2f, 1.f},
        {1.f, 0.35f, 0.1f}, Vec3(0.f), 1.2f);
  Made(Shape(s, &living, "LivingRug", PrimitiveType::Box, {5.f, 0.005f, 2.f}, {3.3f, 0.01f, 2.4f},
             {0.2f, 0.22f, 0.35f}),
       SurfaceMaterial::Fabric);
  Solid(s, &living, "Tv", {5.5f, 0.55f, 6.6f}, {1.2f, 0.7f, 0.3f}, {0.05f, 0.05f, 0.06f});
  BuildChest(h, living, "LivingChest", {7.4f, 0.f, 2.8f}, -90.f, {1, 2}, {0.35f, 0.22f, 0.12f});
  Lamp(s, &living, "LivingLamp", {7.4f, 1.4f, 6.6f}, {1.f, 0.6f, 0.35f}, 6.f, 0.8f);

  // --- dining room: x -10..-2, z 0..7; the hidden room behind the bookshelf (x -10..-8) ---
  RoomPlan diningPlan{"DiningRoom", {-10.f, 0.f, 0.f}, {8.f, 7.f}};
  diningPlan.floor = {0.28f, 0.2f, 0.14f};
  diningPlan.walls = {0.30f, 0.34f, 0.26f};
  diningPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  diningPlan.ceiling = false;
  diningPlan.skipEast = diningPlan.skipSouth = true;
  diningPlan.north = {{5.f, 1.4f, 1.f, 2.1f}};
  Object& dining = Room(h, diningPlan);
  Table(s, &dining, "DiningTable", {5.f, 0.f, 3.5f}, {2.6f, 1.2f}, 0.76f, {0.3f, 0.18f, 0.1f});
  for (float x : {4.2f, 5.f, 5.8f})
    for (float z : {2.6f, 4.4f})
      Solid(s, &dining, "DiningChair", {x, 0.45f, z}, {0.45f, 0.9f, 0.45f}, {0.26f, 0.16f, 0.1f});
  Solid(s, &dining, "Sideboard", {7.6f, 0.45f, 3.5f}, {0.5f, 0.9f, 2.f}, {0.3f, 0.2f, 0.12f});
  BuildChest(h, dining, "DiningChest", {4.f, 0.f, 6.6f}, 180.f, {3, 4}, {0.3f, 0.2f, 0.12f});
  Lamp(s, &dining, "DiningLamp", {5.f, 2.3f, 3.5f}, {1.f, 0.8f, 0.5f}, 6.f, 0.8f);
  Wall(s, &dining, "HiddenRoomWall", {2.f, 0.f, 3.f}, {2.f, 0.f, 7.f}, kStorey,
       diningPlan.walls * 0.9f, {{2.f, 1.2f}});
  Wall(s, &dining, "HiddenRoomWall", {0.f, 0.f, 3.f}, {2.f, 0.f, 3.f}, kStorey,
       diningPlan.walls * 0.9f);
  {
    // The bookshelf stands in the hidden doorway and slides north once the book is placed.
    Object& shelf = s.Create("BookShelf", &dining);
    const Vec3 rest{2.3f, 0.f, 5.f};
    shelf.transform.localPosition = rest;
    shelf.AddComponent<BoxCollider>(Vec3(0.4f, 2.2f, 1.4f), Vec3(0.f, 1.1f, 0.f));
    shelf.AddComponent<NavMeshObstacle>().setEnabled(false);  // moves away: not a wall
    PoseAnimator(
        shelf, "BookShelf", {rest, Vec3(0.f)},
        {{"BookShelfMove", 2.f, {rest, Vec3(0.f)}, {rest + Vec3(0.f, 0.f, 1.45f), Vec3(0.f)}}});
    Shape(s, &shelf, "BookShelfBody", PrimitiveType::Box, {0.f, 1.1f, 0.f}, {0.4f, 2.2f, 1.4f},
          {0.26f, 0.16f, 0.09f});
    const Vec3 spines[] = {
        {0.5f, 0.1f, 0.1f}, {0.1f, 0.3f, 0.15f}, {0.4f, 0.35f, 0.1f}, {0.15f, 0.15f, 0.4f}};
    for (int row = 0; row < 4; ++row)
      for (int b = 0; b < 5; ++b)
        if (!(row == 1 && b == 2))  // the gap where the book goes
          Shape(s, &shelf, "ShelfBook", PrimitiveType::Box,
                {0.22f, 0.35f + 0.45f * float(row), -0.5f + 0.25f * float(b)}, {0.04f, 0.32f, 0.2f},
                spines[(row + b) % 4]);
    Object& place = s.Create("BookPlace", &shelf);
    place.tag = "BookPlace";
    place.transform.localPosition = {0.22f, 0.8f, 0.f};
    place.AddComponent<BoxCollider>(Vec3(0.1f, 0.35f, 0.25f));
    Shape(s, &place, "BookPlaceMark", PrimitiveType::Box, Vec3(0.f), {0.02f, 0.3f, 0.22f},
          {0.6f, 0.5f, 0.2f}, Vec3(0.f), 0.5f);
    Object& placed = Shape(s, &shelf, "PlacedBook", PrimitiveType::Box, {0.22f, 0.8f, 0.f},
                           {0.05f, 0.3f, 0.2f}, {0.5f, 0.15f, 0.35f});
    placed.SetActive(false);
  }
  Shape(s, &dining, "HiddenRoomCandle", PrimitiveType::Cylinder, {0.5f, 0.9f, 6.5f},
        {0.06f, 0.1f, 0.06f}, {0.9f, 0.85f, 0.7f}, Vec3(0.f), 0.6f);
  Solid(s, &dining, "HiddenRoomAltar", {0.6f, 0.4f, 6.f}, {0.8f, 0.8f, 1.2f}, {0.2f, 0.05f, 0.05f});
  Point(s, &dining, "nospos", {1.f, 0.f, 4.f});
  Point(s, &dining, "NOSPARENT", {1.f, 0.f, 4.f});

  // --- kitchen: x 2..10, z 0..7; back door to the yard in the north wall. Its east strip
  // (x 8.6..10) is the back stair up to the study; at the stair's foot (z 0..1.4) the kitchen
  // opens into the corridor to the garage, opposite door 4. ---
  RoomPlan kitchenPlan{"Kitchen", {2.f, 0.f, 0.f}, {8.f, 7.f}};
  kitchenPlan.floor = col::Tile * 0.8f;
  kitchenPlan.walls = {0.45f, 0.47f, 0.36f};
  kitchenPlan.floorMaterial = SurfaceMaterial::KitchenTiles;
  kitchenPlan.ceiling = false;
  kitchenPlan.skipWest = true;
  kitchenPlan.doors = {{6, Side::North, 4.f}};  // the back door
  kitchenPlan.south = {{7.3f, 1.2f}};           // the stair's foot, open to the corridor
  kitchenPlan.east = {{3.5f, 1.6f, 1.f, 2.1f}};
  kitchenPlan.surface = "other";
  kitchenPlan.acoustics = RoomAcoustics::Tiled;
  Object& kitchen = Room(h, kitchenPlan);
  {
    // The back stair: 3 m up over 4.2 m, walled on both sides, from its foot by the corridor
    // north to a landing in the study's north-east corner. The wall on the kitchen's side
    // closes the space under it.
    const float run = 4.2f, rise = 3.f, foot = 1.4f;
    const float angle = std::atan2(rise, run) * 57.29578f;
    const float len = std::sqrt(run * run + rise * rise);
    Object& stair = Solid(s, &kitchen, "BackStair", {7.3f, rise * 0.5f - 0.11f, foot + run * 0.5f},
                          {1.2f, 0.2f, len}, col::Boards * 0.85f);
    stair.transform.localRotation = Euler(-angle, 0.f, 0.f);
    stair.tag = "other";
    // Up into the study's floor slab, not to its top (the floor's face would share a plane).
    Wall(s, &kitchen, "BackStairWall", {6.6f, 0.f, foot}, {6.6f, 0.f, 7.f}, 2.9f,
         kitchenPlan.walls * 0.9f);
  }
  Solid(s, &kitchen, "KitchenCounter", {4.6f, 0.45f, 0.35f}, {2.2f, 0.9f, 0.6f},
        {0.5f, 0.5f, 0.48f});
  Solid(s, &kitchen, "Stove", {2.9f, 0.45f, 0.35f}, {0.8f, 0.9f, 0.6f}, {0.15f, 0.15f, 0.16f});
  Solid(s, &kitchen, "Fridge", {0.6f, 0.95f, 6.45f}, {0.8f, 1.9f, 0.7f}, {0.7f, 0.72f, 0.7f});
  Table(s, &kitchen, "KitchenTable", {4.5f, 0.f, 3.8f}, {1.4f, 1.f}, 0.75f, {0.4f, 0.3f, 0.2f});
  BuildChest(h, kitchen, "KitchenDrawers", {6.2f, 0.f, 5.5f}, -90.f, {5, 6}, {0.45f, 0.4f, 0.3f});
  {
    // The cupboard with its small door ("microdoor", state "MicroDoorOpen").
    Solid(s, &kitchen, "Cupboard", {5.f, 1.8f, 0.25f}, {1.2f, 0.7f, 0.5f}, {0.4f, 0.36f, 0.28f});
    Object& md = s.Create("MicroDoor", &kitchen);
    md.tag = "microdoor";
    const Vec3 hinge{4.42f, 1.48f, 0.52f};
    md.transform.localPosition = hinge;
    md.AddComponent<BoxCollider>(Vec3(1.16f, 0.64f, 0.04f), Vec3(0.58f, 0.32f, 0.f));
    AnimationClip swing{
        "MicroDoorOpen",
        0.6f,
        {TransformTrack().Pose(0.f, hinge, Vec3(0.f)).Pose(0.6f, hinge, {0.f, -110.f, 0.f})}};
    md.AddComponent<AnimationClipPlayer>().AddClip(swing);
    Shape(s, &md, "MicroDoorLeaf", PrimitiveType::Box, {0.58f, 0.32f, 0.f}, {1.16f, 0.64f, 0.04f},
          {0.55f, 0.5f, 0.4f});
  }
  Lamp(s, &kitchen, "KitchenLamp", {4.5f, 2.4f, 3.8f}, {0.8f, 0.95f, 1.f}, 6.f, 0.7f);

  // --- corridor to the garage: x 2..10, z -2..0; door 4 and door 10 on its south side ---
  RoomPlan corridorPlan{"GarageCorridor", {2.f, 0.f, -2.f}, {8.f, 2.f}};
  corridorPlan.floor = {0.3f, 0.24f, 0.18f};
  corridorPlan.walls = {0.38f, 0.35f, 0.3f};
  corridorPlan.ceiling = false;
  corridorPlan.skipWest = corridorPlan.skipNorth = corridorPlan.skipEast = true;
  // Both open away from the corridor, so an open leaf never closes it off. Door 10, the
  // bathroom's, is the one no chaser needs.
  corridorPlan.doors = {
      {.number = 10, .wall = Side::South, .at = 2.f, .swing = 100.f, .chasersOpen = false},
      {.number = 4, .wall = Side::South, .at = 7.05f, .swing = 100.f, .locked = true}};  // basement
  Object& corridor = Room(h, corridorPlan);
  Lamp(s, &corridor, "CorridorLamp", {3.f, 2.5f, 1.f}, {1.f, 0.5f, 0.3f}, 5.f, 0.6f);

  // --- bathroom: x 2..8.3, z -7..-2 ---
  RoomPlan bathPlan{"Bathroom", {2.f, 0.f, -7.f}, {6.3f, 5.f}};
  bathPlan.floor = col::Tile;
  bathPlan.walls = {0.5f, 0.58f, 0.6f};
  bathPlan.floorMaterial = bathPlan.wallMaterial = SurfaceMaterial::BathroomTiles;
  bathPlan.ceiling = false;
  bathPlan.acoustics = RoomAcoustics::Tiled;
  bathPlan.skipNorth = bathPlan.skipWest = true;
  bathPlan.south = {{3.f, 1.f, 1.2f, 2.f}};
  Object& bath = Room(h, bathPlan);
  {
    Object& toilet =
        Solid(s, &bath, "Toilet", {5.8f, 0.4f, 0.5f}, {0.45f, 0.8f, 0.6f}, {0.85f, 0.85f, 0.82f});
    toilet.tag = "toilet";
  }
  Solid(s, &bath, "Bathtub", {1.f, 0.3f, 1.f}, {1.6f, 0.6f, 0.8f}, {0.8f, 0.8f, 0.78f});
  Solid(s, &bath, "Sink", {3.5f, 0.8f, 0.3f}, {0.6f, 0.2f, 0.45f}, {0.85f, 0.85f, 0.85f});
  Shape(s, &bath, "Mirror", PrimitiveType::Box, {3.5f, 1.6f, 0.12f}, {0.6f, 0.8f, 0.02f},
        {0.4f, 0.45f, 0.5f}, Vec3(0.f), 0.15f);
  {
    // The collectible: a small figure on the bathroom shelf.
    Solid(s, &bath, "BathShelf", {6.1f, 1.2f, 3.f}, {0.3f, 0.04f, 0.8f}, col::Trim);
    Object& tb = Shape(s, &bath, "TB", PrimitiveType::Capsule, {6.1f, 1.33f, 3.f},
                       {0.08f, 0.1f, 0.08f}, {0.9f, 0.3f, 0.6f}, Vec3(0.f), 0.6f);
    tb.tag = "tb";
    tb.AddComponent<BoxCollider>(Vec3(1.5f, 2.f, 1.5f));
  }
  Lamp(s, &bath, "BathLamp", {3.f, 2.5f, 2.5f}, {0.75f, 0.9f, 1.f}, 5.f, 0.5f);

  // --- the ramp down to the basement, behind door 4: x 8.3..10, z -7..-2 ---
  RoomPlan stairPlan{"BasementStairs", {8.3f, 0.f, -7.f}, {1.7f, 5.f}};
  stairPlan.floorSlab = false;
  stairPlan.ceiling = false;
  stairPlan.skipNorth = stairPlan.skipWest = stairPlan.skipEast = true;
  stairPlan.walls = {0.3f, 0.3f, 0.3f};
  stairPlan.floorMaterial = SurfaceMaterial::Concrete;
  stairPlan.acoustics = RoomAcoustics::Concrete;
  stairPlan.wallMaterial = SurfaceMaterial::Brick;
  Object& stairs = Room(h, stairPlan);
  {
    const float run = 4.4f, drop = 2.4f;
    const float angle = std::atan2(drop, run) * 57.29578f;
    const float len = std::sqrt(run * run + drop * drop);
    Object& ramp =
        Solid(s, &stairs, "BasementRamp", {0.85f, -drop * 0.5f - 0.11f, 5.f - run * 0.5f},
              {1.5f, 0.2f, len}, col::Concrete);
    ramp.transform.localRotation = Euler(-angle, 0.f, 0.f);
    ramp.tag = "other";
  }
}

}  // namespace lh::game
