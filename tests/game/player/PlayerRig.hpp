#pragma once
// A small player rig on a flat floor, wired as the house wires it: the controller with its
// mover and input bridge, a camera child, the joystick and look field on a canvas, the
// button groups the pause screen hides, footstep objects, and the day manager and tracker.
//
// The screen is 960x540 and the canvas reference 1920x1080, so one canvas unit is half a
// pixel. Everything is built before Awake, as a scene file would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/FixedTouchField.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MobileInput.hpp"
#include "game/puzzles/EnterBearTrap.hpp"

namespace lh::test {

using namespace lh::game;

// Records every drop the controller asks for, in order. A per-drop hook lets a test change
// what is held in the middle of DropAll.
class RecordingInteract : public Interact {
 public:
  std::vector<std::string> drops;
  std::function<void(const std::string&)> onDrop;

  void DropshooootGun() override {
    Note("shotgun", [&] { Interact::DropshooootGun(); });
  }
  void DropSecretKey() override {
    Note("secretkey", [&] { Interact::DropSecretKey(); });
  }
  void DropBattery() override {
    Note("battery", [&] { Interact::DropBattery(); });
  }
  void DropChainCutter() override {
    Note("chaincutter", [&] { Interact::DropChainCutter(); });
  }
  void DropOldKey() override {
    Note("oldkey", [&] { Interact::DropOldKey(); });
  }
  void Dropteddy() override {
    Note("teddy", [&] { Interact::Dropteddy(); });
  }
  void DroppHammmmmerrr() override {
    Note("hammer", [&] { Interact::DroppHammmmmerrr(); });
  }
  void DropppLever() override {
    Note("lever", [&] { Interact::DropppLever(); });
  }
  void DropScrewdriver() override {
    Note("screwdriver", [&] { Interact::DropScrewdriver(); });
  }
  void DropPadlock() override {
    Note("padlock", [&] { Interact::DropPadlock(); });
  }

