// Wiring of the cinematics subsystem into the house (owned by the cinematics engineer): the
// opening camera of each day, the lever cutscene, the car escape and its drive, the ending,
// the game-over screen, the blast capture, the ambience zones, the sky and the start fade.
//
// Parts of other subsystems are looked up as they are built; one that is missing leaves its
// reference unset (listed once in the log) rather than stopping the house build.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GraphicFade.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/AmbOutside.hpp"
#include "game/flow/AmbientChange.hpp"
#include "game/flow/CEManager.hpp"
#include "game/flow/CarEnd.hpp"
#include "game/flow/CutsceneManager.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/flow/Endingg.hpp"
#include "game/flow/Escape.hpp"
#include "game/flow/FadeDuration.hpp"
#include "game/flow/GameOver.hpp"
#include "game/flow/Gotoscene.hpp"
#include "game/flow/Load.hpp"
#include "game/flow/SkyboxManager.hpp"
#include "game/flow/StartCam.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/DoorSound.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/WantedParts.hpp"

namespace lh::game {

namespace {

// Cameras of the scripted views win over the player's own while they are active.
constexpr float kScriptedDepth = 5.f;

Object* Opt(const HouseBuild& h, const std::string& name) { return h.scene.FindAny(name); }

template <class T>
T* On(Object* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

using kit::Shape;

// A camera object at a world pose looking at a point.
Object& ViewCamera(Scene& s, const std::string& name, Vec3 at, Vec3 lookAt, float depth,
                   float fov = 60.f) {
  Object& o = s.Create(name);
  o.transform.setPosition(at);
  o.transform.setRotation(LookRotation(lookAt - at));
  Camera& c = o.AddComponent<Camera>();
  c.depth = depth;
  c.fieldOfView = fov;
  c.nearClipPlane = 0.05f;
  return o;
}

// An animator with an empty resting state first and the given states after it.
Animator& States(Object& o, const std::string& name,
                 std::vector<std::pair<std::string, AnimatorState>> states) {
  auto c = std::make_shared<AnimatorController>(name);
  c->AddState("Idle", 0.f);
  for (auto& [n, st] : states) {
    AnimatorState& added = c->AddState(n, st.length, st.loop);
    added.tracks = st.tracks;
  }
  return o.AddComponent<Animator>(c);
}
AnimatorState State(float length, std::vector<TransformTrack> tracks, bool loop = false) {
  AnimatorState st;
  st.length = length;
  st.loop = loop;
  st.tracks = std::move(tracks);
  return st;
}

// A dark figure standing still (the chasers watching the car leave).
void Watcher(Scene& s, Object& parent, const std::string& name, Vec3 at, Vec3 lookAt, Vec3 color) {
  Object& f = s.Create(name, &parent);
  f.transform.setPosition(at);
  Vec3 dir = lookAt - at;
  dir.y = 0.f;
  f.transform.setRotation(LookRotation(dir));
  Shape(s, &f, "Body", PrimitiveType::Capsule, {0.f, 1.05f, 0.f}, {0.55f, 1.05f, 0.5f}, color);
  Shape(s, &f, "Head", PrimitiveType::Sphere, {0.f, 2.15f, 0.f}, Vec3(0.38f), color * 1.4f);
  for (float x : {-0.08f, 0.08f})
    Shape(s, &f, "Eye", PrimitiveType::Sphere, {x, 2.2f, 0.17f}, Vec3(0.05f), {1.f, 0.1f, 0.05f},
          Vec3(0.f), 2.f);
}

// --- the opening camera -------------------------------------------------------------------

void WireOpening(HouseBuild& h) {
  Scene& s = h.scene;
  StartCam& cam = s.Create("StartCameraManager").AddComponent<StartCam>();

  // The camera drifts down from the corner of the bedroom to the waking player's eyes.
  Object* start = Opt(h, "PlayerStartPosition");
  const Vec3 at = start ? start->transform.position() : Vec3(0.f);
  const Quat face = start ? start->transform.rotation() : Identity();
  const Vec3 eye = at + Vec3(0.f, 1.6f, 0.f);
  const Vec3 high = at + face * Vec3(1.4f, 2.5f, -1.6f);
  Object& startCam =
      ViewCamera(s, "StartCamera", high, eye + face * Vec3(0.f, -0.6f, 1.5f), kScriptedDepth, 65.f);
  const Vec3 eHigh = startCam.transform.eulerAngles();
  const Vec3 eEye = EulerAngles(face);
  auto unwrap = [](Vec3 e, Vec3 ref) {  // nearest turn, so the sweep takes the short way
    for (int i = 0; i < 3; ++i) {
      while (e[i] - ref[i] > 180.f) e[i] -= 360.f;
      while (e[i] - ref[i] < -180.f) e[i] += 360.f;
    }
    return e;
  };
  TransformTrack sweep;
  sweep.Pose(0.f, high, eHigh)
      .Pose(2.5f, at + face * Vec3(0.8f, 2.f, -0.6f),
            unwrap((eHigh + unwrap(eEye, eHigh)) * 0.5f, eHigh))
      .Pose(4.4f, eye, unwrap(eEye, eHigh));
  // A black plate on the lens until the sweep starts; each day the camera comes back to its
  // resting state, plate in front.
  Object& lens = Shape(s, &startCam, "LensCover", PrimitiveType::Box, {0.f, 0.f, 0.08f},
                       {0.6f, 0.6f, 0.005f}, Vec3(0.f));
  lens.GetComponent<MeshRenderer>()->specular = 0.f;
  const TransformTrack shut = TransformTrack("LensCover").Position(0.f, {0.f, 0.f, 0.08f});
  const TransformTrack open = TransformTrack("LensCover").Position(0.f, {0.f, 0.f, -0.5f});
  auto camCtrl = std::make_shared<AnimatorController>("StartCamera");
  camCtrl->AddState("Resting", 0.f).tracks = {shut};
  camCtrl->AddState("StartAnimation", 4.5f).tracks = {sweep, open};
  Animator& camAnim = startCam.AddComponent<Animator>(camCtrl);
  startCam.SetActive(false);

  // The opening's screen layer: the day titles go on it. Until the lens opens (4.1 s) it is
  // black, drawn over the need messages and the buttons below it on the canvas (the house
  // reset's door-4 message must not show through the black of a new day); then the black
  // fades away and the sweep shows under the title.
  Object& canvas = h.Canvas();
  Object& black = ui::MakeRect(canvas, "BlackScreen", ui::Place::Fill()).object();
  Animator& blackAnim = States(black, "BlackScreen", {{"black", State(0.f, {})}});
  Image& shutter = ui::MakeImage(black, "OpeningBlack", ui::Place::Fill(), {0.f, 0.f, 0.f, 1.f});
  shutter.raycastTarget = false;
  GraphicFade& lift = shutter.object().AddComponent<GraphicFade>();
  lift.from = 1.f;
  lift.to = 0.f;
  lift.delay = 4.1f;
  lift.seconds = 0.4f;

  cam.StartCamera = Ref<Object>(&startCam);
  // The new day's reset shuts the house while this camera runs: no door creaks for it.
  for (DoorParts& door : h.doors) door.sound.QuietWith = Ref<Object>(&startCam);
  cam.CameraAnim = Ref<Animator>(&camAnim);
  cam.BlackScreen = Ref<Object>(&black);
  cam.BlackScreenAnim = Ref<Animator>(&blackAnim);

  // The camera that tumbles away when the blast reaches the player: it rides on a holder
  // that follows the player's eyes until the capture stops it.
  Object& holder = s.Create("BlastCamHolder");
  CameraFollow& follow = holder.AddComponent<CameraFollow>();
  follow.move_speed = 40.f;
  if (Object* pc = Opt(h, "PlayerCamera")) {
    holder.transform.setPosition(pc->transform.position());
    follow.follow_target = Ref<Object>(pc);
  }
  Object& blastCam = s.Create("JumpscareCam5", &holder);  // the day start puts it back
  Rigidbody& rb = blastCam.AddComponent<Rigidbody>();
  rb.isKinematic = true;
  rb.mass = 2.f;
  rb.angularDrag = 0.5f;
  blastCam.AddComponent<SphereCollider>(0.15f);
  Camera& bc = blastCam.AddComponent<Camera>();
  bc.depth = -1.f;  // shown only while no other camera is
  bc.nearClipPlane = 0.05f;
  bc.setEnabled(false);
  blastCam.SetActive(false);
  cam.FollowPlayerPos = Ref<CameraFollow>(&follow);

  // The blast's sensor on the player.
  if (h.player) {
    Object& sensor = s.Create("BlastSensor", h.player);
    sensor.layer = 8;
    sensor.transform.localPosition = {0.f, 0.9f, 0.f};
    SphereCollider& sc = sensor.AddComponent<SphereCollider>(0.3f);  // his body
    sc.isTrigger = true;
    CEManager& ce = sensor.AddComponent<CEManager>();
    ce.JumpscareCamera = Ref<Object>(&blastCam);
    ce.JSRig = Ref<Rigidbody>(&rb);
    ce.JSCam = Ref<Camera>(&bc);
    ce.Player = Ref<Object>(h.player);
    ce.Posssss = Ref<CameraFollow>(&follow);
    ce.Poss = Ref<CameraFollow>(&follow);
    ce.ForcePower = 6.f;
  }
}

// --- the lever cutscene -------------------------------------------------------------------

void WireCutscene(HouseBuild& h) {
  Scene& s = h.scene;
  CutsceneManager& cut = s.Create("CutsceneManager").AddComponent<CutsceneManager>();
  // The jail opening, seen from across the basement with a slow push in.
  Object* jail = Opt(h, "Jail");
  // The jail door hangs from its west post and faces south, into the room.
  const Vec3 target =
      jail ? jail->transform.position() + Vec3(0.55f, 1.f, 0.f) : Vec3(0.f, 1.f, 0.f);
  const Vec3 from = target + Vec3(2.f, 0.7f, -3.4f);
  Object& cutCam = ViewCamera(s, "CutSceneCam", from, target, kScriptedDepth, 55.f);
  const Vec3 to = target + Vec3(1.1f, 0.3f, -2.f);
  TransformTrack push;
  push.Pose(0.f, from, cutCam.transform.eulerAngles())
      .Pose(10.f, to, EulerAngles(LookRotation(target - to)));
  auto ctrl = std::make_shared<AnimatorController>("CutSceneCam");
  ctrl->AddState("Push", 10.f).tracks = {push};  // plays from the start each time it is shown
  cutCam.AddComponent<Animator>(ctrl);
  cutCam.SetActive(false);

  // Its own canvas: the house canvas is hidden while it runs.
  Canvas& layer = ui::MakeCanvas(s, "CutsceneCanvas", 5);
  Button& skip = ui::MakeButton(layer.object(), "CutsceneSkip",
                                ui::Place::At({1.f, 0.f}, {-50.f, 50.f}, {260.f, 100.f}), "Skip");
  skip.onClick.AddCall(cut, "Skip");
  skip.object().SetActive(false);

  cut.SkipButton = Ref<Object>(&skip.object());
  cut.CutSceneCam = Ref<Object>(&cutCam);
}

// --- the car: escape, drive, end zone, ending ----------------------------------------------

void WireCar(HouseBuild& h) {
  Scene& s = h.scene;
  Object& canvas = h.Canvas();
  Object* body = Opt(h, "Car");  // the car's body (tag "car"), on Carel on the platform
  Object& holder = s.Create("CarEscape");
  Escape& esc = holder.AddComponent<Escape>();

  // The drive: out through the garage door, across the yard to the end zone and on.
  if (body) {
    const Vec3 p0 = body->transform.localPosition;
    TransformTrack drive;
    drive.Pose(0.f, p0, Vec3(0.f))
        .Pose(1.2f, p0 + Vec3(0.6f, 0.f, 0.f), {0.f, 0.f, -1.5f})
        .Pose(3.f, p0 + Vec3(4.5f, 0.f, 0.f), Vec3(0.f))
        .Pose(4.5f, p0 + Vec3(8.5f, -0.05f, 0.f), {0.f, 0.f, 1.f})
        .Pose(6.5f, p0 + Vec3(14.f, -0.05f, 0.f), Vec3(0.f));
    // Played by name, and entered from rest by the flag "Escape" as well.
    auto car = std::make_shared<AnimatorController>("CarEscape");
    car->AddState("Idle", 0.f);
    car->AddState("CarEscape", 6.5f).tracks = {drive};
    car->AddTransition("Idle", "CarEscape").OnBool("Escape", true);
    Animator& go = body->AddComponent<Animator>(car);
    esc.GoCar = Ref<Animator>(&go);
    // The headlights come on for the drive.
    Object& beam = s.Create("CarBeam", body);
    beam.transform.localPosition = {1.6f, 0.1f, 0.f};
    beam.transform.localRotation = Euler(8.f, 90.f, 0.f);
    Light& l = beam.AddComponent<Light>(LightType::Spot);
    l.range = 18.f;
    l.spotAngle = 60.f;
    l.intensity = 1.6f;
    l.color = {1.f, 0.95f, 0.8f};
    // The seat view rides with the car, looking out through the windscreen.
    if (Object* seat = Opt(h, "HideCam3")) {
      seat->SetParent(body, true);
      seat->transform.setRotation(LookRotation(body->transform.right()));
    }
  } else {
    Lacks("Car");
  }

  // The car's buttons: "Drive" stands over the car's leave button, so it shows whenever the
  // player sits in the car.
  Object* leave = Opt(h, "UnhideButton3");
  Button& drive = h.Prompt(
      "CarStartButton", "Drive", holder, "Escape.EscapeCar", leave ? leave : &canvas,
      leave ? ui::Place::At({0.5f, 1.f}, {0.f, 140.f}, {300.f, 110.f}) : HouseBuild::PromptPlace());
  drive.object().SetActive(true);  // shown and hidden with its parent
  Text& cant = h.Message("CantEscapeyet", "The car can't get out yet.", &h.Group("NeedTexts"));
  esc.StartButton = Ref<Object>(&drive.object());
  esc.EscapeButton = Ref<Object>(&drive.object());
  esc.CantEscapeyet = Ref<Object>(&cant.object());
  esc.CarExitButton = WantObj(h, "UnhideButton3");
  esc.SettingsButton = WantObj(h, "SettingsButton");
  esc.PlatForm = Want(On<Animator>(Opt(h, "Platform")), "Platform animator");

  // The ending: the car rolls away down the lane while the chasers watch from the garage.
  Object& endCam = ViewCamera(s, "EndingCam", {25.5f, 1.7f, 1.5f}, {21.f, 0.6f, -9.f},
                              kScriptedDepth + 1.f, 58.f);
  endCam.SetActive(false);
  Object& watchers = s.Create("EndingEnemies");
  Watcher(s, watchers, "EndingVorla", {19.2f, 0.f, -6.2f}, {22.f, 0.f, -14.f},
          {0.08f, 0.07f, 0.07f});
  Watcher(s, watchers, "EndingTobrek", {19.6f, 0.f, -3.2f}, {22.f, 0.f, -14.f},
          {0.1f, 0.06f, 0.05f});
  Watcher(s, watchers, "EndingNOS", {18.8f, 0.f, -4.7f}, {22.f, 0.f, -14.f}, {0.05f, 0.05f, 0.08f});
  watchers.SetActive(false);

  Object& leaving = s.Create("EndingCar");
  leaving.transform.setPosition({23.f, 0.f, -4.f});
  leaving.transform.setRotation(Euler(0.f, 165.f, 0.f));
  Shape(s, &leaving, "Body", PrimitiveType::Box, {0.f, 0.5f, 0.f}, {1.6f, 0.7f, 3.f},
        {0.35f, 0.06f, 0.05f});
  Shape(s, &leaving, "Cabin", PrimitiveType::Box, {0.f, 1.05f, 0.2f}, {1.5f, 0.5f, 1.7f},
        {0.12f, 0.14f, 0.18f});
  for (float x : {-0.5f, 0.5f})
    Shape(s, &leaving, "TailLight", PrimitiveType::Box, {x, 0.6f, 1.52f}, {0.3f, 0.12f, 0.04f},
          {1.f, 0.05f, 0.03f}, Vec3(0.f), 2.f);
  Object& lamps = s.Create("Headlights", &leaving);
  lamps.transform.localPosition = {0.f, 0.6f, -1.6f};
  lamps.transform.localRotation = Euler(6.f, 180.f, 0.f);
  Light& hl = lamps.AddComponent<Light>(LightType::Spot);
  hl.range = 25.f;
  hl.spotAngle = 55.f;
  hl.intensity = 1.8f;
  TransformTrack away;
  away.Position(0.f, {23.f, 0.f, -4.f})
      .Position(3.f, {22.f, 0.f, -12.f})
      .Position(9.f, {20.f, 0.f, -34.f});
  auto awayCtrl = std::make_shared<AnimatorController>("EndingCar");
  awayCtrl->AddState("Away", 9.f).tracks = {away};
  leaving.AddComponent<Animator>(awayCtrl);
  leaving.SetActive(false);

  Canvas& ending = ui::MakeCanvas(s, "EndingCanvas", 6);
  Object& er = ending.object();
  ui::MakeText(er, "EndingTitle", ui::Place::At({0.5f, 1.f}, {0.f, -120.f}, {1400.f, 120.f}),
               "You got out.", 88.f, {0.9f, 0.88f, 0.82f, 1.f});
  Object& last = ui::MakeRect(er, "CeE", ui::Place::Fill()).object();
  ui::MakeText(last, "EndingLine", ui::Place::At({0.5f, 1.f}, {0.f, -240.f}, {1400.f, 70.f}),
               "The house is still out there, waiting for someone else.", 40.f,
               {0.75f, 0.72f, 0.7f, 1.f});
  Button& back =
      ui::MakeButton(last, "EndingMenuButton",
                     ui::Place::At({0.5f, 0.f}, {0.f, 90.f}, {420.f, 110.f}), "Back to menu");
  Load& load = last.AddComponent<Load>();
  back.onClick.AddCall(load, "LoadScene");
  last.SetActive(false);
  Endingg& end = er.AddComponent<Endingg>();
  end.CeE = Ref<Object>(&last);
  er.SetActive(false);

  if (Object* zone = Opt(h, "EndZone")) {
    CarEnd& ce = zone->AddComponent<CarEnd>();
    ce.Car = WantObj(h, "Carel");
    ce.Player = Ref<Object>(h.player);
    ce.EndingEnemies = Ref<Object>(&watchers);
    ce.EndingCam = Ref<Object>(&endCam);
    ce.Canvas = Ref<Object>(&canvas);
    ce.EndingCanvas = Ref<Object>(&er);
    ce.CarPlayer = WantObj(h, "HideCam3");
    ce.Bullet = Ref<Object>(&leaving);
  } else {
    Lacks("EndZone");
  }
}

// --- game over: the component the day routine calls, its screen ----------------------------

void WireGameOver(HouseBuild& h) { h.scene.Create("GameOverManager").AddComponent<GameOver>(); }

void LinkGameOverScreen(HouseBuild& h) {
  Scene& s = h.scene;
  Object* overCam = Opt(h, "GameOverCam");
  if (!overCam) {
    Lacks("GameOverCam");
    return;
  }
  // Rides on the game-over camera: shown when the day routine switches to it.
  Canvas& screen = ui::MakeCanvas(s, "GameOverCanvas", 6);
  Object& root = screen.object();
  root.SetParent(overCam, false);
  ui::MakeText(root, "GameOverTitle", ui::Place::At({0.5f, 1.f}, {0.f, -100.f}, {1400.f, 140.f}),
               "GAME OVER", 120.f, {0.8f, 0.06f, 0.05f, 1.f});
  ui::MakeText(root, "GameOverLine", ui::Place::At({0.5f, 1.f}, {0.f, -220.f}, {1400.f, 70.f}),
               "Five days, and the house kept you.", 40.f, {0.8f, 0.78f, 0.75f, 1.f});
  Button& back =
      ui::MakeButton(root, "GameOverMenuButton",
                     ui::Place::At({0.5f, 0.f}, {0.f, 90.f}, {420.f, 110.f}), "Back to menu");
  Gotoscene& go = root.AddComponent<Gotoscene>();
  back.onClick.AddCall(go, "GoToScene");
  if (overCam->GetComponent<Camera>()) overCam->GetComponent<Camera>()->depth = kScriptedDepth;

  GameOver& over = h.NeedOn<GameOver>("GameOverManager", "GameOver");
  over.Enemy = Want(On<Animator>(Opt(h, "GameOverJumper")), "GameOverJumper");
  over.Vorla = Want(On<Animator>(Opt(h, "GameOverVorla")), "GameOverVorla");
  over.Tobrek = Want(On<Animator>(Opt(h, "GameOverTobrek")), "GameOverTobrek");
  over.NOS = Want(On<Animator>(Opt(h, "GameOverNOS")), "GameOverNOS");
}

// --- ambience, sky, fade -------------------------------------------------------------------

// The indoor and outdoor loops of the ambience zones: their own, never the chase music's
// ambience sources, which the chase fader drives every frame outdoors (it brought the indoor
// loop back within 3 s of stepping out). The day starts indoors: the indoor loop is the one
// heard until a zone says otherwise.
AudioSource& Loop(HouseBuild& h, const char* name, SynthSound sound, float volume) {
  AudioSource& a = h.scene.Create(name).AddComponent<AudioSource>(Synth::Get(sound));
  a.loop = true;
  a.setVolume(volume);
  return a;
}

template <class Z>
void AmbZone(HouseBuild& h, const char* name, AudioSource& inside, AudioSource& outside,
             DaysManager* days) {
  Object* o = Opt(h, name);
  if (!o) {
    Lacks(name);
    return;
  }
  Z& z = o->AddComponent<Z>();
  z.InsideAmb = Ref<AudioSource>(&inside);
  z.OutsideAmb = Ref<AudioSource>(&outside);
  z.Days = Want(days, "DaysManager");
}

void WireAtmosphere(HouseBuild& h) {
  Scene& s = h.scene;
  AudioSource& inside = Loop(h, "InsideAmb", SynthSound::AmbienceIndoor, 1.f);
  AudioSource& outside = Loop(h, "OutsideAmb", SynthSound::AmbienceOutdoor, 0.f);
  DaysManager* days = s.FindComponent<DaysManager>();
  AmbZone<AmbientChange>(h, "AmbienceInside", inside, outside, days);
  AmbZone<AmbOutside>(h, "AmbienceOutside", inside, outside, days);

  s.Create("Sky").AddComponent<SkyboxManager>().speed = 0.6f;

  // A black cover over the first moments, until the opening camera's own black screen is up.
  Canvas& fadeLayer = ui::MakeCanvas(s, "FadeCanvas", 7);
  Image& black = ui::MakeImage(fadeLayer.object(), "Black", ui::Place::Fill(), {0, 0, 0, 1});
  black.raycastTarget = false;
  FadeDuration& fade = fadeLayer.object().AddComponent<FadeDuration>();
  fade.delayBeforeLoading = 1.f;
  fade.Black = Ref<Object>(&black.object());
}

}  // namespace

void WireCinematics(HouseBuild& h) {
  WireOpening(h);
  WireCutscene(h);
  WireCar(h);
  WireGameOver(h);
  WireAtmosphere(h);
}

void LinkCinematics(HouseBuild& h) {
  Scene& s = h.scene;
  Object* player = h.player;
  CharacterControl* control = On<CharacterControl>(player);
  Interact* pickup = On<Interact>(player);
  handObjectMoves* hands = On<handObjectMoves>(Opt(h, "HandHolder"));
  Vorla* vorla = s.FindComponent<Vorla>();
  Tobrek* tobrek = s.FindComponent<Tobrek>();
  NOS* nos = s.FindComponent<NOS>();
  QuillethAI* ghost = s.FindComponent<QuillethAI>();
  auto objOf = [](Component* c) { return Ref<Object>(c ? &c->object() : nullptr); };
  auto agentOf = [](Component* c) {
    return Ref<NavMeshAgent>(c ? c->object().GetComponent<NavMeshAgent>() : nullptr);
  };
  Object* enemies =
      vorla && vorla->object().parent() ? vorla->object().parent() : Opt(h, "Enemies");

  // Opening camera.
  StartCam& cam = h.NeedOn<StartCam>("StartCameraManager", "StartCam");
  Ref<Object>* titles[] = {&cam.Day1Text, &cam.Day2Text, &cam.Day3Text, &cam.Day4Text,
                           &cam.Day5Text};
  for (int d = 0; d < 5; ++d) *titles[d] = WantObj(h, "Day" + std::to_string(d + 1) + "Text");
  cam.Joystick = control ? control->Joystick : WantObj(h, "Joystick");
  cam.SettingsButton = control ? control->SettingsButton : WantObj(h, "SettingsButton");
  cam.CrouchStandController =
      control ? control->CrouchStandController : WantObj(h, "CrouchStandController");
  // The run and walk buttons belong with crouch and stand: the opening camera, the blackout,
  // the captures and the hiding places hide and show that group, so they go with it instead
  // of staying on screen over the opening camera. Same place on screen (both fill the canvas).
  if (Object* group = cam.CrouchStandController.get())
    for (const char* name : {"RunButton", "WalkButton"})
      if (Object* b = Opt(h, name); b && b->parent() == &h.Canvas()) b->SetParent(group, false);
  cam.Crosshair = WantObj(h, "Crosshair");
  cam.Panel = WantObj(h, "Hud");
  cam.MainCam = WantObj(h, "PlayerCamera");
  cam.Days = Want(s.FindComponent<DaysManager>(), "DaysManager");
  cam.HandItems = Want(hands, "HandHolder");
  cam.Player = Ref<Object>(player);
  cam.PlayerScript = Want(control, "CharacterControl");
  cam.BlackScreenUnderbed = WantObj(h, "BlackScreenUnderbed");
  cam.Drops = Ref<Object>(&h.Group("DropButtons"));
  cam.TouchSceeen = Want(control ? control->TouchScript.get() : nullptr, "FixedTouchField");
  if (control) {
    cam.Addforce1 = control->Addforce1;
    cam.Addforce2 = control->Addforce2;
    cam.Addforce3 = control->Addforce3;
    cam.Addforce4 = control->Addforce4;
    cam.Addforce5 = control->Addforce5;
    cam.Addforce6 = control->Addforce6;
    cam.Addforce7 = control->Addforce7;
    cam.Addforce8 = control->Addforce8;
    cam.Addforce9 = control->Addforce9;
    cam.Addforce10 = control->Addforce10;
  }
  cam.GAI = agentOf(vorla);
  cam.GRAI = agentOf(tobrek);
  cam.NOSAaI = agentOf(nos);
  cam.MainCameraHolder = WantObj(h, "MainCamHolder");
  cam.Shake = Want(ghost ? ghost->Shake.get() : nullptr, "ghost Shake");
  cam.BloodBearTrap = WantObj(h, "TrapBlood");

  // The blast capture.
  if (Object* sensor = Opt(h, "BlastSensor"))
    if (CEManager* ce = sensor->GetComponent<CEManager>()) {
      ce->PlayerScript = Want(control, "CharacterControl");
      ce->CamCol = Want(On<Collider>(Opt(h, "PlayerCamera")), "PlayerCamera collider");
    }

  // The lever cutscene.
  CutsceneManager& cut = h.NeedOn<CutsceneManager>("CutsceneManager", "CutsceneManager");
  cut.Player = Ref<Object>(player);
  cut.Canvas = Ref<Object>(&h.Canvas());
  cut.Settings = cam.SettingsButton;
  cut.CrouchStand = cam.CrouchStandController;
  cut.Drops = cam.Drops;
  cut.Enemies = Want(enemies, "Enemies");
  cut.HandItems = Ref<handObjectMoves>(hands);

  // The car.
  Escape& esc = h.NeedOn<Escape>("CarEscape", "Escape");
  esc.LockScript = Want(s.FindComponent<Locks>(), "Locks");
  esc.Pickup = Want(pickup, "Interact");
  esc.LeverUp = Want(s.FindComponent<LeverUPGarageRoom>(), "LeverUPGarageRoom");
  esc.Chara = Want(On<CharacterController>(player), "player mover");
  esc.Vorla = objOf(vorla);
  esc.Tobrek = objOf(tobrek);
  esc.Nos = objOf(nos);
  esc.Quilleth = objOf(ghost);
  if (Object* zone = Opt(h, "EndZone"))
    if (CarEnd* ce = zone->GetComponent<CarEnd>()) ce->Enemies = Want(enemies, "Enemies");

  // Game over.
  GameOver& over = h.NeedOn<GameOver>("GameOverManager", "GameOver");
  over.PlayerRig = Want(control ? control->PlayerPhysics.get() : nullptr, "player body");
  LinkGameOverScreen(h);
}

}  // namespace lh::game
