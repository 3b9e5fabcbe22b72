/*
 * Builds a small test room in code: render settings first, then props, lights, smoke, camera and a
 * canvas whose controls act on the live scene. Both public builders go through BuildRoom; the
 * cluttered one then adds a grid of small primitives along three walls. The controls' listeners
 * run long after building, so they hold Refs to the components they change or write to the global
 * RenderSettings.
 */
#include "game/scenes/DemoRoom.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/UiBuilder.hpp"

namespace lh::game {

namespace {

// Creates a root object from position, full scale and Euler angles in degrees, and returns its
// renderer for callers that want to adjust the material.
MeshRenderer& Prop(Scene& s, const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Vec3 color,
                   Vec3 euler = Vec3(0.f)) {
  Object& o = s.Create(name);
  o.transform.localPosition = pos;
  o.transform.localScale = scale;
  o.transform.localRotation = Euler(euler);
  return o.AddComponent<MeshRenderer>(type, color);
}

void BuildRoom(Scene& s) {
  // RenderSettings is global and outlives a scene, so it is reset before this room's values go in;
  // otherwise settings from an earlier scene would remain.
  RenderSettings::Reset();
  RenderSettings::ambientLight = Vec3(0.16f, 0.16f, 0.2f);
  RenderSettings::fogColor = Vec3(0.12f, 0.12f, 0.16f);
  RenderSettings::fogDensity = 0.06f;

  // 8 x 8 m room with 3 m walls and no ceiling, so the night sky shows above.
  const Vec3 wall(0.55f, 0.5f, 0.45f);
  // The floor is 0.2 m thick and centred at -0.1, which puts its top at y = 0. The walls are
  // centred at 4.1 with the same thickness, so their inner faces stand at 4.0. The -z side has no
  // wall, and the camera looks in from there.
  Prop(s, "Floor", PrimitiveType::Box, {0, -0.1f, 0}, {8, 0.2f, 8}, {0.35f, 0.27f, 0.2f});
  Prop(s, "WallBack", PrimitiveType::Box, {0, 1.5f, 4.1f}, {8.4f, 3, 0.2f}, wall);
  Prop(s, "WallLeft", PrimitiveType::Box, {-4.1f, 1.5f, 0}, {0.2f, 3, 8.4f}, wall);
  Prop(s, "WallRight", PrimitiveType::Box, {4.1f, 1.5f, 0}, {0.2f, 3, 8.4f}, wall);
  // One centimetre below the floor's underside at -0.2, so the two surfaces do not flicker against
  // each other.
  Prop(s, "Lawn", PrimitiveType::Plane, {0, -0.21f, 0}, {6, 1, 6}, {0.12f, 0.2f, 0.1f});

  Prop(s, "Table", PrimitiveType::Box, {0, 0.75f, 1.5f}, {1.6f, 0.08f, 0.9f}, {0.45f, 0.3f, 0.18f});
  // Cylinders are two units tall before scaling, so a y scale of 0.37 gives a leg from 0 to 0.74
  // m. That ends inside the table top, whose underside is at 0.71, and leaves no gap.
  for (float x : {-0.7f, 0.7f})
    for (float z : {1.15f, 1.85f})
      Prop(s, "TableLeg", PrimitiveType::Cylinder, {x, 0.37f, z}, {0.07f, 0.37f, 0.07f},
           {0.3f, 0.2f, 0.12f});
  Prop(s, "RedBox", PrimitiveType::Box, {-2.2f, 0.4f, 2.2f}, {0.8f, 0.8f, 0.8f},
       {0.75f, 0.12f, 0.1f}, {0, 25, 0});
  Prop(s, "BlueBox", PrimitiveType::Box, {-2.3f, 1.1f, 2.3f}, {0.55f, 0.55f, 0.55f},
       {0.15f, 0.3f, 0.8f}, {0, -10, 0});
  Prop(s, "GreenBarrel", PrimitiveType::Cylinder, {2.4f, 0.6f, 2.0f}, {0.7f, 0.6f, 0.7f},
       {0.2f, 0.6f, 0.25f});
  // The table top ends at 0.75 + 0.04 = 0.79 m and the ball's radius is 0.25, so a centre at 1.04
  // rests it on the table.
  Prop(s, "YellowBall", PrimitiveType::Sphere, {0.3f, 1.04f, 1.5f}, Vec3(0.5f),
       {0.9f, 0.8f, 0.15f});
  Prop(s, "WhiteBall", PrimitiveType::Sphere, {1.6f, 0.35f, 0.2f}, Vec3(0.7f),
       {0.85f, 0.85f, 0.85f});
  Prop(s, "Dummy", PrimitiveType::Capsule, {-1.2f, 0.9f, 3.0f}, {0.6f, 0.9f, 0.6f},
       {0.55f, 0.4f, 0.6f});
  Prop(s, "Pillar", PrimitiveType::Cylinder, {3.2f, 1.5f, 3.2f}, {0.4f, 1.5f, 0.4f},
       {0.6f, 0.6f, 0.62f});

  // Warm lamp over the table, with a glowing bulb.
  Object& lamp = s.Create("Lamp");
  // Built without Prop because the same object must also carry the Light, and Prop hands back just
  // the renderer.
  lamp.transform.localPosition = {0, 2.6f, 1.5f};
  auto& bulb = lamp.AddComponent<MeshRenderer>(PrimitiveType::Sphere, Vec3(1.f, 0.85f, 0.55f));
  lamp.transform.localScale = Vec3(0.18f);
  bulb.emission = 1.f;
  auto& lampLight = lamp.AddComponent<Light>(LightType::Point);
  lampLight.color = {1.f, 0.8f, 0.55f};
  lampLight.range = 9.f;
  lampLight.intensity = 1.4f;

  Object& moon = s.Create("Moonlight");
  // A directional light depends on rotation alone, so no position is set.
  moon.transform.localRotation = Euler(40, -30, 0);
  auto& moonLight = moon.AddComponent<Light>(LightType::Directional);
  moonLight.color = {0.55f, 0.6f, 0.85f};
  moonLight.intensity = 0.35f;

  // Smoke from a pot in the corner.
  Prop(s, "Pot", PrimitiveType::Cylinder, {-2.3f, 0.2f, 0.4f}, {0.5f, 0.2f, 0.5f},
       {0.25f, 0.25f, 0.27f});
  Object& smoke = s.Create("Smoke");
  smoke.transform.localPosition = {-2.3f, 0.8f, 0.4f};
  auto& ps = smoke.AddComponent<ParticleSystem>();
  ps.loop = true;
  ps.playOnAwake = true;
  ps.emissionRate = 8.f;
  ps.spawnRadius = 0.1f;  // starts clear of the pot, so no disc cuts through it

  // Player eye: camera with a flashlight.
  Object& eye = s.Create("PlayerCam");
  eye.tag = "MainCamera";
  eye.transform.localPosition = {0.4f, 1.7f, -3.2f};
  eye.transform.localRotation = Euler(14, -4, 0);
  eye.AddComponent<Camera>().fieldOfView = 65.f;
  Light::AddFlashlight(eye);

  // UI: a label, a button that puffs smoke, a fog toggle, a lamp brightness slider.
  Canvas& canvas = ui::MakeCanvas(s, "Canvas");
  ui::MakeImage(canvas.object(), "Panel", ui::Place::At({0, 1}, {40, -40}, {520, 420}),
                ui::kPanelColor, ImageShape::Rounded);
  ui::MakeText(canvas.object(), "Title", ui::Place::At({0, 1}, {70, -60}, {460, 70}), "Demo room",
               56.f, ui::kTextColor, TextAlign::MiddleLeft);
  Button& puff = ui::MakeButton(canvas.object(), "SmokeButton",
                                ui::Place::At({0, 1}, {70, -150}, {300, 80}), "Puff smoke");
  // The listener outlives this function, so it carries its own Ref instead of capturing locals.
  // Stop comes before Play so that a press restarts the system even while it is looping.
  puff.onClick.AddListener([ref = Ref<ParticleSystem>(&ps)] {
    ref->Stop();
    ref->Play();
  });
  // The toggle starts from the current global value, so the switch and the fog agree from the
  // first frame.
  Toggle& fog =
      ui::MakeToggle(canvas.object(), "FogToggle", ui::Place::At({0, 1}, {70, -250}, {400, 70}),
                     "Fog", RenderSettings::fog);
  fog.onValueChanged.AddListener([](bool on) { RenderSettings::fog = on; });
  // The slider likewise starts at the lamp's 1.4, within its range of 0 to 3.
  Slider& bright =
      ui::MakeSlider(canvas.object(), "LampSlider", ui::Place::At({0, 1}, {70, -350}, {420, 40}),
                     0.f, 3.f, lampLight.intensity);
  bright.onValueChanged.AddListener(
      [ref = Ref<Light>(&lampLight)](float v) { ref->intensity = v; });
  ui::MakeImage(canvas.object(), "Crosshair", ui::Place::Centre({0, 0}, {36, 36}),
                Vec4(1, 1, 1, 0.8f))
      .sprite = "cross";
}

}  // namespace

void BuildDemoRoom(Scene& scene) { BuildRoom(scene); }

// With props at zero or below the loop does not run and the plain room is left.
void BuildClutteredDemoRoom(Scene& scene, int props) {
  BuildRoom(scene);
  // Rows of small shelves along the walls, each holding a mix of primitives.
  const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                 PrimitiveType::Capsule};
  // Props are dealt to the three walls in turn, 24 to a row and 8 rows high. For i = 100, side is
  // 1 (left) and slot is 33, so along = -3.6 + 0.3 * 9 = -0.9 and height = 0.25 + 0.35 = 0.6. The
  // walls are full after 3 * 192 = 576 props; from i = 576 on, positions repeat and props overlap.
  for (int i = 0; i < props; ++i) {
    const int side = i % 3;  // back, left, right wall
    const int slot = i / 3;
    const float along = -3.6f + 0.3f * float(slot % 24);
    const float height = 0.25f + 0.35f * float((slot / 24) % 8);
    Vec3 pos =
        side == 0 ? Vec3(along, height, 3.7f) : Vec3(side == 1 ? -3.7f : 3.7f, height, along);
    const float hue = float(i % 7) / 7.f;
    // Red rises and green falls over a cycle of seven, while blue follows i % 3 and is therefore
    // constant along one wall: 0.3, 0.5 or 0.7.
    const Vec3 color(0.3f + 0.6f * hue, 0.8f - 0.5f * hue, 0.3f + 0.4f * float(i % 3) / 2.f);
    Prop(scene, "Clutter", kinds[i % 4], pos, Vec3(0.18f), color, {0, float(i * 37 % 360), 0});
  }
}

}  // namespace lh::game
