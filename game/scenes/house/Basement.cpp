// Basement, down the ramp behind door 4: the jail opened by placing the lever (the secret key
// inside), the first plate held by two screws (the battery behind it), and the extra-locks
// group (inactive as built): the second plate held by two screws and the chain.
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

using namespace kit;

namespace {

constexpr float kDown = -2.4f;  // basement floor level

// A screw in a plate: the tagged, animated head ("<state>" turns it out) and its model.
void Screw(HouseBuild& h, Object* parent, const std::string& name, const std::string& tag,
           const std::string& state, const std::string& model, Vec3 pos) {
  Scene& s = h.scene;
  Object& screw = s.Create(name, parent);
  screw.tag = tag;
  screw.transform.localPosition = pos;
  screw.AddComponent<BoxCollider>(Vec3(0.12f, 0.12f, 0.12f));
  PoseAnimator(screw, name, {pos, Vec3(0.f)},
               {{state, 0.8f, {pos, Vec3(0.f)}, {pos + Vec3(0.f, 0.f, 0.1f), {0.f, 0.f, 720.f}}}});
  Shape(s, &screw, model, PrimitiveType::Cylinder, Vec3(0.f), {0.09f, 0.02f, 0.09f},
        {0.85f, 0.8f, 0.55f}, {90.f, 0.f, 0.f}, 0.6f);
}

}  // namespace

