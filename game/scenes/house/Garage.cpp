// Garage, through the four planks at the end of the corridor: the car held up on its
// platform by the rope, the padlocked blocker in front of it, the battery socket and the
// wall lever, the garage door, and past it the drive out to the end zone beyond the fence.
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/HideBuilder.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

using namespace kit;

void BuildGarage(HouseBuild& h) {
  Scene& s = h.scene;
  RoomPlan plan{"Garage", {10.f, 0.f, -7.f}, {8.f, 7.f}};
  plan.floor = col::Concrete;
  plan.walls = {0.33f, 0.32f, 0.3f};
  plan.floorMaterial = plan.wallMaterial = SurfaceMaterial::Concrete;
  plan.acoustics = RoomAcoustics::Garage;
  plan.height = 3.f;          // up to the storage room's floor over the corridor beside it
  plan.west = {{6.f, 1.2f}};  // the nailed-up corridor end
  plan.east = {{3.f, 4.f, 0.f, 2.8f}};  // the garage door
  Object& garage = Room(h, plan);
  Lamp(s, &garage, "GarageTube", {4.f, 2.85f, 3.f}, {0.75f, 0.85f, 1.f}, 7.f, 0.55f);
  Solid(s, &garage, "Workbench", {2.f, 0.45f, 0.4f}, {2.2f, 0.9f, 0.7f}, {0.35f, 0.25f, 0.15f});
  Solid(s, &garage, "OilDrum", {0.6f, 0.45f, 1.6f}, {0.6f, 0.9f, 0.6f}, col::Rust);
  Solid(s, &garage, "Toolboard", {0.12f, 1.6f, 3.f}, {0.05f, 1.f, 2.f}, {0.3f, 0.3f, 0.25f});

  // --- the four planks across the corridor's end; Obs keeps the chasers out behind them ---
  {
    Object& obs = s.Create("Obs");
    obs.transform.localPosition = {10.4f, 0.f, -1.f};
    NavMeshObstacle& o = obs.AddComponent<NavMeshObstacle>();
    o.center = {0.f, 1.f, 0.f};
    o.size = {0.8f, 2.f, 1.6f};
    o.agentsOnly = true;  // the player's routes pass once the planks are down
    const char* tags[] = {"plank", "plank2", "plank3", "plank4"};
    for (int i = 0; i < 4; ++i) {
      Object& plank = Shape(s, &obs, "Plank" + std::to_string(i + 1), PrimitiveType::Box,
                            {-0.5f, 0.35f + 0.45f * float(i), 0.f}, {0.08f, 0.2f, 1.5f},
                            {0.5f, 0.37f, 0.22f}, {i % 2 ? 6.f : -5.f, 0.f, 0.f}, 0.08f);
      plank.tag = tags[i];
      plank.AddComponent<BoxCollider>();
      plank.AddComponent<Rigidbody>().isKinematic = true;
    }
  }

  // --- the car on its platform, held up by the rope ---
  {
    Object& platform = s.Create("Platform", &garage);
    const Vec3 up{4.f, 1.2f, 3.f};
    platform.transform.localPosition = up;
    PoseAnimator(platform, "Platform", {up, Vec3(0.f)},
                 {{"Platform", 2.f, {up, Vec3(0.f)}, {{4.f, 0.05f, 3.f}, Vec3(0.f)}}});
    Solid(s, &platform, "PlatformDeck", {0.f, -0.05f, 0.f}, {3.4f, 0.1f, 2.4f}, col::Metal * 0.6f);
    for (float x : {-1.6f, 1.6f})
      Shape(s, &garage, "PlatformPost", PrimitiveType::Box, {4.f + x, 1.5f, 1.7f},
            {0.15f, 3.f, 0.15f}, col::Rust);
    // The car itself: "PlatFormer" settles it as the platform comes down.
    Object& car = s.Create("Carel", &platform);
    car.transform.localPosition = {0.f, 0.f, 0.f};
    PoseAnimator(car, "Car", {Vec3(0.f), Vec3(0.f)},
                 {{"PlatFormer", 2.f, {Vec3(0.f), Vec3(0.f)}, {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}}}});
    Object& body =
        Made(Solid(s, &car, "Car", {0.f, 0.5f, 0.f}, {3.f, 0.7f, 1.6f}, {0.35f, 0.06f, 0.05f}),
             SurfaceMaterial::Metal);
    body.tag = "car";
    body.AddComponent<Rigidbody>().isKinematic = true;
    Shape(s, &car, "CarCabin", PrimitiveType::Box, {-0.2f, 1.05f, 0.f}, {1.7f, 0.5f, 1.5f},
          {0.12f, 0.14f, 0.18f}, Vec3(0.f), 0.05f);
    for (float x : {-1.05f, 1.05f})
      for (float z : {-0.8f, 0.8f})
        Shape(s, &car, "Wheel", PrimitiveType::Cylinder, {x, 0.22f, z}, {0.45f, 0.1f, 0.45f},
              {0.05f, 0.05f, 0.05f}, {90.f, 0.f, 0.f});
    for (float z : {-0.55f, 0.55f})
      Shape(s, &car, "Headlamp", PrimitiveType::Sphere, {1.5f, 0.55f, z}, Vec3(0.15f),
            {0.9f, 0.9f, 0.7f}, Vec3(0.f), 0.4f);
    // The hiding place in the car and where its view sits.
    BuildHidingPlace(
        h, car, car, garage.name,
        {3, "CarHide", {0.f, 0.8f, 0.f}, {3.6f, 1.6f, 2.4f}, "CarSeat", {-0.2f, 1.1f, 0.3f}});
    // The rope from the ceiling to the platform (tag "torus": the rope prompt).
    Object& rope = s.Create("Rope", &garage);
    rope.tag = "torus";
    rope.transform.localPosition = {4.f, 2.6f, 3.f};
    rope.AddComponent<BoxCollider>(Vec3(0.3f, 1.2f, 0.3f));
    Shape(s, &rope, "RopeStrand", PrimitiveType::Cylinder, Vec3(0.f), {0.06f, 0.6f, 0.06f},
          {0.6f, 0.5f, 0.3f}, Vec3(0.f), 0.2f);
    Shape(s, &garage, "Dust", PrimitiveType::Sphere, {4.f, 0.4f, 3.f}, {3.f, 0.6f, 2.f},
          {0.5f, 0.48f, 0.45f})
        .SetActive(false);
  }

  // --- the padlocked blocker in front of the car; Navv keeps the chasers out of the bay ---
  {
    // It leans 20 degrees back over the car's bay on its inner foot, held there by the
    // padlock on its outer face: past the tipping point (a 0.3 m slab tips beyond 14
    // degrees), so once the padlock lets it go it falls over into the bay. Leaning away from
    // the garage door it leaves the player's side clear to reach the padlock.
    Object& blocker = Solid(s, &garage, "Blocker", {6.786f, 0.615f, 3.f}, {0.3f, 1.2f, 2.8f},
                            {0.4f, 0.3f, 0.15f});
    blocker.transform.localRotation = Euler(0.f, 0.f, 20.f);
    blocker.AddComponent<Rigidbody>().isKinematic = true;
    blocker.AddComponent<NavMeshObstacle>().setEnabled(false);  // falls away: not a wall
    // Navv covers the car's bay behind the blocker.
    Object& bay = Point(s, &garage, "Navv", {6.3f, 0.f, 3.f});
    NavMeshObstacle& navv = bay.AddComponent<NavMeshObstacle>();
    navv.center = {0.f, 0.6f, 0.f};
    navv.size = {1.4f, 1.2f, 3.4f};
    navv.agentsOnly = true;
    Object& lock = Shape(s, &garage, "Padlock", PrimitiveType::Box, {6.907f, 0.871f, 3.f},
                         {0.1f, 0.16f, 0.12f}, {0.75f, 0.65f, 0.25f}, {0.f, 0.f, 20.f}, 0.6f);
    lock.tag = "lock";
    lock.AddComponent<BoxCollider>();
    lock.AddComponent<Rigidbody>().isKinematic = true;
    lock.AddComponent<NavMeshObstacle>().setEnabled(false);  // falls away: not a wall
  }

  // --- the battery socket and the wall lever on the north wall ---
  {
    Object& socket = Solid(s, &garage, "BatteryTrigger", {1.4f, 1.2f, 6.85f}, {0.4f, 0.4f, 0.15f},
                           {0.25f, 0.25f, 0.3f});
    socket.tag = "placebattery";
    socket.GetComponent<MeshRenderer>()->emission = 0.3f;
    Object& placed =
        Shape(s, &garage, "PlacedBattery", PrimitiveType::Cylinder, {1.4f, 1.25f, 6.7f},
              {0.14f, 0.16f, 0.14f}, {0.8f, 0.6f, 0.1f}, Vec3(0.f), 0.3f);
    placed.SetActive(false);
    Object& lever = s.Create("GarageLever", &garage);
    lever.tag = "LeverUP";
    const Vec3 pivot{2.6f, 1.2f, 6.85f};
    lever.transform.localPosition = pivot;
    lever.AddComponent<BoxCollider>(Vec3(0.15f, 0.5f, 0.2f), Vec3(0.f, 0.2f, 0.f));
    PoseAnimator(lever, "GarageLever", {pivot, Vec3(0.f)},
                 {{"LeverUp2", 1.f, {pivot, {-40.f, 0.f, 0.f}}, {pivot, {40.f, 0.f, 0.f}}}});
    Shape(s, &lever, "GarageLeverHandle", PrimitiveType::Cylinder, {0.f, 0.25f, 0.f},
          {0.06f, 0.25f, 0.06f}, {0.7f, 0.15f, 0.1f}, Vec3(0.f), 0.4f);
  }

  // --- the garage door: "OpenGarageDoor" only jolts it, "Garagedoor" lifts it ---
  {
    Object& door = s.Create("GarageDoor", &garage);
    const Vec3 shut{8.f, 0.f, 3.f};
    door.transform.localPosition = shut;
    PoseAnimator(
        door, "GarageDoor", {shut, Vec3(0.f)},
        {{"OpenGarageDoor", 0.6f, {shut + Vec3(0.f, 0.08f, 0.f), Vec3(0.f)}, {shut, Vec3(0.f)}}});
    Object& panel = Solid(s, &door, "GarageDooooor", {0.f, 1.4f, 0.f}, {0.12f, 2.8f, 4.f},
                          {0.42f, 0.42f, 0.4f});
    const Vec3 down{0.f, 1.4f, 0.f};
    PoseAnimator(panel, "GarageDoorLift", {down, Vec3(0.f)},
                 {{"Garagedoor", 3.f, {down, Vec3(0.f)}, {{0.f, 3.9f, 0.f}, Vec3(0.f)}}});
    for (int i = 0; i < 5; ++i)
      Shape(s, &panel, "GarageDoorRib", PrimitiveType::Box, {-0.07f, -0.4f + 0.2f * float(i), 0.f},
            {0.02f, 0.02f, 1.f}, {0.3f, 0.3f, 0.28f});
  }
  Point(s, &garage, "GarageSound", {2.6f, 1.2f, 6.6f})
      .AddComponent<AudioSource>(Synth::Get(SynthSound::DoorCreak))
      .playOnAwake = false;
  Point(s, &garage, "PlaceSound", {1.4f, 1.2f, 6.6f})
      .AddComponent<AudioSource>(Synth::Get(SynthSound::Thud))
      .playOnAwake = false;
  Point(s, nullptr, "BreakS", {9.6f, 1.f, -1.f})
      .AddComponent<AudioSource>(Synth::Get(SynthSound::Thud))
      .playOnAwake = false;

  // --- the drive out: the gate in the fence and the end zone beyond it ---
  Zone(s, nullptr, "EndZone", "Untagged", {23.f, 1.f, -4.f}, {4.f, 2.f, 6.f});
  Point(s, nullptr, "EndingCamPoint", {26.f, 2.f, 2.f}, -120.f);
}

}  // namespace lh::game