 private:
  template <class F>
  void Note(const std::string& item, F base) {
    drops.push_back(item);
    base();
    if (onDrop) onDrop(item);
  }
};

// An animator whose controller knows every state the player parts play.
inline Animator& AddStates(Object& o, const std::vector<std::string>& states) {
  auto ctrl = std::make_shared<AnimatorController>(o.name);
  for (auto& s : states) ctrl->AddState(s, 1.f, true);
  return o.AddComponent<Animator>(ctrl);
}

class PlayerRig : public ::testing::Test {
 public:
  static constexpr float kGravity = 20.f;
  static constexpr Vec2 kStickCanvas{-600.f, -250.f};  // stick centre, canvas units
  static constexpr float kStickSize = 300.f;           // canvas units, square

  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "rig", [](Scene&) {});
    engine.LoadScene(0);
    input().setScreenSize({960.f, 540.f});
    Build();
  }

  Scene& scene() { return *engine.scene(); }
  Input& input() { return engine.service<Input>(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  // Screen pixels of a point of the stick: (0,0) its centre, (1,0) the middle of its right edge.
  static Vec2 StickPx(Vec2 frac) {
    const Vec2 centre = kStickCanvas * 0.5f + Vec2(480.f, 270.f);
    return centre + frac * (kStickSize * 0.25f);
  }
  Vec3 PlayerPos() const { return player->transform.position(); }
  // Lets the player settle on the floor with the stick released.
  void Settle() {
    stick->Idle = true;
    Frames(30);
  }

  Engine engine{11};
  Object* player = nullptr;
  Object* camera = nullptr;
  CharacterControl* control = nullptr;
  CharacterController* mover = nullptr;
  MobileInput* bridge = nullptr;
  RecordingInteract* pickup = nullptr;
  JoyStick* stick = nullptr;
  Image* knob = nullptr;
  FixedTouchField* look = nullptr;
  DaysManager* days = nullptr;
  PITIO* tracker = nullptr;
  Animator* headBob = nullptr;
  Object* floorSteps = nullptr;
  Object* grassSteps = nullptr;
  Object* crouchStand = nullptr;
  Object* pauseMenu = nullptr;
  HidePlayer* hides[3] = {};
  EnterBearTrap* trap = nullptr;
  CrouchBlock* blockers[5] = {};
  AddforceItems* pushes[10] = {};

 private:
  Object& Group(Object& parent, const std::string& name) {
    return ui::MakeRect(parent, name, ui::Place::Fill()).object();
  }

  void Build() {
    Scene& s = scene();
    auto guard = s.DeferLifecycle();

    Object& floor = s.Create("Floor");
    floor.transform.localPosition = {0.f, -0.5f, 0.f};
    floor.AddComponent<BoxCollider>(Vec3(60.f, 1.f, 60.f));

    Object& flow = s.Create("Flow");
    days = &flow.AddComponent<DaysManager>();
    tracker = &flow.AddComponent<PITIO>();
    tracker->Inside = true;
    for (auto& h : hides) h = &s.Create("Bed").AddComponent<HidePlayer>();
    trap = &s.Create("Trap").AddComponent<EnterBearTrap>();
    for (auto& b : blockers) b = &s.Create("LowZone").AddComponent<CrouchBlock>();
    for (auto& p : pushes) p = &s.Create("Prop").AddComponent<AddforceItems>();
    floorSteps = &s.Create("FootstepsFloor");
    grassSteps = &s.Create("FootstepsGrass");
    floorSteps->SetActive(false);
    grassSteps->SetActive(false);

    // UI first, so the look field has its delta before the bridge reads it each frame.
    Canvas& canvas = ui::MakeCanvas(s, "Canvas");
    Object& ui = canvas.object();
    Image& field =
        ui::MakeImage(ui, "TouchField", ui::Place::Span({0.5f, 0.f}, {1.f, 1.f}), Vec4(0.f));
    look = &field.object().AddComponent<FixedTouchField>();
    Image& bg = ui::MakeImage(ui, "Joystick", ui::Place::Centre(kStickCanvas, Vec2(kStickSize)),
                              Vec4(1.f), ImageShape::Circle);
    knob = &ui::MakeImage(bg.object(), "Knob", ui::Place::Centre({0, 0}, {120, 120}), Vec4(1.f),
                          ImageShape::Circle);
    stick = &bg.object().AddComponent<JoyStick>();
    crouchStand = &Group(ui, "CrouchStand");
    Object& crouchBtn = Group(*crouchStand, "CrouchButton");
    Object& standBtn = Group(*crouchStand, "StandButton");
    pauseMenu = &Group(ui, "PauseMenu");
    pauseMenu->SetActive(false);

    player = &s.Create("Player");
    player->tag = "Player";
    mover = &player->AddComponent<CharacterController>();
    mover->radius = 0.4f;
    mover->height = 1.8f;
    mover->center = {0.f, 0.9f, 0.f};
    control = &player->AddComponent<CharacterControl>();
    bridge = &player->AddComponent<MobileInput>();
    pickup = &player->AddComponent<RecordingInteract>();
    Rigidbody& body = player->AddComponent<Rigidbody>();
    body.isKinematic = true;
    camera = &s.Create("PlayerCamera", player);
    camera->transform.localPosition = {0.f, 1.6f, 0.f};
    Camera& cam = camera->AddComponent<Camera>();
    Object& bob = s.Create("HeadBob", camera);
    headBob = &AddStates(bob, {"Idleee", "Walkkk", "WalkAnimationDay2", "WalkAnimationD3"});

    stick->HeadBob = Ref<Animator>(headBob);
    stick->Days = Ref<DaysManager>(days);
    stick->fOOTsTERPS = Ref<Object>(floorSteps);
    stick->FootstepsGrass = Ref<Object>(grassSteps);
    stick->FootseptsScript = Ref<PITIO>(tracker);
    bridge->joyStick = Ref<JoyStick>(stick);
    bridge->TouchField = Ref<FixedTouchField>(look);

    CharacterControl& c = *control;
    c.gravity = kGravity;
    c.playerCamera = Ref<Camera>(&cam);
    c.PlayerPhysics = Ref<Rigidbody>(&body);
    c.PlayerAnim = Ref<Animator>(&AddStates(*player, {"Idleee"}));
    c.PlayerC = Ref<Animator>(&AddStates(s.Create("CrouchPivot", player), {"Stand", "Crouch"}));
    c.walk_Btn = Ref<Object>(&Group(ui, "WalkButton"));
    c.crouch_Button = Ref<Object>(&crouchBtn);
    c.stand_Button = Ref<Object>(&standBtn);
    c.Pickup = Ref<Interact>(pickup);
    c.pauseMenuScreen = Ref<Object>(pauseMenu);
    c.Footsteps = Ref<Object>(floorSteps);
    c.Joystick = Ref<Object>(&bg.object());
    c.TouchScreen = Ref<Object>(&field.object());
    c.MobileScript = Ref<MobileInput>(bridge);
    c.TouchScript = Ref<FixedTouchField>(look);
    c.SettingsButton = Ref<Object>(&Group(ui, "PauseButton"));
    c.CrouchStandController = Ref<Object>(crouchStand);
    c.Handler = Ref<Image>(knob);
    c.DaysScript = Ref<DaysManager>(days);
    c.JoystickScript = Ref<JoyStick>(stick);
    c.HandButtons = Ref<Object>(&Group(ui, "HandButtons"));
    c.Rings = Ref<Object>(&Group(ui, "Rings"));
    c.NeedTexts = Ref<Object>(&Group(ui, "NeedTexts"));
    c.DropButtons = Ref<Object>(&Group(ui, "DropButtons"));
    c.DoorsButtons = Ref<Object>(&Group(ui, "DoorsButtons"));
    c.Hide = Ref<HidePlayer>(hides[0]);
    c.Hide2 = Ref<HidePlayer>(hides[1]);
    c.Hide3 = Ref<HidePlayer>(hides[2]);
    c.Traps = Ref<EnterBearTrap>(trap);
    Ref<CrouchBlock>* cb[] = {&c.CrouchBlocker, &c.CrouchBlocker2, &c.CrouchBlocker3,
                              &c.CrouchBlocker4, &c.CrouchBlocker5};
    for (int i = 0; i < 5; ++i) *cb[i] = Ref<CrouchBlock>(blockers[i]);
    Ref<AddforceItems>* af[] = {&c.Addforce1, &c.Addforce2, &c.Addforce3, &c.Addforce4,
                                &c.Addforce5, &c.Addforce6, &c.Addforce7, &c.Addforce8,
                                &c.Addforce9, &c.Addforce10};
    for (int i = 0; i < 10; ++i) *af[i] = Ref<AddforceItems>(pushes[i]);
  }
};

}  // namespace lh::test
