// Wiring of the days subsystem into the house (owned by the days engineer): the day manager,
// the day start, the house reset, the props that return home, the blackout and day titles,
// the blood of the later days and the game-over scene.
//
// The other subsystems' parts are looked up as they are built; a part not there leaves its
// reference unset, and the day routine stops where it would use it (listed once in the log).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/GraphicFade.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/QuillethRaycast.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/TobrekRespawn.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/DayReset.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/flow/GameOver.hpp"
#include "game/flow/MovingAssetsManager.hpp"
#include "game/flow/StartCam.hpp"
#include "game/flow/StartNewDay.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/interaction/DrawersInteraction.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MobileInput.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseKit.hpp"
#include "game/scenes/house/WantedParts.hpp"

namespace lh::game {

namespace {

constexpr Vec4 kBlack{0.f, 0.f, 0.f, 1.f};

Object* Find(const HouseBuild& h, const std::string& name) { return h.scene.FindAny(name); }

// An empty object at a world point.
Object& Point(Scene& s, Object* parent, const std::string& name, Vec3 at, float yaw = 0.f) {
  Object& o = s.Create(name, parent);
  o.transform.setPosition(at);
  o.transform.setRotation(AngleAxis(yaw, kUp));
  return o;
}
using kit::Shape;

template <class T>
Ref<T> R(T* p) {
  return Ref<T>(p);
}

// A day title: the day's name on an opaque band across the middle of the screen, so the
// opening camera shows above and below it. Nothing hides a title once shown, so the titles of
// later days, created later and drawn later, cover the earlier ones with their band.
Object& Title(HouseBuild& h, Object& parent, int day) {
  Image& band = ui::MakeImage(parent, "Day" + std::to_string(day) + "Text",
                              ui::Place::Span({0.f, 0.4f}, {1.f, 0.6f}), kBlack);
  band.raycastTarget = false;
  band.object().SetActive(false);
  Text& t = h.Message("Title", "Day " + std::to_string(day), &band.object(), ui::Place::Fill());
  t.fontSize = 96.f;
  t.color = {0.75f, 0.08f, 0.06f, 1.f};
  t.object().SetActive(true);
  return band.object();
}

// A plain, dark figure for the game-over scene, with the triggers the game-over part sets.
// A leaping one lunges at the camera once its flag "Jumpscare" is set (the last jump-scare).
Animator& Figure(Scene& s, Object& parent, const std::string& name, Vec3 at, float yaw, Vec3 color,
                 bool leaps = false) {
  Object& f = Point(s, &parent, name, at, yaw);
  Shape(s, &f, name + "Body", PrimitiveType::Capsule, {0.f, 1.f, 0.f}, {0.55f, 1.f, 0.55f}, color);
  Shape(s, &f, name + "Head", PrimitiveType::Sphere, {0.f, 2.05f, 0.f}, Vec3(0.38f), color);
  for (float x : {-0.08f, 0.08f})
    Shape(s, &f, name + "Eye", PrimitiveType::Sphere, {x, 2.08f, 0.17f}, Vec3(0.05f),
          {0.9f, 0.12f, 0.05f}, Vec3(0.f), 2.f);
  auto ctrl = std::make_shared<AnimatorController>(name);
  ctrl->AddState("idle", 1.f, true);
  for (const char* t : {"idle", "walk", "search", "sprint"}) ctrl->AddTrigger(t);
  ctrl->AddBool("Jumpscare");
  if (leaps) {
    const Vec3 from = f.transform.localPosition;
    const Vec3 euler{0.f, yaw, 0.f};
    const Vec3 to = from + f.transform.localRotation * Vec3(0.f, 0.25f, 1.f);
    ctrl->AddState("Jumpscare", 0.35f).tracks = {
        TransformTrack().Pose(0.f, from, euler).Pose(0.35f, to, euler + Vec3(-12.f, 0.f, 0.f))};
    ctrl->AddTransition("idle", "Jumpscare").OnBool("Jumpscare", true);
  }
  return f.AddComponent<Animator>(ctrl);
}

// The capture's sting: a shrill, beating cluster struck hard over a burst of noise, dying
// away over about 1.4 s.
std::shared_ptr<const AudioClip> StingClip() {
  const int n = int(1.4f * AudioClip::kSampleRate);
  std::vector<float> out(size_t(n), 0.f);
  const float partials[] = {196.f, 207.7f, 293.7f, 466.2f, 932.f};
  uint32_t noise = 12345u;
  for (int i = 0; i < n; ++i) {
    const float t = float(i) / float(AudioClip::kSampleRate);
    const float attack = std::min(1.f, t / 0.008f);
    float v = 0.f;
    for (float hz : partials) v += std::sin(6.2831853f * hz * t);
    noise = noise * 1664525u + 1013904223u;
    const float white = float(noise >> 8) / float(1u << 24) * 2.f - 1.f;
    v = v / 5.f * std::exp(-t * 2.6f) + white * 0.5f * std::exp(-t * 14.f);
    out[size_t(i)] = 0.8f * attack * v;
  }
  return AudioClip::Make("CaptureSting", std::move(out));
}

}  // namespace

void WireDays(HouseBuild& h) {
  Scene& s = h.scene;
  Object& flow = h.Need("DaysManager");
  h.NeedOn<DaysManager>(flow, "DaysManager");
  Object& canvas = h.Canvas();

  s.Create("Dayschecker").AddComponent<StartNewDay>();
  s.Create("Reset").AddComponent<DayReset>();

  // The day titles sit on the opening camera's black screen, so they go when it goes.
  StartCam* cam = s.FindComponent<StartCam>();
  Object* titleParent = cam && cam->BlackScreen ? cam->BlackScreen.get() : &canvas;
  for (int day = 1; day <= 5; ++day)
    if (!Find(h, "Day" + std::to_string(day) + "Text")) Title(h, *titleParent, day);
  // The blackout between days is a canvas of its own, drawn over everything: the game-over
  // branch switches the control canvas off while the screen must stay black. It fades in over
  // 1.5 s with a sting, so the capture's jump-scare camera is seen first. The red of a
  // chaser's capture lies under the black and goes with it when the day starts, so it never
  // stays on the next day (or under the pause menu) nor piles up from one day to the next.
  Object& blackout = ui::MakeCanvas(s, "Blackout", 50).object();
  for (const char* red : {"VorlaCaught", "TobrekCaught", "NOSCaught"})
    if (Object* o = Find(h, red)) o->SetParent(&blackout, false);
  Image& black = ui::MakeImage(blackout, "BlackoutImage", ui::Place::Fill(), kBlack);
  black.raycastTarget = false;
  GraphicFade& fade = black.object().AddComponent<GraphicFade>();
  fade.from = 0.f;
  fade.to = 1.f;
  fade.seconds = 1.5f;
  AudioSource& sting = s.Create("CaptureSting", &blackout).AddComponent<AudioSource>(StingClip());
  sting.playOnAwake = true;  // every time the blackout comes on
  sting.setVolume(0.9f);
  blackout.SetActive(false);
  // Hidden at every capture and never shown again: an empty group on the canvas.
  if (!Find(h, "StartButton")) ui::MakeRect(canvas, "StartButton", ui::Place::Fill());

  // Blood on the floor of the day-start bedroom: from day 2 on, and more on days 4 and 5.
  Object& start = h.Need("PlayerStartPosition");
  const Vec3 at = start.transform.position();
  Object& blood = Point(s, nullptr, "FloorBlood", at + Vec3(0.6f, 0.f, 0.8f));
  Shape(s, &blood, "BloodPool", PrimitiveType::Box, {0.f, 0.004f, 0.f}, {1.1f, 0.008f, 0.7f},
        {0.25f, 0.01f, 0.01f});
  blood.SetActive(false);
  Object& more = Point(s, nullptr, "Day4Blood", at + Vec3(-0.8f, 0.f, -0.5f));
  Shape(s, &more, "BloodTrail", PrimitiveType::Box, {0.f, 0.005f, 0.f}, {0.35f, 0.01f, 2.4f},
        {0.3f, 0.01f, 0.01f}, {0.f, 25.f, 0.f});
  Shape(s, &more, "BloodSmear", PrimitiveType::Box, {0.4f, 1.2f, 1.3f}, {0.02f, 0.8f, 0.5f},
        {0.3f, 0.01f, 0.01f});
  more.SetActive(false);

  // The game-over scene: the enemies stand round the day-start bed, seen from a fixed camera.
  Object& over = Point(s, nullptr, "GameOverScene", at);
  const float yaw = start.transform.eulerAngles().y;
  const Quat face = AngleAxis(yaw, kUp);
  auto around = [&](Vec3 local) { return at + face * local; };
  // Where the enemies stand at game over, unless the house has placed them.
  const std::pair<const char*, Vec3> overPoints[] = {{"VorlaGameoverPos", {-1.2f, 0.f, 2.2f}},
                                                     {"TobrekGameoverPos", {1.2f, 0.f, 2.2f}},
                                                     {"NOSGameoverPos", {0.f, 0.f, 3.f}},
                                                     {"QuillethGameoverPos", {0.f, 0.f, 1.4f}}};
  for (const auto& [name, local] : overPoints)
    if (!Find(h, name)) Point(s, &over, name, around(local), yaw + 180.f);
  Object& camObj = Point(s, &over, "GameOverCam", around({0.f, 1.5f, -0.6f}), yaw);
  camObj.AddComponent<Camera>();
  auto still = std::make_shared<AnimatorController>("GameOverBox");
  still->AddState("Idle", 1.f, true);
  Animator& box = camObj.AddComponent<Animator>(still);
  box.setEnabled(false);
  camObj.SetActive(false);
  Object& figures = s.Create("GameOverEnemies", &over);
  const Vec3 dark{0.08f, 0.07f, 0.07f};
  Figure(s, figures, "GameOverVorla", around({-1.1f, 0.f, 2.4f}), yaw + 180.f, dark);
  Figure(s, figures, "GameOverTobrek", around({1.1f, 0.f, 2.4f}), yaw + 180.f,
         {0.1f, 0.06f, 0.05f});
  Figure(s, figures, "GameOverNOS", around({0.f, 0.f, 3.2f}), yaw + 180.f, {0.05f, 0.05f, 0.08f});
  Figure(s, figures, "GameOverJumper", around({0.f, 0.f, 1.5f}), yaw + 180.f, dark, true);
  figures.SetActive(false);

  // The ghost's blood over the screen, hidden by every day start.
  if (!Find(h, "QuillethBlood")) h.Overlay("QuillethBlood", {0.45f, 0.02f, 0.02f, 0.55f});

  // The player camera's body and collider, which the capture effects let fall.
  Object& playerCam = h.Need("PlayerCamera");
  if (!playerCam.GetComponent<Rigidbody>()) {
    Rigidbody& rb = playerCam.AddComponent<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = true;
    SphereCollider& col = playerCam.AddComponent<SphereCollider>(0.15f);
    col.setEnabled(false);
  }

  // Props that return home: the house names them "ReturnProp..." and gives each a body.
  for (const auto& o : s.objects()) {
    if (o->name.rfind("ReturnProp", 0) != 0) continue;
    Rigidbody* rb = o->GetComponent<Rigidbody>();
    if (!rb) continue;
    Object& home = Point(s, nullptr, o->name + "Home", o->transform.position());
    home.transform.setRotation(o->transform.rotation());
    rb->isKinematic = true;
    MovingAssetsManager& m = o->AddComponent<MovingAssetsManager>();
    m.Target = R(rb);
    m.NewAsset = R(&home);
  }
}

void LinkDays(HouseBuild& h) {
  Scene& s = h.scene;
  DaysManager& d = h.NeedOn<DaysManager>("DaysManager", "DaysManager");
  StartNewDay& day = h.NeedOn<StartNewDay>("Dayschecker", "StartNewDay");
  DayReset& reset = h.NeedOn<DayReset>("Reset", "DayReset");
  Object& player = *h.player;
  CharacterControl& control = h.NeedOn<CharacterControl>(player, "CharacterControl");

  Vorla* vorla = s.FindComponent<Vorla>();
  Tobrek* tobrek = s.FindComponent<Tobrek>();
  NOS* nos = s.FindComponent<NOS>();
  QuillethAI* ghost = s.FindComponent<QuillethAI>();
  auto objOf = [](Component* c) { return Ref<Object>(c ? &c->object() : nullptr); };
  auto agentOf = [](Component* c) {
    return Ref<NavMeshAgent>(c ? c->object().GetComponent<NavMeshAgent>() : nullptr);
  };
  auto bodyOf = [](Component* c) {
    return Ref<Rigidbody>(c ? c->object().GetComponent<Rigidbody>() : nullptr);
  };

  // Player.
  d.Player = R(&control);
  d.PlayerT = R(&player);
  d.PlayerRig = control.PlayerPhysics;
  d.Char = R(player.GetComponent<CharacterController>());
  d.PlayerStartPosition = R(&h.Need("PlayerStartPosition"));
  Object& playerCam = h.Need("PlayerCamera");
  d.PlayerCam = R(playerCam.GetComponent<Camera>());
  d.PlayerAnim1 = R(h.Need("CrouchPivot").GetComponent<Animator>());
  d.PlayerAnim2 = R(h.Need("Hands").GetComponent<Animator>());
  d.CamRig = R(playerCam.GetComponent<Rigidbody>());
  d.CamCol = R(playerCam.GetComponent<Collider>());

  // Controls and screens.
  d.Canvas = R(&h.Canvas());
  d.Canvas2 = R(&h.Need("Blackout"));
  d.Day2Text = R(&h.Need("Day2Text"));
  d.Day3Text = R(&h.Need("Day3Text"));
  d.Day4Text = R(&h.Need("Day4Text"));
  d.Day5Text = R(&h.Need("Day5Text"));
  d.Joystick = control.JoystickScript;
  d.MobileInputScript = control.MobileScript;
  d.TouchScreen = control.TouchScript;
  d.JoystickOB = control.Joystick;
  d.Touch = control.TouchScreen;
  d.Settings = control.SettingsButton;
  d.CrouchStandController = control.CrouchStandController;
  HidePlayer* hides[] = {control.Hide.get(), control.Hide2.get(), control.Hide3.get()};
  Ref<Object>* hide[] = {&d.HideButton, &d.HideButton1, &d.HideButton2};
  Ref<Object>* leave[] = {&d.UnhideButton, &d.UnhideButton1, &d.UnhideButton2};
  for (int i = 0; i < 3; ++i) {
    *hide[i] = Want(hides[i] ? hides[i]->hideButton.get() : nullptr, "hide button");
    *leave[i] = Want(hides[i] ? hides[i]->stopHideButton.get() : nullptr, "leave button");
  }
  d.HideCam1 = Want(hides[0] ? hides[0]->hidingPlayer.get() : nullptr, "HideCam1");
  d.HideCam2 = Want(hides[1] ? hides[1]->hidingPlayer.get() : nullptr, "HideCam2");
  d.FootSteps = control.Footsteps;
  d.HandItems = R(h.Need("HandHolder").GetComponent<handObjectMoves>());
  d.Posss = Want(s.FindComponent<CameraFollow>(), "CameraFollow");
  d.Cam = WantObj(h, "Crosshair");
  d.StartButton = R(&h.Need("StartButton"));
  d.MainCam = R(&playerCam);
  StartCam* cam = s.FindComponent<StartCam>();
  d.StartCameraManager = Want(cam, "StartCam");
  d.StartCamera = Want(cam ? cam->StartCamera.get() : nullptr, "StartCamera");
  d.BlackScreenGameObject = Want(cam ? cam->BlackScreen.get() : nullptr, "BlackScreen");
  d.Dayschecker = R(&day);

  // Enemies.
  d.Vorla = objOf(Want(vorla, "Vorla").get());
  d.Tobrek = objOf(Want(tobrek, "Tobrek").get());
  d.NOS = objOf(Want(nos, "NOS").get());
  d.Quilleth = objOf(Want(ghost, "QuillethAI").get());
  d.VorlaAI = R(vorla);
  d.TobrekAI = R(tobrek);
  d.NOSAI = R(nos);
  d.QuillethAIScript = R(ghost);
  d.RayQuilleth = Want(s.FindComponent<QuillethRaycast>(), "QuillethRaycast");
  d.QuillethAIn = ghost ? ghost->ai : agentOf(ghost);
  // Each enemy starts every day where it stood on the first.
  Ref<Object>* points[] = {&d.RespawnPointVorla, &d.RespawnPointTobrek, &d.RespawnPointNOS,
                           &d.QuillethRespawn};
  const char* pointNames[] = {"RespawnPointVorla", "RespawnPointTobrek", "RespawnPointNOS",
                              "QuillethRespawn"};
  Component* who[] = {vorla, tobrek, nos, ghost};
  for (int i = 0; i < 4; ++i) {
    Object* p = Find(h, pointNames[i]);
    if (!p && who[i]) {
      p = &Point(s, nullptr, pointNames[i], who[i]->object().transform.position());
      p->transform.setRotation(who[i]->object().transform.rotation());
    }
    *points[i] = Want(p, pointNames[i]);
  }
  d.VorlaRig = bodyOf(vorla);
  for (Component* c : {static_cast<Component*>(vorla), static_cast<Component*>(tobrek),
                       static_cast<Component*>(nos)})
    if (c && !c->object().GetComponent<Rigidbody>()) Lacks(c->object().name + " body");
  d.TobrekRig = bodyOf(tobrek);
  d.NOSRig = bodyOf(nos);
  // Every enemy is frozen at game over through its body; the ghost floats without one, so it
  // gets a kinematic body that does nothing else.
  if (ghost && !ghost->object().GetComponent<Rigidbody>()) {
    Rigidbody& rb = ghost->object().AddComponent<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
  }
  d.QuillethRig = bodyOf(ghost);
  d.VorlaSpawner = Want(s.FindComponent<EnemySpawner>(), "EnemySpawner");
  d.TobrekRespawner = Want(s.FindComponent<TobrekRespawn>(), "TobrekRespawn");
  d.NosferatuSpawner = Want(s.FindComponent<NosRespawn>(), "NosRespawn");
  d.Enemies =
      vorla && vorla->object().parent() ? R(vorla->object().parent()) : WantObj(h, "Enemies");
  d.GameOverEnemies = R(&h.Need("GameOverEnemies"));

  // Capture effects.
  // The fifth is the blast's camera, on its holder at the player's eyes.
  Ref<Object>* jsCams[] = {&d.JumpscareCam1, &d.JumpscareCam2, &d.JumpscareCam3, &d.JumpscareCam4,
                           &d.JumpscareCam5};
  Ref<Rigidbody>* jsRigs[] = {&d.Jumpscare1Rig, &d.Jumpscare2Rig, &d.Jumpscare3Rig,
                              &d.Jumpscare4Rig, &d.Jumpscare5Rig};
  Ref<Object>* jsRest[] = {&d.JsTrans1, &d.JsTrans2, &d.JsTrans3, &d.JsTrans4, &d.JsTrans5};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    Object* c = Find(h, "JumpscareCam" + n);
    *jsCams[i] = Want(c, "JumpscareCam");
    *jsRigs[i] = R(c ? c->GetComponent<Rigidbody>() : nullptr);
    if (c) {
      // The camera's rest pose, taken as built, to put it back after it fell.
      Object& rest = Point(s, c->parent(), "JsTrans" + n, c->transform.position());
      rest.transform.setRotation(c->transform.rotation());
      *jsRest[i] = R(&rest);
    }
  }
  d.FloorBlood = R(&h.Need("FloorBlood"));
  d.Day4Blood = R(&h.Need("Day4Blood"));
  d.QuillethBlood =
      Want(Find(h, "QuillethBlood") ? Find(h, "QuillethBlood")->GetComponent<Image>() : nullptr,
           "QuillethBlood");
  d.Shake = Want(ghost ? ghost->Shake.get() : nullptr, "Shake");
  d.QuillethSound = Want(ghost ? ghost->staticSound.get() : nullptr, "QuillethSound");
  d.QuillethCam = Want(ghost ? ghost->JSCam.get() : nullptr, "QuillethCam");

