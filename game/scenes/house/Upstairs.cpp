// Upstairs: the landing round the ramp, the day-start bedroom and the second bedroom (each
// bed a hiding place), the study with the box and the item panel and the back stair's head,
// a storage room.
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/DrawerBuilder.hpp"
#include "game/scenes/house/HideBuilder.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

using namespace kit;

namespace {

constexpr float kUp = 3.f;  // floor level of the upper storey

}  // namespace

void BuildUpstairs(HouseBuild& h) {
  Scene& s = h.scene;

  // --- landing: x -2..2, z -7..7, with the ramp's opening x -0.6..0.6, z -4.5..1.5 ---
  RoomPlan landingPlan{"Landing", {-2.f, kUp, -7.f}, {4.f, 14.f}};
  landingPlan.floorSlab = false;
  landingPlan.walls = {0.40f, 0.34f, 0.30f};
  landingPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  landingPlan.doors = {{8, Side::West, 2.5f},                  // the day-start bedroom
                       {9, Side::West, 12.5f},                 // the second bedroom
                       {12, Side::East, 3.5f, HingeAt::End},   // the storage room
                       {11, Side::East, 10.f, HingeAt::End}};  // the study
  landingPlan.north = {{2.f, 1.2f, 1.f, 2.1f}};
  Object& landing = Room(h, landingPlan);
  const Vec3 boards{0.30f, 0.22f, 0.16f};
  auto slab = [&](Vec3 c, Vec3 sz) {
    Solid(s, &landing, "LandingFloor", c, sz, boards).tag = "other";
  };
  slab({0.7f, -0.1f, 7.f}, {1.4f, 0.2f, 14.f});    // west strip
  slab({3.3f, -0.1f, 7.f}, {1.4f, 0.2f, 14.f});    // east strip
  slab({2.f, -0.1f, 1.25f}, {1.2f, 0.2f, 2.5f});   // south of the opening
  slab({2.f, -0.1f, 11.25f}, {1.2f, 0.2f, 5.5f});  // north of the opening (the ramp's top)
  // Rails round the opening; the ramp arrives at its north end.
  // Rails a little over a chaser's eye height: no view across the stairwell.
  Solid(s, &landing, "LandingRail", {1.37f, 0.55f, 5.5f}, {0.06f, 1.1f, 6.f}, col::Trim);
  Solid(s, &landing, "LandingRail", {2.63f, 0.55f, 5.5f}, {0.06f, 1.1f, 6.f}, col::Trim);
  Solid(s, &landing, "LandingRail", {2.f, 0.55f, 2.5f}, {1.2f, 1.1f, 0.06f}, col::Trim);
  // A linen press, a blanket chest under the window and a bookcase along the north wall end
  // the views along the landing.
  Solid(s, &landing, "LinenPress", {0.65f, 0.9f, 13.7f}, {1.f, 1.8f, 0.45f}, {0.32f, 0.24f, 0.16f});
  Solid(s, &landing, "LandingBookcase", {3.35f, 0.9f, 13.7f}, {1.f, 1.8f, 0.45f},
        {0.24f, 0.16f, 0.1f});
  Solid(s, &landing, "BlanketChest", {2.f, 0.25f, 13.72f}, {1.2f, 0.5f, 0.45f}, col::Trim);
  Lamp(s, &landing, "LandingLamp", {3.2f, 2.4f, 12.f}, {1.f, 0.7f, 0.4f}, 6.f, 0.7f);
  Shape(s, &landing, "FamilyPortrait", PrimitiveType::Box, {3.88f, 1.6f, 7.f}, {0.03f, 0.8f, 0.6f},
        {0.35f, 0.25f, 0.2f}, Vec3(0.f), 0.1f);

  // --- the day-start bedroom: x -10..-2, z -7..0; two ways out: door 8 to the landing and
  // the doorway to the second bedroom ---
  RoomPlan bedAPlan{"Bedroom", {-10.f, kUp, -7.f}, {8.f, 7.f}};
  bedAPlan.floor = {0.36f, 0.27f, 0.18f};
  bedAPlan.walls = {0.38f, 0.42f, 0.5f};
  bedAPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  bedAPlan.skipEast = true;
  bedAPlan.west = {{3.5f, 1.4f, 1.f, 2.1f}};
  // A doorway without a leaf through to the second bedroom, at its east end: out of the line
  // from where the player wakes to the second bedroom's patrol point.
  bedAPlan.north = {{6.8f, 1.2f}};
  Object& bedA = Room(h, bedAPlan);
  BuildBed(h, bedA, 1, "Bed", {2.f, 0.f, 2.f}, 0.f, {0.3f, 0.1f, 0.1f});
  Point(s, &bedA, "PlayerStartPosition", {4.f, 0.05f, 2.6f}, 90.f);
  Solid(s, &bedA, "Wardrobe", {7.4f, 1.1f, 1.f}, {0.8f, 2.2f, 1.4f}, {0.28f, 0.18f, 0.1f});
  Solid(s, &bedA, "Nightstand", {3.1f, 0.3f, 0.5f}, {0.5f, 0.6f, 0.45f}, {0.3f, 0.2f, 0.12f});
  Lamp(s, &bedA, "BedsideLamp", {3.1f, 0.8f, 0.5f}, {1.f, 0.65f, 0.4f}, 4.5f, 0.6f);
  Made(Shape(s, &bedA, "BedroomRug", PrimitiveType::Box, {4.f, 0.005f, 3.5f}, {2.5f, 0.01f, 1.8f},
             {0.35f, 0.3f, 0.15f}),
       SurfaceMaterial::Fabric);
  BuildLocker(h, bedA, 1, {7.5f, 0.f, 5.8f}, -90.f, {0.35f, 0.35f, 0.4f});

  // --- the second bedroom: x -10..-2, z 0..7 ---
  RoomPlan bedBPlan{"Bedroom2", {-10.f, kUp, 0.f}, {8.f, 7.f}};
  bedBPlan.floor = {0.33f, 0.25f, 0.17f};
  bedBPlan.walls = {0.45f, 0.38f, 0.42f};
  bedBPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  bedBPlan.skipEast = bedBPlan.skipSouth = true;
  bedBPlan.west = {{3.5f, 1.4f, 1.f, 2.1f}};
  Object& bedB = Room(h, bedBPlan);
  BuildBed(h, bedB, 2, "Bed2", {2.f, 0.f, 5.f}, 180.f, {0.12f, 0.15f, 0.3f});
  Solid(s, &bedB, "Dresser", {6.5f, 0.5f, 6.6f}, {1.4f, 1.f, 0.5f}, {0.32f, 0.22f, 0.14f});
  Shape(s, &bedB, "Cradle", PrimitiveType::Box, {6.f, 0.35f, 2.f}, {0.6f, 0.5f, 1.f},
        {0.5f, 0.45f, 0.4f});
  BuildLocker(h, bedB, 2, {7.5f, 0.f, 4.f}, -90.f, {0.3f, 0.32f, 0.3f});

  // --- study: x 2..10, z 0..7; the box and the item panel with the cosmic plate. Its east
  // strip (x 8.6..10) is the back stair's well, open from the kitchen below; the stair
  // arrives on a landing in the north-east corner. ---
  RoomPlan studyPlan{"Study", {2.f, kUp, 0.f}, {8.f, 7.f}};
  studyPlan.floor = {0.25f, 0.17f, 0.1f};
  studyPlan.walls = {0.28f, 0.32f, 0.24f};
  studyPlan.wallMaterial = SurfaceMaterial::Wallpaper;
  studyPlan.skipWest = true;
  studyPlan.floorSlab = false;
  studyPlan.east = {{3.5f, 1.4f, 1.f, 2.1f}};
  Object& study = Room(h, studyPlan);
  Solid(s, &study, "StudyFloor", {3.3f, -0.1f, 3.5f}, {6.6f, 0.2f, 7.f}, studyPlan.floor).tag =
      "other";
  Solid(s, &study, "BackStairLanding", {7.3f, -0.1f, 6.3f}, {1.4f, 0.2f, 1.4f}, studyPlan.floor)
      .tag = "other";
  Wall(s, &study, "BackStairWell", {6.6f, 0.f, 0.f}, {6.6f, 0.f, 5.6f}, kStorey,
       studyPlan.walls * 0.9f);
  Solid(s, &study, "Desk", {5.2f, 0.38f, 4.6f}, {1.8f, 0.76f, 0.9f}, {0.3f, 0.19f, 0.1f});
  Solid(s, &study, "StudyShelves", {4.f, 1.f, 6.75f}, {2.4f, 2.f, 0.4f}, {0.26f, 0.17f, 0.1f});
  Lamp(s, &study, "DeskLamp", {5.7f, 1.f, 4.8f}, {0.9f, 1.f, 0.7f}, 5.f, 0.7f);
  BuildChest(h, study, "StudyDrawers", {6.2f, 0.f, 2.f}, -90.f, {7, 8}, {0.3f, 0.2f, 0.12f});
  {
    // The box on the floor; its lid lifts ("Box").
    // The body's walls leave the inside open for what lies in the box.
    const Vec3 wood{0.4f, 0.25f, 0.12f};
    const Vec3 at{4.5f, 0.f, 2.5f};
    // (The bottom and the ends sit between the sides, so no two faces share a plane.)
    Solid(s, &study, "StartBoxBody", at + Vec3(0.f, 0.03f, 0.f), {0.72f, 0.06f, 0.52f}, wood);
    for (float x : {-0.38f, 0.38f})
      Solid(s, &study, "StartBoxBody", at + Vec3(x, 0.25f, 0.f), {0.04f, 0.5f, 0.6f}, wood);
    for (float z : {-0.28f, 0.28f})
      Solid(s, &study, "StartBoxBody", at + Vec3(0.f, 0.25f, z), {0.72f, 0.5f, 0.04f}, wood);
    // A tray high in the box holds what lies in it, so a player standing beside the box
    // sees it over the rim.
    Solid(s, &study, "StartBoxTray", at + Vec3(0.f, 0.29f, 0.f), {0.72f, 0.04f, 0.52f},
          wood * 0.8f);
    Object& lid = s.Create("StartBox", &study);
    lid.tag = "startbox";
    const Vec3 hinge{4.5f, 0.52f, 2.2f};
    lid.transform.localPosition = hinge;
    lid.AddComponent<BoxCollider>(Vec3(0.84f, 0.06f, 0.64f), Vec3(0.f, 0.f, 0.3f));
    PoseAnimator(lid, "StartBox", {hinge, Vec3(0.f)},
                 {{"Box", 0.8f, {hinge, Vec3(0.f)}, {hinge, {-100.f, 0.f, 0.f}}}});
    Shape(s, &lid, "StartBoxLid", PrimitiveType::Box, {0.f, 0.f, 0.3f}, {0.84f, 0.06f, 0.64f},
          {0.5f, 0.32f, 0.15f}, Vec3(0.f), 0.1f);
  }
  {
    // The item panel on the wall: a plate over a niche, knocked off by a shot.
    Shape(s, &study, "ItemPanelNiche", PrimitiveType::Box, {0.11f, 1.4f, 5.5f}, {0.02f, 0.8f, 0.9f},
          {0.08f, 0.08f, 0.08f});
    Object& panel = s.Create("ItemPanel", &study);
    panel.tag = "itempanel";
    panel.transform.localPosition = {0.55f, 1.4f, 5.5f};
    panel.AddComponent<BoxCollider>(Vec3(0.06f, 0.7f, 0.8f));
    Rigidbody& rb = panel.AddComponent<Rigidbody>();
    rb.isKinematic = true;
    Shape(s, &panel, "ItemPanelPlate", PrimitiveType::Box, Vec3(0.f), {0.06f, 0.7f, 0.8f},
          {0.35f, 0.3f, 0.4f}, Vec3(0.f), 0.2f);
    Shape(s, &panel, "ItemPanelSigil", PrimitiveType::Sphere, {0.04f, 0.f, 0.f},
          {0.02f, 0.3f, 0.3f}, {0.5f, 0.2f, 0.8f}, Vec3(0.f), 0.8f);
  }

  // --- storage room: x 2..10, z -7..0 ---
  RoomPlan storePlan{"StorageRoom", {2.f, kUp, -7.f}, {8.f, 7.f}};
  storePlan.floor = {0.3f, 0.27f, 0.22f};
  storePlan.walls = {0.36f, 0.36f, 0.34f};
  storePlan.skipWest = storePlan.skipNorth = true;
  Object& store = Room(h, storePlan);
  Solid(s, &store, "OldCrates", {6.5f, 0.4f, 1.f}, {1.2f, 0.8f, 1.f}, {0.4f, 0.3f, 0.18f});
  Solid(s, &store, "BrokenChair", {3.f, 0.3f, 2.f}, {0.5f, 0.6f, 0.5f}, {0.3f, 0.2f, 0.1f}, 30.f);
  BuildLocker(h, store, 3, {7.5f, 0.f, 4.5f}, -90.f, {0.4f, 0.3f, 0.25f});
  Shape(s, &store, "Mannequin", PrimitiveType::Capsule, {5.f, 0.9f, 5.5f}, {0.5f, 0.9f, 0.5f},
        {0.6f, 0.55f, 0.5f});

  // The roof over the whole house.
  Solid(s, nullptr, "Roof", {0.f, kUp + kStorey + 0.2f, 0.f}, {20.4f, 0.3f, 14.4f},
        {0.2f, 0.15f, 0.13f});
}

}  // namespace lh::game
