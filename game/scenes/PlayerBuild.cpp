#include "game/scenes/PlayerBuild.hpp"

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/KeyButton.hpp"
#include "engine/ui/KeyStick.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/DropPointGuard.hpp"
#include "game/interaction/Interact.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/Footsteps.hpp"
#include "game/player/GroundCheck.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MobileInput.hpp"
#include "game/player/PlayerBreath.hpp"
#include "game/player/StepSounds.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/player/pushRigidbody.hpp"
#include "game/puzzles/EnterBearTrap.hpp"

namespace lh::game {

namespace {

// Eye height above the feet, for a body 1.8 tall. The head-bob keys, the camera holder and the
// starting place of the hands share it; if they disagreed, the view would jump as soon as an
// animation began.
constexpr float kEyeHeight = 1.6f;

// The keys hold full positions and not offsets, so each starts from the eye point; a key near zero
// would drop the camera to the floor. Walkkk, for example, goes from y 1.6 to 1.565 at 0.15 s,
// back at 0.3 s, down on the other side at 0.45 s and back at 0.6 s. The last key equals the
// first, so the loop has no seam.
std::shared_ptr<AnimatorController> HeadBobController() {
  auto c = std::make_shared<AnimatorController>("HeadBob");
  const Vec3 eye{0.f, kEyeHeight, 0.f};
  c->AddState("Idleee").tracks = {TransformTrack().Position(0.f, eye)};
  // One step left, one right per loop; later days walk heavier.
  auto walk = [&](const char* name, float period, float lift, float sway) {
    TransformTrack t;
    t.Position(0.f, eye)
        .Position(period * 0.25f, eye + Vec3(sway, -lift, 0.f))
        .Position(period * 0.5f, eye)
        .Position(period * 0.75f, eye + Vec3(-sway, -lift, 0.f))
        .Position(period, eye);
    c->AddState(name, period, true).tracks = {t};
  };
  walk("Walkkk", 0.6f, 0.035f, 0.015f);
  walk("WalkAnimationDay2", 0.7f, 0.05f, 0.022f);
  walk("WalkAnimationD3", 0.8f, 0.07f, 0.03f);
  return c;
}

// These move the pivot above the camera holder, so the values are offsets from standing: crouched,
// the eye is at 1.6 - 0.75 = 0.85. Crouch ends where Stand begins and the other way round, so the
// two join without a jump.
std::shared_ptr<AnimatorController> CrouchController() {
  auto c = std::make_shared<AnimatorController>("Crouch");
  c->AddState("Upright").tracks = {TransformTrack().Position(0.f, Vec3(0.f))};
  c->AddState("Crouch", 0.25f).tracks = {
      TransformTrack().Position(0.f, Vec3(0.f)).Position(0.25f, Vec3(0.f, -0.75f, 0.f))};
  c->AddState("Stand", 0.25f).tracks = {
      TransformTrack().Position(0.f, Vec3(0.f, -0.75f, 0.f)).Position(0.25f, Vec3(0.f))};
  return c;
}

std::shared_ptr<AnimatorController> HandsController() {
  auto c = std::make_shared<AnimatorController>("Hands");
  const Vec3 rest{0.3f, -0.3f, 0.6f}, restTurn{-3.f, -4.f, 0.f};
  c->AddState("Idleee").tracks = {TransformTrack().Pose(0.f, rest, restTurn)};
  // A shot's kick: back and up, and settled again.
  c->AddState("Shoot", 0.35f).tracks = {
      TransformTrack()
          .Pose(0.f, rest, restTurn)
          .Pose(0.07f, rest + Vec3(0.f, 0.04f, -0.12f), restTurn + Vec3(-14.f, 0.f, 0.f))
          .Pose(0.35f, rest, restTurn)};
  c->AddTransition("Shoot", "Idleee").AfterExitTime(1.f);
  return c;
}

Object& Shape(Scene& s, const std::string& name, PrimitiveType type, Vec3 pos, Vec3 scale,
              Vec3 color, Object* parent, Vec3 euler = Vec3(0.f), float glow = 0.f) {
  Object& o = s.Create(name, parent);
  o.transform.localPosition = pos;
  o.transform.localScale = scale;
  o.transform.localRotation = Euler(euler);
  o.AddComponent<MeshRenderer>(type, color).emission = glow;
  return o;
}

Object& Group(Object& parent, const std::string& name) {
  return ui::MakeRect(parent, name, ui::Place::Fill()).object();
}

// A place with the pivot in the middle, anchored at one point of the parent.
ui::Place Centred(Vec2 anchor, Vec2 position, Vec2 size) {
  // The changed pivot makes the position mean the centre and not a corner. The joystick, 320 wide
  // at (270, 270) from the bottom-left corner, therefore covers 110 to 430 both ways.
  ui::Place p = ui::Place::At(anchor, position, size);
  p.pivot = Vec2(0.5f);
  return p;
}

// An empty key gives a button without a keyboard shortcut. Pause and resume both use escape; the
// resume button sits inside the pause menu, which starts inactive.
Button& KeyedButton(Object& parent, const std::string& name, const ui::Place& place,
                    const std::string& label, const std::string& key) {
  Button& b = ui::MakeButton(parent, name, place, label);
  if (!key.empty()) b.object().AddComponent<KeyButton>().key = key;
  return b;
}

// A hand object: a small shape in the hand, hidden until its item is held.
struct HandLook {
  PrimitiveType type;
  Vec3 scale;
  Vec3 color;
  Vec3 euler;
};
// Matched to kHandObjects by index, so the order of the two lists has to agree or an item appears
// with another one's shape. The loop that reads this table runs over the names, so there must not
// be more than ten of them.
constexpr HandLook kHandLooks[10] = {
    {PrimitiveType::Cylinder, {0.06f, 0.07f, 0.06f}, {0.8f, 0.6f, 0.1f}, {0, 0, 0}},  // battery
    {PrimitiveType::Box, {0.05f, 0.04f, 0.35f}, {0.7f, 0.1f, 0.1f}, {0, 0, 0}},    // chain cutter
    {PrimitiveType::Box, {0.03f, 0.02f, 0.12f}, {0.7f, 0.55f, 0.25f}, {0, 0, 0}},  // old key
    {PrimitiveType::Box, {0.03f, 0.02f, 0.12f}, {0.3f, 0.9f, 0.9f}, {0, 0, 0}},    // secret key
    {PrimitiveType::Cylinder,
     {0.025f, 0.1f, 0.025f},
     {0.9f, 0.8f, 0.1f},
     {90, 0, 0}},                                                                   // screwdriver
    {PrimitiveType::Box, {0.03f, 0.02f, 0.1f}, {0.8f, 0.8f, 0.85f}, {0, 0, 0}},     // padlock key
    {PrimitiveType::Box, {0.14f, 0.18f, 0.04f}, {0.5f, 0.15f, 0.35f}, {0, 20, 0}},  // book
    {PrimitiveType::Box, {0.04f, 0.04f, 0.3f}, {0.45f, 0.3f, 0.2f}, {0, 0, 0}},     // hammer
    {PrimitiveType::Box, {0.06f, 0.08f, 0.6f}, {0.25f, 0.2f, 0.18f}, {0, 0, 0}},    // shotgun
    {PrimitiveType::Cylinder, {0.03f, 0.15f, 0.03f}, {0.5f, 0.5f, 0.55f}, {80, 0, 0}},  // lever
};

}  // namespace

PlayerParts BuildPlayer(Scene& s, Object& ui, const PlayerOptions& opt) {
  PlayerParts p;

  // --- canvas controls, before the player: the look field's delta is ready when the bridge
  // reads it ---
  Image& field =
      ui::MakeImage(ui, "TouchField", ui::Place::Span({0.35f, 0.f}, {1.f, 1.f}), Vec4(0.f));
  p.touchField = &field.object();
  p.look = &field.object().AddComponent<FixedTouchField>();

  Image& stickBg =
      ui::MakeImage(ui, "Joystick", Centred({0.f, 0.f}, {270.f, 270.f}, {320.f, 320.f}),
                    Vec4(1.f, 1.f, 1.f, 0.18f), ImageShape::Circle);
  p.joystick = &stickBg.object();
  p.knob = &ui::MakeImage(stickBg.object(), "Knob", ui::Place::Centre({0.f, 0.f}, {130.f, 130.f}),
                          Vec4(1.f, 1.f, 1.f, 0.55f), ImageShape::Circle);
  p.stick = &stickBg.object().AddComponent<JoyStick>();
  stickBg.object().AddComponent<KeyStick>();
  p.stick->Idle = true;

  Object& hud = Group(ui, "Hud");
  if (!opt.title.empty())
    ui::MakeText(hud, "Title", ui::Place::At({0.f, 1.f}, {40.f, -30.f}, {900.f, 60.f}), opt.title,
                 44.f, ui::kTextColor, TextAlign::MiddleLeft);
  ui::MakeImage(hud, "Crosshair", ui::Place::Centre({0.f, 0.f}, {10.f, 10.f}),
                Vec4(1.f, 1.f, 1.f, 0.6f), ImageShape::Circle)
      .raycastTarget = false;

  Object& handButtons = Group(ui, "HandButtons");
  Object& rings = Group(ui, "Rings");
  Object& needTexts = Group(ui, "NeedTexts");
  Object& dropButtons = Group(ui, "DropButtons");
  Object& doorsButtons = Group(ui, "DoorsButtons");

  p.run = &KeyedButton(ui, "RunButton", Centred({1.f, 0.f}, {-140.f, 320.f}, {190.f, 110.f}), "Run",
                       "r");
  p.walk = &KeyedButton(ui, "WalkButton", Centred({1.f, 0.f}, {-140.f, 450.f}, {190.f, 110.f}),
                        "Walk", "v");
  p.crouchStand = &Group(ui, "CrouchStandController");
  p.crouch = &KeyedButton(*p.crouchStand, "CrouchButton",
                          Centred({1.f, 0.f}, {-140.f, 150.f}, {190.f, 130.f}), "Crouch", "c");
  p.stand = &KeyedButton(*p.crouchStand, "StandButton",
                         Centred({1.f, 0.f}, {-140.f, 150.f}, {190.f, 130.f}), "Stand", "x");
  p.stand->object().SetActive(false);
  p.pause = &KeyedButton(ui, "SettingsButton", Centred({1.f, 1.f}, {-90.f, -80.f}, {110.f, 110.f}),
                         "II", "escape");

  p.pauseMenu =
      &ui::MakeImage(ui, "PauseMenu", ui::Place::Fill(), Vec4(0.f, 0.f, 0.f, 0.72f)).object();
  ui::MakeText(*p.pauseMenu, "Title", ui::Place::Centre({0.f, 330.f}, {800.f, 120.f}), "Paused",
               96.f);
  p.resume = &KeyedButton(*p.pauseMenu, "ResumeButton",
                          ui::Place::Centre({0.f, 170.f}, {420.f, 120.f}), "Resume", "escape");
  // Finger-sized controls stacked under the resume button, all within the middle 5/6 of the
  // canvas (a dense phone's touch floor scales it up to 1.2 times): look speed here, then the
  // house's music and captions switches (at -170 and -300).
  ui::MakeText(*p.pauseMenu, "SensLabel", ui::Place::Centre({0.f, 50.f}, {600.f, 60.f}),
               "Look speed", 36.f);
  // Shows the stored look speed; only a player moving it writes the store.
  const float storedSens = s.engine().settings().GetFloat(SettingsKeys::Sens, 2.f);
  p.sens =
      &ui::MakeSlider(*p.pauseMenu, "SensSlider", ui::Place::Centre({0.f, -40.f}, {600.f, 110.f}),
                      0.2f, 6.f, storedSens > 0.f ? storedSens : 2.f);
  p.pauseMenu->SetActive(false);

  // --- footstep sounds: switched on while the stick is held, each footfall on the floor
  // under him (the feet are set once he exists, below) ---
  auto steps = [&](const std::string& name, StepSurface fallback) -> Object& {
    Object& o = s.Create(name);
    AudioSource& src = o.AddComponent<AudioSource>(Synth::Step(fallback, 0));
    src.playOnAwake = false;
    src.setVolume(0.7f);
    StepSounds& falls = o.AddComponent<StepSounds>();
    falls.source = Ref<AudioSource>(&src);
    falls.fallback = fallback;
    o.SetActive(false);
    return o;
  };
  p.floorSteps = &steps("fOOTsTERPS", StepSurface::Wood);
  p.grassSteps = &steps("FootstepsGrass", StepSurface::Grass);

  // --- the player ---
  Object& player = s.Create("Player");
  p.player = &player;
  player.tag = "Player";
  player.transform.localPosition = opt.position;
  player.transform.localRotation = Euler(0.f, opt.yaw, 0.f);
  p.mover = &player.AddComponent<CharacterController>();
  p.mover->radius = 0.35f;
  p.mover->height = 1.8f;
  p.mover->center = {0.f, 0.9f, 0.f};
  // Input runs look field -> bridge -> controller within one frame: the bridge goes first.
  p.bridge = &player.AddComponent<MobileInput>();
  p.control = &player.AddComponent<CharacterControl>();
  p.pickup = opt.addInteract ? &opt.addInteract(player) : &player.AddComponent<Interact>();
  p.body = &player.AddComponent<Rigidbody>();
  p.body->isKinematic = true;
  player.AddComponent<pushRigidbody>().pushPower = 2.f;
  p.footsteps = &player.AddComponent<Footsteps>();
  for (Object* o : {p.floorSteps, p.grassSteps})
    o->GetComponent<StepSounds>()->feet = Ref<Object>(&player);

  p.crouchPivot = &s.Create("CrouchPivot", &player);
  p.crouchAnim = &p.crouchPivot->AddComponent<Animator>(CrouchController());
  p.camHolder = &s.Create("MainCamHolder", p.crouchPivot);
  p.camHolder->transform.localPosition = {0.f, kEyeHeight, 0.f};
  p.headBob = &p.camHolder->AddComponent<Animator>(HeadBobController());
  p.camera = &s.Create("PlayerCamera", p.camHolder);
  p.camera->tag = "MainCamera";
  p.cam = &p.camera->AddComponent<Camera>();
  p.cam->fieldOfView = 66.f;
  p.cam->nearClipPlane = 0.05f;
  p.camera->AddComponent<AudioListener>();
  {
    // His breathing, in his own ears; on an object of its own, which stays active while hiding
    // or a cutscene takes his body and camera away.
    Object& lungsObject = s.Create("Breath");
    AudioSource& breath = lungsObject.AddComponent<AudioSource>();
    breath.playOnAwake = false;
    PlayerBreath& lungs = lungsObject.AddComponent<PlayerBreath>();
    lungs.player = Ref<CharacterControl>(p.control);
    lungs.breath = Ref<AudioSource>(&breath);
    lungs.calm = Synth::Get(SynthSound::BreathCalm);
    lungs.winded = Synth::Get(SynthSound::BreathRun);
    lungs.hiding = Synth::Get(SynthSound::BreathHiding);
  }
  // The look rays start at the eye and run along the view.
  p.seeRay = &s.Create("SeeRay", p.camera);
  Object& torch = s.Create("Flashlight", p.camera);
  // Held low and to the right of the eye, so the shadows it casts show beside what casts them.
  torch.transform.localPosition = {0.18f, -0.22f, 0.f};
  p.flashlight = &torch.AddComponent<Light>(LightType::Spot);
  p.flashlight->shadows = true;
  p.flashlight->color = {1.f, 0.95f, 0.85f};
  p.flashlight->range = 16.f;
  p.flashlight->spotAngle = 52.f;
  p.flashlight->intensity = 1.7f;
  // Items are dropped here, in front of the player at waist height.
  p.dropPoint = &s.Create("dropPoint", &player);
  p.dropPoint->transform.localPosition = {0.f, 1.f, 0.8f};
  // ...but never inside or behind a wall he stands against.
  DropPointGuard& guard = p.dropPoint->AddComponent<DropPointGuard>();
  guard.player = Ref<Object>(&player);
  guard.bodyRadius = p.mover->radius;

  p.feet = &s.Create("GroundCheck", &player);
  p.feet->transform.localPosition = {0.f, 0.1f, 0.f};
  AudioSource& thud = p.feet->AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
  thud.playOnAwake = false;
  thud.setVolume(0.5f);
  p.ground = &p.feet->AddComponent<GroundCheck>();
  p.ground->distanceThreshold = 0.2f;
  p.ground->Groundchecksound = Ref<AudioSource>(&thud);

  // Hand-item holder: keeps to the camera and turns after it; holds a small torch and the
  // ten hand objects, each hidden until its item is held.
  p.handHolder = &s.Create("HandHolder");
  p.handHolder->transform.localPosition = opt.position + Vec3(0.f, kEyeHeight, 0.f);
  p.handHolder->transform.localRotation = Euler(0.f, opt.yaw, 0.f);
  p.handHolder->AddComponent<handObjectMoves>().goFollow = Ref<Object>(p.camera);
  p.hands = &s.Create("Hands", p.handHolder);
  p.handsAnim = &p.hands->AddComponent<Animator>(HandsController());
  // What he holds sits at the flashlight: it casts no shadow (the torch cannot shadow its own
  // beam, and an item in the hand would black out half the view).
  auto noShadow = [](Object& o) { o.GetComponent<MeshRenderer>()->castShadows = false; };
  noShadow(Shape(s, "TorchBody", PrimitiveType::Cylinder, Vec3(0.f), {0.04f, 0.08f, 0.04f},
                 {0.15f, 0.15f, 0.17f}, p.hands, {90.f, 0.f, 0.f}));
  noShadow(Shape(s, "TorchLens", PrimitiveType::Cylinder, {0.f, 0.f, 0.085f}, {0.05f, 0.01f, 0.05f},
                 {1.f, 0.95f, 0.8f}, p.hands, {90.f, 0.f, 0.f}, 1.5f));
  for (size_t i = 0; i < kHandObjects.size(); ++i) {
    const HandLook& l = kHandLooks[i];
    Object& item = Shape(s, kHandObjects[i], l.type, {-0.32f, 0.02f, 0.1f}, l.scale, l.color,
                         p.hands, l.euler, 0.15f);
    noShadow(item);
    item.SetActive(false);
    p.handItems[i] = &item;
  }

  // --- wiring inside the rig ---
  p.bridge->joyStick = Ref<JoyStick>(p.stick);
  p.bridge->TouchField = Ref<FixedTouchField>(p.look);
  p.stick->HeadBob = Ref<Animator>(p.headBob);
  p.stick->fOOTsTERPS = Ref<Object>(p.floorSteps);
  p.stick->FootstepsGrass = Ref<Object>(p.grassSteps);

  CharacterControl& c = *p.control;
  c.gravity = 20.f;
  c.playerCamera = Ref<Camera>(p.cam);
  c.CCPlayer = Ref<CharacterController>(p.mover);
  c.Canvas = Ref<Object>(&ui);
  c.PlayerPhysics = Ref<Rigidbody>(p.body);
  c.PlayerAnim = Ref<Animator>(p.handsAnim);
  c.walk_Btn = Ref<Object>(&p.walk->object());
  c.crouch_Button = Ref<Object>(&p.crouch->object());
  c.stand_Button = Ref<Object>(&p.stand->object());
  c.Pickup = Ref<Interact>(p.pickup);
  c.pauseMenuScreen = Ref<Object>(p.pauseMenu);
  c.Footsteps = Ref<Object>(p.floorSteps);
  c.Joystick = Ref<Object>(p.joystick);
  c.TouchScreen = Ref<Object>(p.touchField);
  c.MobileScript = Ref<MobileInput>(p.bridge);
  c.TouchScript = Ref<FixedTouchField>(p.look);
  c.SettingsButton = Ref<Object>(&p.pause->object());
  c.CrouchStandController = Ref<Object>(p.crouchStand);
  c.Handler = Ref<Image>(p.knob);
  c.JoystickScript = Ref<JoyStick>(p.stick);
  c.PlayerC = Ref<Animator>(p.crouchAnim);
  c.GC = Ref<AudioSource>(&thud);
  c.HandButtons = Ref<Object>(&handButtons);
  c.Rings = Ref<Object>(&rings);
  c.NeedTexts = Ref<Object>(&needTexts);
  c.DropButtons = Ref<Object>(&dropButtons);
  c.DoorsButtons = Ref<Object>(&doorsButtons);
  c.MainCamHolderAnim = Ref<Animator>(p.headBob);

  p.run->onClick.AddCall(player, "CharacterControl", "Run");
  p.walk->onClick.AddCall(player, "CharacterControl", "Walk");
  p.crouch->onClick.AddCall(player, "CharacterControl", "Crouch");
  p.stand->onClick.AddCall(player, "CharacterControl", "Stand");
  p.pause->onClick.AddCall(player, "CharacterControl", "Stop");
  p.resume->onClick.AddCall(player, "CharacterControl", "Visible");
  // The look-speed slider stores its value as the menu's slider would, for the next resume.
  p.sens->onValueChanged.AddListener([ref = Ref<CharacterControl>(p.control)](float v) {
    ref->engine().settings().SetFloat(SettingsKeys::Sens, v);
    ref->Sensitivity(v);
  });
  return p;
}

// Call it after BuildPlayer with the parts that came back, since the controller, stick and
// footsteps are used here without a check.
void LinkPlayer(PlayerParts& p, const PlayerLinks& l) {
  CharacterControl& c = *p.control;
  c.DaysScript = Ref<DaysManager>(l.days);
  p.stick->Days = Ref<DaysManager>(l.days);
  p.footsteps->Days = Ref<DaysManager>(l.days);
  p.stick->FootseptsScript = Ref<PITIO>(l.tracker);
  c.Hide = Ref<HidePlayer>(l.hides[0]);
  c.Hide2 = Ref<HidePlayer>(l.hides[1]);
  c.Hide3 = Ref<HidePlayer>(l.hides[2]);
  c.Traps = Ref<EnterBearTrap>(l.traps);
  Ref<CrouchBlock>* cb[] = {&c.CrouchBlocker, &c.CrouchBlocker2, &c.CrouchBlocker3,
                            &c.CrouchBlocker4, &c.CrouchBlocker5};
  // The table turns numbered fields into something a loop can fill: crouchZones[0] goes to
  // CrouchBlocker and crouchZones[4] to CrouchBlocker5. The pushes below work the same way, so the
  // arrays need at least 5 and 10 entries.
  for (size_t i = 0; i < 5; ++i) *cb[i] = Ref<CrouchBlock>(l.crouchZones[i]);
  Ref<AddforceItems>* af[] = {&c.Addforce1, &c.Addforce2, &c.Addforce3, &c.Addforce4,
                              &c.Addforce5, &c.Addforce6, &c.Addforce7, &c.Addforce8,
                              &c.Addforce9, &c.Addforce10};
  for (size_t i = 0; i < 10; ++i) *af[i] = Ref<AddforceItems>(l.pushes[i]);
}

}  // namespace lh::game