  // Game over.
  d.VorlaGameoverPos = R(&h.Need("VorlaGameoverPos"));
  d.TobrekGameoverPos = R(&h.Need("TobrekGameoverPos"));
  d.NOSGameoverPos = R(&h.Need("NOSGameoverPos"));
  d.QuillethGameoverPos = R(&h.Need("QuillethGameoverPos"));
  Object& overCam = h.Need("GameOverCam");
  d.GameOverCam = R(&overCam);
  d.GAMEOVERSCRIPT = Want(s.FindComponent<GameOver>(), "GameOver");
  d.Box = R(overCam.GetComponent<Animator>());
  d.Reset = R(&reset);

  // Day start.
  day.Vorla = d.Vorla;
  day.Tobrek = d.Tobrek;
  day.NOS = d.NOS;
  day.Quilleth = d.Quilleth;
  day.VorlaAI = R(vorla);
  day.TobrekAI = R(tobrek);
  day.NosAI = R(nos);
  day.QuillethAII = R(ghost);
  day.QuillethAIn = d.QuillethAIn;
  day.ExtremeLocks = WantObj(h, "ExtremeLocks");
  Ref<Object>* creak[] = {&day.CreackFloor1, &day.CreackFloor2, &day.CreackFloor3,
                          &day.CreackFloor4, &day.CreackFloor5, &day.CreackFloor6};
  if (h.creaks.size() != 6)
    throw HouseError("creaking planks", "", std::to_string(h.creaks.size()) + " built, not 6");
  for (CreakParts& c : h.creaks) *creak[c.number - 1] = R(&c.zone);
  Object* music = Find(h, "Music");
  day.Music = Want(music ? music->GetComponent<AudioSource>() : nullptr, "Music");
  Object* toggle = Find(h, "MusicToggleIngame");
  day.MusicToggleIngame = Want(toggle ? toggle->GetComponent<Toggle>() : nullptr, "MusicToggle");
  day.Player = R(&control);
  day.Days = R(&d);
  day.TB = WantObj(h, "TB");

