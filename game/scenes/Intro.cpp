/*
 * Builds the intro film from primitives and keyframes: a night yard, a house, NOS, one moving
 * camera, two sounds and a small UI. Nothing is simulated here; the builders lay down tracks and
 * components that later play side by side. What ties them together is time: the camera shot, NOS's
 * rise and the scene change are all measured in seconds from the start, with kAttack and
 * kIntroLength as shared marks. Change one timing and the others must be checked against it.
 */
#include "game/scenes/Intro.hpp"

#include <memory>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/flow/FadeDuration.hpp"
#include "game/flow/FirstTimePLaying.hpp"
#include "game/flow/Intro.hpp"
#include "game/flow/Skip.hpp"
#include "game/flow/SkyboxManager.hpp"
#include "game/flow/WaitIntro.hpp"

namespace lh::game {

namespace {

// When the vampire strikes; the camera's fall is timed from it.
constexpr float kAttack = 34.2f;

// Positions, scales and angles are local, so with a parent they are relative to it and take on its
// scale. The object is returned so that it can serve as a parent or receive more components.
Object& Shape(Scene& s, const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Vec3 color,
              Vec3 euler = Vec3(0.f), Object* parent = nullptr, float emission = 0.f) {
  Object& o = s.Create(name, parent);
  o.transform.localPosition = pos;
  o.transform.localScale = scale;
  o.transform.localRotation = Euler(euler);
  MeshRenderer& m = o.AddComponent<MeshRenderer>(type, color);
  m.emission = emission;
  return o;
}

void Night() {
  // The settings are global, so whatever an earlier scene left is cleared before the night values
  // are written.
  RenderSettings::Reset();
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.05f, 0.06f, 0.09f};
  RenderSettings::fogDensity = 0.035f;
  RenderSettings::ambientLight = {0.07f, 0.07f, 0.1f};
  // A reference, not a copy: the calls below change the sky in use.
  Material& sky = RenderSettings::skybox;
  sky.SetFloat("_Exposure", 0.45f);
  sky.SetFloat("_Stars", 0.9f);
  sky.SetColor("_SkyTint", {0.02f, 0.03f, 0.08f, 1.f});
  sky.SetColor("_HorizonColor", {0.1f, 0.09f, 0.14f, 1.f});
  sky.SetColor("_GroundColor", {0.03f, 0.03f, 0.03f, 1.f});
}

void Yard(Scene& s) {
  Shape(s, "Lawn", PrimitiveType::Plane, {0, 0, 0}, {12, 1, 12}, {0.07f, 0.11f, 0.06f});
  Shape(s, "Path", PrimitiveType::Box, {0, 0.01f, -19}, {1.6f, 0.02f, 26}, {0.22f, 0.19f, 0.16f});
  // The fence along the lane, open where the path goes through.
  const Vec3 wood{0.2f, 0.16f, 0.12f};
  // Posts stand every 2 m from -18 to 18, and the test drops just the one at x = 0. Where x
  // divides by 4 the post leans 4 degrees one way, otherwise 3 degrees the other, so the fence
  // looks old.
  for (float x = -18.f; x <= 18.f; x += 2.f) {
    if (x > -1.5f && x < 1.5f) continue;
    Shape(s, "FencePost", PrimitiveType::Box, {x, 0.6f, -12}, {0.12f, 1.2f, 0.12f}, wood,
          {0, 0, (int(x) % 4 == 0) ? 4.f : -3.f});
  }
  // Each rail is 16.5 m long and centred 9.75 m out, so it runs from 1.5 to 18 m. The 3 m opening
  // left between the halves clears the 1.6 m path.
  for (float side : {-1.f, 1.f})
    for (float y : {0.45f, 0.95f})
      Shape(s, "FenceRail", PrimitiveType::Box, {side * 9.75f, y, -12}, {16.5f, 0.08f, 0.05f},
            wood);
  // Dead trees.
  const Vec3 bark{0.13f, 0.11f, 0.1f};
  const Vec3 trees[] = {{-9, 0, -6},  {8, 0, -8},  {-13, 0, 4},   {14, 0, 6},
                        {-5, 0, -16}, {6, 0, -20}, {-16, 0, -22}, {18, 0, -3}};
  int i = 0;
  for (Vec3 t : trees) {
    // Heights cycle through 4, 5 and 6 m. A cylinder is two units tall, so half the height serves
    // both as its y scale and as the lift that sets its foot on the ground.
    const float h = 4.f + float(i % 3);
    Object& trunk = Shape(s, "Tree", PrimitiveType::Cylinder, t + Vec3(0, h * 0.5f, 0),
                          {0.35f, h * 0.5f, 0.35f}, bark, {0, 0, float(i % 2 ? 3 : -4)});
    // Branches are children of the trunk, so their numbers are in trunk units, where the top is y
    // = 1. They sit at 0.3, 0.55 and 0.8, all in the upper half, and the tree index in the yaw
    // keeps trees from looking alike.
    for (int b = 0; b < 3; ++b) {
      const float a = float(40 + 25 * b + 30 * i);
      Shape(s, "Branch", PrimitiveType::Cylinder, {0, 0.3f + 0.25f * float(b), 0},
            {0.25f, 0.5f, 0.25f}, bark, {0, a, 50.f - 10.f * float(b)}, &trunk);
    }
    ++i;
  }
  // The moon behind the house.
  Shape(s, "Moon", PrimitiveType::Sphere, {-45, 55, 110}, Vec3(9), {0.85f, 0.88f, 1.f}, {}, nullptr,
        1.2f);
  Object& moon = s.Create("Moonlight");
  moon.transform.localRotation = Euler(35, 160, 0);
  Light& ml = moon.AddComponent<Light>(LightType::Directional);
  ml.color = {0.5f, 0.58f, 0.85f};
  ml.intensity = 0.3f;
}

void House(Scene& s) {
  const Vec3 wall{0.27f, 0.25f, 0.24f};
  const Vec3 trim{0.16f, 0.13f, 0.11f};
  Shape(s, "HouseBody", PrimitiveType::Box, {0, 3, 0}, {12, 6, 9}, wall);
  // The slabs tilt by 36 degrees in opposite directions, so their inner ends rise to meet near x =
  // 0 and their outer ends come down at about x = 6 on either side, the edge of the body.
  Shape(s, "RoofLeft", PrimitiveType::Box, {-3.05f, 7.55f, 0}, {7.3f, 0.3f, 9.8f},
        {0.12f, 0.1f, 0.1f}, {0, 0, 36});
  Shape(s, "RoofRight", PrimitiveType::Box, {3.05f, 7.55f, 0}, {7.3f, 0.3f, 9.8f},
        {0.12f, 0.1f, 0.1f}, {0, 0, -36});
  Shape(s, "Gable", PrimitiveType::Box, {0, 7.1f, 0}, {7.2f, 2.2f, 8.9f}, wall);
  Shape(s, "Chimney", PrimitiveType::Box, {3.6f, 8.6f, 1.5f}, {0.9f, 2.6f, 0.9f},
        {0.25f, 0.14f, 0.12f});
  Shape(s, "Garage", PrimitiveType::Box, {9, 2, 1}, {5, 4, 7}, {0.23f, 0.22f, 0.22f});
  Shape(s, "GarageDoor", PrimitiveType::Box, {9, 1.5f, -2.52f}, {3.6f, 3, 0.06f},
        {0.3f, 0.3f, 0.32f});
  // Front door and porch.
  Shape(s, "FrontDoor", PrimitiveType::Box, {0, 1.15f, -4.52f}, {1.2f, 2.3f, 0.08f}, trim);
  // The two boards lean opposite ways, -9 degrees for the lower and 12 for the upper, as if nailed
  // up in haste.
  for (float y : {0.6f, 1.3f})
    Shape(s, "Board", PrimitiveType::Box, {0, y, -4.6f}, {1.6f, 0.18f, 0.05f}, {0.3f, 0.24f, 0.16f},
          {0, 0, y > 1.f ? 12.f : -9.f});
  Shape(s, "Porch", PrimitiveType::Box, {0, 0.15f, -5.6f}, {4.5f, 0.3f, 2.2f}, trim);
  Shape(s, "PorchRoof", PrimitiveType::Box, {0, 2.9f, -5.7f}, {4.7f, 0.15f, 2.4f}, trim,
        {-8, 0, 0});
  for (float x : {-2.f, 2.f})
    Shape(s, "PorchPost", PrimitiveType::Box, {x, 1.5f, -6.6f}, {0.15f, 2.8f, 0.15f}, trim);
  // Windows: dark panes, one lit upstairs.
  const Vec3 pane{0.05f, 0.06f, 0.09f};
  for (Vec3 p : {Vec3(-3.5f, 1.9f, -4.52f), Vec3(3.5f, 1.9f, -4.52f), Vec3(-3.5f, 4.6f, -4.52f),
                 Vec3(3.5f, 4.6f, -4.52f)})
    Shape(s, "Window", PrimitiveType::Box, p, {1.3f, 1.5f, 0.06f}, pane);
  Shape(s, "LitWindow", PrimitiveType::Box, {0, 4.6f, -4.52f}, {1.2f, 1.5f, 0.06f},
        {0.9f, 0.6f, 0.25f}, {}, nullptr, 0.55f);
  Object& glow = s.Create("WindowGlow");
  // The light hangs about a metre in front of the pane; inside the solid house box it would be
  // behind the wall faces it should colour.
  glow.transform.localPosition = {0, 4.6f, -5.6f};
  Light& g = glow.AddComponent<Light>(LightType::Point);
  g.color = {1.f, 0.65f, 0.3f};
  g.range = 6.f;
  g.intensity = 0.6f;
  // A weak porch lamp.
  Object& lamp = Shape(s, "PorchLamp", PrimitiveType::Sphere, {0, 2.55f, -5.1f}, Vec3(0.16f),
                       {1.f, 0.8f, 0.5f}, {}, nullptr, 1.f);
  Light& l = lamp.AddComponent<Light>(LightType::Point);
  l.color = {1.f, 0.75f, 0.45f};
  l.range = 7.f;
  l.intensity = 0.9f;
}

// NOS: tall, dark, red-eyed. Stands swaying at the fence until the attack clip throws him at
// the camera with his arms up.
void Vampire(Scene& s) {
  // Movement is split over two levels: the root carries the place in the yard, Body the sway and
  // lean. Tracks for one can then play without overwriting the other.
  Object& nos = s.Create("NOS");
  nos.transform.localPosition = {1.2f, -20.f, -13.f};
  nos.transform.localRotation = Euler(0, 5, 0);  // facing the house
  Object& body = s.Create("Body", &nos);
  const Vec3 cloak{0.06f, 0.05f, 0.06f};
  Shape(s, "Torso", PrimitiveType::Capsule, {0, 1.25f, 0}, {0.55f, 0.85f, 0.4f}, cloak, {}, &body);
  Shape(s, "Head", PrimitiveType::Sphere, {0, 2.3f, 0}, {0.36f, 0.44f, 0.38f}, {0.55f, 0.52f, 0.5f},
        {}, &body);
  for (float x : {-0.09f, 0.09f})
    Shape(s, "Eye", PrimitiveType::Sphere, {x, 2.34f, 0.17f}, Vec3(0.06f), {1.f, 0.05f, 0.02f}, {},
          &body, 2.5f);
  Shape(s, "Mouth", PrimitiveType::Box, {0, 2.17f, 0.18f}, {0.14f, 0.03f, 0.02f}, {0.3f, 0.f, 0.f},
        {}, &body);
  for (float side : {-1.f, 1.f}) {
    // An empty pivot at the shoulder, with the arm and claw hung below it. Turning the pivot
    // swings the whole arm from its upper end; turning the capsule would spin it about its middle.
    // The attack tracks find these pivots by name.
    Object& shoulder = s.Create(side < 0 ? "ArmL" : "ArmR", &body);
    shoulder.transform.localPosition = {0.36f * side, 1.85f, 0};
    Shape(s, "Arm", PrimitiveType::Capsule, {0, -0.5f, 0}, {0.14f, 0.55f, 0.14f}, cloak, {},
          &shoulder);
    Shape(s, "Claw", PrimitiveType::Box, {0, -1.1f, 0.05f}, {0.12f, 0.16f, 0.05f},
          {0.5f, 0.47f, 0.45f}, {}, &shoulder);
  }
  // Idle: out of sight below the lawn while the camera walks past his spot, then standing at
  // the gate, swaying, when the camera turns round.
  auto idle = std::make_shared<AnimatorController>("NOSIdle");
  TransformTrack lurk, sway("Body");
  // The key at 31 s repeats the first, because keys are interpolated and without it he would rise
  // slowly through the lawn for the whole walk. He comes up within 0.05 s while the camera still
  // faces the house, and is standing there when it has turned at 32.6 s.
  lurk.Position(0, {1.2f, -20.f, -13.f})
      .Position(31.f, {1.2f, -20.f, -13.f})
      .Position(31.05f, {1.2f, 0, -13.f});
  // One key every 2 s with alternating lean, so a full sway takes 4 s. The count comes from
  // kIntroLength, so a longer film gets more keys.
  for (int k = 0; k <= int(kIntroLength) / 2; ++k)
    sway.Rotation(2.f * float(k), k % 2 ? Vec3(2, 0, 3) : Vec3(0, 0, -3));
  idle->AddState("Lurk", kIntroLength).tracks = {lurk, sway};
  nos.AddComponent<Animator>(idle);
  // The attack: a lunge up to the porch, arms thrown forward.
  AnimationClipPlayer& clips = nos.AddComponent<AnimationClipPlayer>();
  // The first key equals the idle standing place, so the change of animation causes no jump. He
  // then covers the ground to z = -7.6 in 2 s, most of it in the first 0.75 s, and stops just
  // short of the camera near z = -6.5.
  AnimationClip attack;
  attack.name = "NOS_Attack";
  attack.tracks.push_back(TransformTrack()
                              .Position(0, {1.2f, 0, -13.f})
                              .Position(0.35f, {0.9f, 0.25f, -10.5f})
                              .Position(0.75f, {0.2f, 0, -8.f})
                              .Position(2.f, {0.1f, 0, -7.6f}));
  attack.tracks.push_back(TransformTrack("Body").Rotation(0, {0, 0, 0}).Rotation(0.5f, {18, 0, 0}));
  // Both arms share the same keys: flung up to -150 degrees by 0.4 s, then lowered to -100,
  // pointing ahead.
  for (const char* arm : {"ArmL", "ArmR"})
    attack.tracks.push_back(TransformTrack(arm)
                                .Rotation(0, {0, 0, 0})
                                .Rotation(0.4f, {-150, 0, 0})
                                .Rotation(0.9f, {-100, 0, 0}));
  clips.AddClip(attack);
  // Intro gets both players, the clip player for the attack and the Animator for the idle. The
  // Animator must already have been added above, or GetComponent would find none.
  Intro& intro = nos.AddComponent<Intro>();
  intro.NOS = Ref<AnimationClipPlayer>(&clips);
  intro.NOSMAIN = Ref<Animator>(nos.GetComponent<Animator>());
}

// The one shot of the film: from the lane to the porch, a turn, the attack, the fall.
void FilmCamera(Scene& s, Animator*& coverAnim) {
  Object& cam = s.Create("IntroCamera");
  cam.tag = "MainCamera";
  Camera& c = cam.AddComponent<Camera>();
  c.fieldOfView = 55.f;
  cam.AddComponent<AudioListener>();
  Light::AddFlashlight(cam, 16.f, 45.f, 1.2f);
  // Black plates just behind the lens, brought in front to end the film.
  Object& endPlate =
      Shape(s, "EndPlate", PrimitiveType::Box, {0, 0, -1.f}, {3, 3, 0.01f}, Vec3(0.f), {}, &cam);
  // Without this the camera's own flashlight could leave a highlight on the black.
  endPlate.GetComponent<MeshRenderer>()->specular = 0.f;
  Object& skipPlate =
      Shape(s, "SkipPlate", PrimitiveType::Box, {0, 0, -1.f}, {3, 3, 0.01f}, Vec3(0.f), {}, &cam);
  skipPlate.GetComponent<MeshRenderer>()->specular = 0.f;

  auto film = std::make_shared<AnimatorController>("IntroFilm");
  TransformTrack shot;
  const float a = kAttack;
  // The unnamed track moves the camera itself. The yaw goes past 180 (178, then 182) instead of
  // wrapping to -178, which keeps the turn short and in one direction. The keys after the attack
  // are offsets from a, so the shakes and the fall move along with kAttack.
  shot.Pose(0, {-14, 9, -34}, {9, 22, 0})
      .Pose(10, {-7, 5.5f, -27}, {7, 14, 0})
      .Pose(18, {-0.4f, 1.75f, -18}, {1, 2, 0})
      .Pose(26, {0, 1.7f, -8.8f}, {-6, 0, 0})
      .Pose(29, {0, 1.72f, -7.0f}, {-14, 0, 0})  // the lit window
      .Pose(31, {0, 1.7f, -6.9f}, {-6, 8, 0})
      .Pose(32.6f, {0, 1.7f, -6.8f}, {4, 178, 0})  // turned round to the yard
      .Pose(a, {0, 1.7f, -6.8f}, {3, 182, 0})
      .Pose(a + 0.5f, {0.05f, 1.68f, -6.7f}, {-4, 176, -3})
      .Pose(a + 0.7f, {-0.04f, 1.66f, -6.65f}, {6, 186, 5})
      .Pose(a + 0.9f, {0.06f, 1.6f, -6.6f}, {-8, 172, -8})
      .Pose(a + 1.6f, {0.3f, 0.5f, -6.4f}, {-25, 160, 75})  // knocked down
      .Pose(kIntroLength, {0.3f, 0.48f, -6.4f}, {-24, 161, 76});
  TransformTrack plate("EndPlate");
  // As with the lurking, the repeated key holds the plate behind the lens until a + 2.6 = 36.8 s.
  // It then jumps to 0.32 m in front within a hundredth of a second. At 3 m wide it more than
  // fills the 55 degree view at that distance.
  plate.Position(0, {0, 0, -1.f})
      .Position(a + 2.6f, {0, 0, -1.f})
      .Position(a + 2.61f, {0, 0, 0.32f});
  film->AddState("Film", kIntroLength).tracks = {shot, plate};
  cam.AddComponent<Animator>(film);

  // The skip button's cover: in front of the lens at once.
  auto cover = std::make_shared<AnimatorController>("SkipCover");
  // Each state has a single key and no length, so it is a fixed pose and switching states moves
  // the plate at once.
  cover->AddState("Open", 0.f).tracks = {TransformTrack().Position(0, {0, 0, -1.f})};
  cover->AddState("Blacks", 0.f).tracks = {TransformTrack().Position(0, {0, 0, 0.32f})};
  // Handed back through the reference parameter, because the skip button that needs it is made
  // later, in Screen.
  coverAnim = &skipPlate.AddComponent<Animator>(cover);
}

void Sound(Scene& s) {
  Object& amb = s.Create("Ambience");
  AudioSource& wind = amb.AddComponent<AudioSource>(Synth::Get(SynthSound::AmbienceOutdoor));
  wind.loop = true;
  wind.setVolume(0.8f);
  Object& drone = s.Create("Drone");
  AudioSource& music = drone.AddComponent<AudioSource>(Synth::Get(SynthSound::MusicLoop));
  music.loop = true;
  music.setVolume(0.5f);
}

void Screen(Scene& s, Animator& skipCover) {
  Canvas& canvas = ui::MakeCanvas(s, "Canvas");
  Object& root = canvas.object();
  Text& title = ui::MakeText(root, "Caption", ui::Place::At({0.f, 0.f}, {80, 90}, {1100, 80}),
                             "Harrow Lane, a little after two in the morning.", 40.f,
                             {0.85f, 0.85f, 0.85f, 1.f}, TextAlign::MiddleLeft);
  Image& black = ui::MakeImage(root, "Black", ui::Place::Fill(), {0, 0, 0, 1});
  // The image covers the whole screen, so it must not catch the pointer or the skip button could
  // not be pressed.
  black.raycastTarget = false;
  // The night fades in from black, and the caption goes once the walk begins.
  Object& timers = s.Create("Fades");
  // Two components on one object, since each holds a single delay and a single target: 1.5 s for
  // the black, 9 s for the caption.
  FadeDuration& fade = timers.AddComponent<FadeDuration>();
  fade.delayBeforeLoading = 1.5f;
  fade.Black = Ref<Object>(&black.object());
  FadeDuration& caption = timers.AddComponent<FadeDuration>();
  caption.delayBeforeLoading = 9.f;
  caption.Black = Ref<Object>(&title.object());

  Button& skipButton =
      ui::MakeButton(root, "SkipButton", ui::Place::At({1, 0}, {-50, 50}, {260, 100}), "Skip");
  Skip& skip = skipButton.object().AddComponent<Skip>();
  skip.BlackScreen = Ref<Animator>(&skipCover);
  // The call is bound by name, so the string has to match the operation as Skip registers it.
  skipButton.onClick.AddCall(skip, "skip");
}

}  // namespace

// FilmCamera has to run before Screen, as it fills in the cover pointer that Screen is given
// dereferenced. The flow components come last, on an object of their own.
void BuildIntro(Scene& s) {
  Night();
  Yard(s);
  House(s);
  Vampire(s);
  Animator* cover = nullptr;
  FilmCamera(s, cover);
  Sound(s);
  Screen(s, *cover);

  Object& flow = s.Create("IntroFlow");
  flow.AddComponent<SkyboxManager>().speed = 0.4f;
  flow.AddComponent<FirstTimePLaying>();
  WaitIntro& wait = flow.AddComponent<WaitIntro>();
  // The scene to go to is given by name, so it must match the name under which that scene is
  // known.
  wait.sceneNameToLoad = "House";
  wait.delayBeforeLoading = kIntroLength;  // the default 10 s would cut the attack off
}

}  // namespace lh::game
