// The yard round the house: lawn, the fence the player cannot cross (map limits along it),
// the porch at the back door, a shed, trees, the moon; inside/outside triggers at the ways
// out and the ambience threshold.
#include "engine/audio/AcousticZone.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/HouseParts.hpp"
#include "game/scenes/house/ZoneBuilder.hpp"

namespace lh::game {

using namespace kit;

void BuildYard(HouseBuild& h) {
  Scene& s = h.scene;
  Object& yard = s.Create("Yard");
  // Lawn round the house footprint (x -10..10, z -7..7) and the garage (x 10..18, z -7..0).
  auto lawn = [&](Vec3 c, Vec3 size) {
    Solid(s, &yard, "Lawn", c, size, col::Grass).tag = "ground";
  };
  lawn({0.f, -0.1f, 11.f}, {40.f, 0.2f, 8.f});    // north
  lawn({0.f, -0.1f, -11.f}, {40.f, 0.2f, 8.f});   // south
  lawn({-15.f, -0.1f, 0.f}, {10.f, 0.2f, 14.f});  // west
  lawn({14.f, -0.1f, 3.5f}, {8.f, 0.2f, 7.f});    // north-east, beside the garage
  lawn({19.f, -0.1f, 0.f}, {2.f, 0.2f, 14.f});    // the drive in front of the garage door
  Solid(s, &yard, "Drive", {23.f, -0.1f, -4.f}, {4.f, 0.2f, 6.f}, {0.22f, 0.21f, 0.2f});
  // The lawn's footstep surface, and the open air heard on it.
  auto lawnZone = [&](Vec3 c, Vec3 size) {
    Zone(s, &yard, "LawnSurface", "ground", c, size)
        .AddComponent<AcousticZone>(RoomAcoustics::OpenAir);
  };
  lawnZone({0.f, 1.f, 11.f}, {39.f, 2.f, 7.6f});
  lawnZone({0.f, 1.f, -11.f}, {39.f, 2.f, 7.6f});
  lawnZone({-15.f, 1.f, 0.f}, {9.6f, 2.f, 14.f});
  lawnZone({15.f, 1.f, 3.5f}, {9.6f, 2.f, 6.6f});

  // The fence, with the gate the car drives out through; the player cannot climb it.
  const Vec3 fence{0.22f, 0.18f, 0.13f};
  Solid(s, &yard, "Fence", {0.f, 0.9f, 15.f}, {40.f, 1.8f, 0.1f}, fence);
  Solid(s, &yard, "Fence", {0.f, 0.9f, -15.f}, {40.f, 1.8f, 0.1f}, fence);
  Solid(s, &yard, "Fence", {-20.f, 0.9f, 0.f}, {0.1f, 1.8f, 30.f}, fence);
  Solid(s, &yard, "Fence", {20.f, 0.9f, 6.5f}, {0.1f, 1.8f, 17.f}, fence);  // to the gate
  Solid(s, &yard, "Fence", {20.f, 0.9f, -11.f}, {0.1f, 1.8f, 8.f}, fence);
  Solid(s, &yard, "DriveGate", {20.f, 0.9f, -4.f}, {0.1f, 1.8f, 4.f}, fence * 1.3f);
  for (float x = -20.f; x <= 20.01f; x += 2.f) {
    Shape(s, &yard, "FencePost", PrimitiveType::Box, {x, 1.f, 15.f}, {0.14f, 2.f, 0.14f},
          fence * 0.7f);
    Shape(s, &yard, "FencePost", PrimitiveType::Box, {x, 1.f, -15.f}, {0.14f, 2.f, 0.14f},
          fence * 0.7f);
  }
  // Map limits just inside the fence: the warning zones.
  const struct {
    Vec3 centre, size;
  } limits[] = {{{-10.f, 1.f, 14.2f}, {20.f, 2.f, 1.4f}},  {{10.f, 1.f, 14.2f}, {20.f, 2.f, 1.4f}},
                {{-10.f, 1.f, -14.2f}, {20.f, 2.f, 1.4f}}, {{10.f, 1.f, -14.2f}, {20.f, 2.f, 1.4f}},
                {{-19.2f, 1.f, 7.f}, {1.4f, 2.f, 14.f}},   {{-19.2f, 1.f, -7.f}, {1.4f, 2.f, 14.f}},
                {{19.2f, 1.f, 8.f}, {1.4f, 2.f, 12.f}},    {{19.2f, 1.f, -9.f}, {1.4f, 2.f, 10.f}}};
  for (int i = 0; i < 8; ++i) BuildMapLimit(h, yard, i + 1, limits[i].centre, limits[i].size);

  // Porch at the back door and a shed.
  Solid(s, &yard, "Porch", {6.f, 0.05f, 8.2f}, {3.f, 0.1f, 2.2f}, col::Boards * 0.8f).tag = "other";
  for (float x : {4.6f, 7.4f})
    Solid(s, &yard, "PorchPost", {x, 1.4f, 9.2f}, {0.12f, 2.8f, 0.12f}, col::Trim);
  Shape(s, &yard, "PorchRoof", PrimitiveType::Box, {6.f, 2.85f, 8.2f}, {3.2f, 0.1f, 2.4f},
        col::Trim);
  Lamp(s, &yard, "PorchLamp", {6.f, 2.5f, 7.25f}, {1.f, 0.85f, 0.55f}, 7.f, 0.8f);
  Solid(s, &yard, "Shed", {-14.f, 1.2f, 10.f}, {4.f, 2.4f, 3.f}, {0.25f, 0.2f, 0.15f});
  Shape(s, &yard, "ShedRoof", PrimitiveType::Box, {-14.f, 2.5f, 10.f}, {4.4f, 0.15f, 3.4f},
        {0.15f, 0.12f, 0.1f}, {0.f, 0.f, 6.f});
  Solid(s, &yard, "Woodpile", {-11.f, 0.4f, 10.f}, {1.2f, 0.8f, 2.f}, {0.3f, 0.2f, 0.12f});
  Solid(s, &yard, "Well", {10.f, 0.45f, 11.f}, {1.4f, 0.9f, 1.4f}, col::Concrete * 0.8f);
  const Vec3 trees[] = {{-16.f, 0.f, 5.f},   {-6.f, 0.f, 12.f}, {14.f, 0.f, 12.f},
                        {-15.f, 0.f, -10.f}, {5.f, 0.f, -12.f}, {15.f, 0.f, -11.f}};
  for (const Vec3& t : trees) {
    Made(
        Solid(s, &yard, "Trunk", t + Vec3(0.f, 1.6f, 0.f), {0.4f, 3.2f, 0.4f}, {0.2f, 0.14f, 0.1f}),
        SurfaceMaterial::Bark);
    Shape(s, &yard, "Leaves", PrimitiveType::Sphere, t + Vec3(0.f, 3.8f, 0.f), {2.6f, 2.2f, 2.6f},
          {0.07f, 0.14f, 0.07f});
  }
  Point(s, &yard, "QuillethRespawn", {-16.f, 0.f, -6.f});
  // Where every patrol ends up waiting: on the lawn beside the garage, where the back garden
  // meets the drive. A chaser there watches that corner of the yard; every room, every gate
  // and every spot where a preset leaves an item lies out of its sight (a chaser parked in a
  // room watched the item on its table).
  Point(s, &yard, "nav7", {14.f, 0.f, 3.f});

  Object& moon = s.Create("Moonlight");
  moon.transform.localRotation = Euler(35.f, -150.f, 0.f);
  Light& moonLight = moon.AddComponent<Light>(LightType::Directional);
  moonLight.color = {0.5f, 0.58f, 0.85f};
  moonLight.intensity = 0.28f;

  // Inside / outside at each way out: the back door and the garage door.
  Zone(s, &yard, "InsideTriggerBack", "insidetrigger", {6.f, 1.f, 6.2f}, {1.2f, 2.f, 0.8f});
  Zone(s, &yard, "OutsideTriggerBack", "outsidetrigger", {6.f, 1.f, 8.4f}, {1.6f, 2.f, 1.f});
  Zone(s, &yard, "InsideTriggerGarage", "insidetrigger", {17.f, 1.f, -4.f}, {0.8f, 2.f, 4.f});
  Zone(s, &yard, "OutsideTriggerGarage", "outsidetrigger", {19.f, 1.f, -4.f}, {1.2f, 2.f, 4.f});
  // The ambience threshold: inside the house's outline, and the yard round it.
  Zone(s, &yard, "AmbienceInside", "Untagged", {4.f, 1.f, 0.f}, {27.6f, 2.f, 13.6f});
  Zone(s, &yard, "AmbienceOutside", "Untagged", {0.f, 1.f, 11.f}, {40.f, 2.f, 7.f});
}

}  // namespace lh::game