  // House reset: door slots 1-9, 11 and 12 (door 10 is left as it is).
  const int doorFor[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
  Ref<Animator>* da[] = {&reset.Door1, &reset.Door2,  &reset.Door3, &reset.Door4,
                         &reset.Door5, &reset.Door6,  &reset.Door7, &reset.Door8,
                         &reset.Door9, &reset.Door10, &reset.Door11};
  Ref<NavMeshObstacle>* dn[] = {&reset.Nav1, &reset.Nav2,  &reset.Nav3, &reset.Nav4,
                                &reset.Nav5, &reset.Nav6,  &reset.Nav7, &reset.Nav8,
                                &reset.Nav9, &reset.Nav10, &reset.Nav11};
  Ref<Door>* ds[] = {&reset.Door1Script,  &reset.Door2Script, &reset.Door3Script,
                     &reset.Door4Script,  &reset.Door5Script, &reset.Door6Script,
                     &reset.Door7Script,  &reset.Door8Script, &reset.Door9Script,
                     &reset.Door10Script, &reset.Door11Script};
  for (int i = 0; i < 11; ++i) {
    DoorParts& door = h.DoorNumber(doorFor[i]);
    *da[i] = R(&door.animator);
    *dn[i] = R(&door.obstacle);
    *ds[i] = R(&door.script);
  }
  reset.DoorInteract = Want(s.FindComponent<DoorInteraction>(), "DoorInteraction");
  Ref<Animator>* wa[] = {&reset.Drawer11,   &reset.Drawer22,   &reset.Drawer33,  &reset.Drawer44,
                         &reset.Drawer55,   &reset.Drawer66,   &reset.Drawer77,  &reset.Drawer88,
                         &reset.Lucka1Anim, &reset.Lucka2Anim, &reset.Lucka3Anim};
  Ref<Drawers>* ws[] = {&reset.Drawer1Script, &reset.Drawer2Script, &reset.Drawer3Script,
                        &reset.Drawer4Script, &reset.Drawer5Script, &reset.Drawer6Script,
                        &reset.Drawer7Script, &reset.Drawer8Script, &reset.Lucka1,
                        &reset.Lucka2,        &reset.Lucka3};
  for (int i = 0; i < 11; ++i) {
    DrawerParts& part = i < 8 ? h.DrawerNumber(i + 1) : h.LockerNumber(i - 7);
    *wa[i] = R(&part.animator);
    *ws[i] = R(&part.script);
  }
  reset.DrawerInt = Want(s.FindComponent<DrawersInteraction>(), "DrawersInteraction");
  reset.VorlaAI = R(vorla);
  reset.TobrekAI = R(tobrek);
  reset.nosAI = R(nos);
  reset.GAI = agentOf(vorla);
  reset.TbkAI = agentOf(tobrek);
  reset.NOSAI = agentOf(nos);
  reset.NOS = d.NOS;
}

}  // namespace lh::game