void BuildBasement(HouseBuild& h) {
  Scene& s = h.scene;
  RoomPlan plan{"Basement", {2.f, kDown, -9.f}, {8.f, 16.f}};
  plan.floor = col::Concrete * 0.8f;
  plan.walls = {0.3f, 0.3f, 0.28f};
  plan.floorMaterial = SurfaceMaterial::Concrete;
  plan.wallMaterial = SurfaceMaterial::Brick;
  plan.acoustics = RoomAcoustics::Concrete;
  plan.height = 2.2f;
  plan.ceiling = false;
  Object& base = Room(h, plan);
  // A low wall beside the ramp's foot, so nobody walks under the ramp.
  Solid(s, &base, "RampWall", {6.3f, 1.1f, 4.5f}, {0.2f, 2.2f, 4.6f}, plan.walls);
  Lamp(s, &base, "BasementBulb", {4.f, 1.9f, 12.f}, {1.f, 0.55f, 0.3f}, 6.f, 0.6f);
  Lamp(s, &base, "BasementBulb2", {4.f, 1.9f, 2.f}, {0.8f, 0.5f, 0.3f}, 5.f, 0.45f);
  // Two cellars: the front one (the ramp's foot, the plates) and the back one (the jail, the
  // boiler), joined by an opening at each end of the wall between them; the boiler stands
  // across the view through the east opening, a wine rack at the far end of the one through
  // the west opening.
  Wall(s, &base, "CellarWall", {0.f, 0.f, 10.f}, {8.f, 0.f, 10.f}, plan.height, plan.walls * 0.9f,
       {{1.4f, 1.2f, 0.f, 2.2f}, {7.3f, 1.2f, 0.f, 2.2f}});
  Solid(s, &base, "Boiler", {7.3f, 1.f, 12.f}, {1.f, 2.f, 1.f}, col::Rust);
  Solid(s, &base, "WineRack", {7.1f, 0.9f, 0.35f}, {1.6f, 1.8f, 0.6f}, {0.3f, 0.22f, 0.15f});
  // Sounds of the basement locks.
  Point(s, &base, "Screwing", {1.f, 1.2f, 4.f})
      .AddComponent<AudioSource>(Synth::Get(SynthSound::Thud))
      .playOnAwake = false;
  Point(s, &base, "Cut", {1.f, 1.2f, 2.f})
      .AddComponent<AudioSource>(Synth::Get(SynthSound::DoorLockRattle))
      .playOnAwake = false;
  Solid(s, &base, "Shelving", {0.4f, 1.f, 8.9f}, {0.5f, 2.f, 1.98f}, {0.3f, 0.25f, 0.2f});
  Shape(s, &base, "Stain", PrimitiveType::Box, {4.f, 0.005f, 6.f}, {1.5f, 0.01f, 1.1f},
        {0.2f, 0.05f, 0.04f});

  // --- the jail in the north end: bars swing open on "JAIL" ---
  Wall(s, &base, "JailWall", {0.f, 0.f, 12.5f}, {3.f, 0.f, 12.5f}, 2.2f, col::Metal * 0.5f,
       {{1.5f, 1.1f}});
  Wall(s, &base, "JailWall", {3.f, 0.f, 12.5f}, {3.f, 0.f, 16.f}, 2.2f, col::Metal * 0.5f);
  {
    Object& jail = s.Create("Jail", &base);
    const Vec3 hinge{0.95f, 0.f, 12.5f};
    jail.transform.localPosition = hinge;
    jail.AddComponent<BoxCollider>(Vec3(1.1f, 2.1f, 0.08f), Vec3(0.55f, 1.05f, 0.f));
    // Carved wherever the bars rest: shut they close the doorway to paths, swung open they
    // let a path in (baked as a wall, the open jail stayed out of reach of every path).
    NavMeshObstacle& bars = jail.AddComponent<NavMeshObstacle>();
    bars.center = {0.55f, 1.05f, 0.f};
    bars.size = {1.1f, 2.1f, 0.08f};
    bars.carveOnlyStationary = true;
    PoseAnimator(jail, "Jail", {hinge, Vec3(0.f)},
                 {{"JailOpen", 1.5f, {hinge, Vec3(0.f)}, {hinge, {0.f, 100.f, 0.f}}, "JAIL"}});
    for (int i = 0; i < 6; ++i)
      Shape(s, &jail, "JailBar", PrimitiveType::Cylinder, {0.08f + 0.18f * float(i), 1.05f, 0.f},
            {0.04f, 1.05f, 0.04f}, col::Metal, Vec3(0.f), 0.15f);
    // Where the lever goes: a bracket beside the jail door.
    Object& place = s.Create("LeverPlace", &base);
    place.tag = "LeverPlace";
    place.transform.localPosition = {3.2f, 1.2f, 12.2f};
    place.AddComponent<BoxCollider>(Vec3(0.2f, 0.4f, 0.2f));
    Shape(s, &place, "LeverBracket", PrimitiveType::Box, Vec3(0.f), {0.12f, 0.35f, 0.12f},
          {0.4f, 0.4f, 0.45f}, Vec3(0.f), 0.4f);
    Object& lever = Shape(s, &base, "AnimatedLever", PrimitiveType::Cylinder, {3.2f, 1.45f, 12.2f},
                          {0.04f, 0.2f, 0.04f}, {0.6f, 0.6f, 0.65f}, {20.f, 0.f, 0.f}, 0.3f);
    lever.SetActive(false);
  }

  // --- the first plate on the west wall, two screws; the battery lies behind it ---
  {
    Object& holder = Point(s, &base, "PlateOne", {0.4f, 1.2f, 5.f}, 90.f);
    Object& panel = s.Create("Panel", &holder);
    panel.AddComponent<BoxCollider>(Vec3(1.f, 0.8f, 0.05f));
    panel.AddComponent<Rigidbody>().isKinematic = true;
    Shape(s, &panel, "PanelPlate", PrimitiveType::Box, Vec3(0.f), {1.f, 0.8f, 0.05f},
          {0.45f, 0.4f, 0.35f}, Vec3(0.f), 0.1f);
    Screw(h, &panel, "Screw1", "screw1", "Screw1", "Screws1", {-0.4f, 0.3f, 0.05f});
    Screw(h, &panel, "Screw2", "screw2", "Screw2", "Screws2", {0.4f, 0.3f, 0.05f});
    Shape(s, &base, "PlateOneNiche", PrimitiveType::Box, {0.11f, 1.2f, 5.f}, {0.02f, 0.9f, 1.1f},
          {0.08f, 0.08f, 0.08f});
  }

  // --- the extra locks (Extreme and Nightmare): the second plate, its screws, the chain ---
  Object& extra = s.Create("ExtremeLocks", &base);
  {
    Object& holder = Point(s, &extra, "PlateTwo", {0.4f, 1.2f, 2.f}, 90.f);
    Object& plate = s.Create("Plate", &holder);
    plate.AddComponent<BoxCollider>(Vec3(1.f, 0.8f, 0.05f));
    PoseAnimator(
        plate, "Plate", {Vec3(0.f), Vec3(0.f)},
        {{"fall", 0.6f, {Vec3(0.f), Vec3(0.f)}, {{0.f, -1.05f, 0.5f}, {-85.f, 0.f, 0.f}}}});
    Shape(s, &plate, "PlateTwoPlate", PrimitiveType::Box, Vec3(0.f), {1.f, 0.8f, 0.05f},
          {0.35f, 0.4f, 0.45f}, Vec3(0.f), 0.1f);
    Screw(h, &plate, "Screw11", "screw11", "Screw1Mine", "Screws1Mine", {-0.4f, 0.3f, 0.05f});
    Screw(h, &plate, "Screw22", "screw22", "Screw2Mine", "Screws2Mine", {0.4f, 0.3f, 0.05f});
    // The chain across the plate; its loose end is the rope rig shared with the car's rope.
    Object& chain = s.Create("RH1", &plate);
    chain.transform.localPosition = {0.f, -0.1f, 0.08f};
    PoseAnimator(chain, "ChainLeft", {{0.f, -0.1f, 0.08f}, Vec3(0.f)},
                 {{"R1H",
                   0.5f,
                   {{0.f, -0.1f, 0.08f}, Vec3(0.f)},
                   {{-0.3f, -0.4f, 0.1f}, {0.f, 0.f, 60.f}}}});
    for (int i = 0; i < 7; ++i)
      Shape(s, &chain, "ChainLink", PrimitiveType::Sphere, {-0.45f + 0.15f * float(i), 0.f, 0.f},
            {0.1f, 0.05f, 0.03f}, col::Metal, Vec3(0.f), 0.25f);
    Object& right = s.Create("RH2", &plate);
    right.transform.localPosition = {0.5f, -0.1f, 0.08f};
    PoseAnimator(right, "ChainRight", {{0.5f, -0.1f, 0.08f}, Vec3(0.f)},
                 {{"R2H",
                   0.5f,
                   {{0.5f, -0.1f, 0.08f}, Vec3(0.f)},
                   {{0.6f, -0.4f, 0.1f}, {0.f, 0.f, -60.f}}}});
    Object& trig = s.Create("Chain", &plate);
    trig.tag = "trig";
    trig.transform.localPosition = {0.f, -0.1f, 0.1f};
    trig.AddComponent<BoxCollider>(Vec3(1.f, 0.15f, 0.1f));
    Object& rig = Shape(s, &chain, "RopeRig", PrimitiveType::Box, {0.55f, 0.f, 0.f},
                        {0.12f, 0.08f, 0.05f}, col::Metal, Vec3(0.f), 0.25f);
    rig.AddComponent<BoxCollider>();
    rig.AddComponent<Rigidbody>().isKinematic = true;
    Shape(s, &extra, "PlateTwoNiche", PrimitiveType::Box, {0.11f, 1.2f, 2.f}, {0.02f, 0.9f, 1.1f},
          {0.08f, 0.08f, 0.08f});
  }
  extra.SetActive(false);
  Point(s, &base, "nav5", {4.5f, 0.f, 9.f});
}

}  // namespace lh::game
