#pragma once
// The player rig of the house (BuildPlayer) on a flat floor, with stand-ins for what it links
// to in the house: the day manager and tracker, hiding places, a trap, crouch zones, props.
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
#include "game/scenes/PlayerBuild.hpp"

namespace lh::test {

using namespace lh::game;

// Records every drop the controller asks for, in order, and clears that item's flag as a
// drop would (the real drops, with their copies, are tested with the interaction). A per-drop
// hook lets a test change what is held in the middle of DropAll.
class RecordingInteract : public Interact {
 public:
  std::vector<std::string> drops;
  std::function<void(const std::string&)> onDrop;

  void DropshooootGun() override { Note("shotgun", HasShootgun); }
  void DropSecretKey() override { Note("secretkey", HasSecretKey); }
  void DropBattery() override { Note("battery", HasBattery); }
  void DropChainCutter() override { Note("chaincutter", HasChainCutter); }
  void DropOldKey() override { Note("oldkey", HasOldKey); }
  void Dropteddy() override { Note("teddy", HasTeddy); }
  void DroppHammmmmerrr() override { Note("hammer", HasHammer); }
  void DropppLever() override { Note("lever", HasLever); }
  void DropScrewdriver() override { Note("screwdriver", HasScrew); }
  void DropPadlock() override { Note("padlock", HasPadlock); }

 private:
  void Note(const std::string& item, bool& flag) {
    drops.push_back(item);
    flag = false;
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
  static constexpr Vec2 kStickCanvas{270.f, 270.f};  // stick centre from the bottom-left corner
  static constexpr float kStickSize = 320.f;         // canvas units, square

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
    const Vec2 centre = kStickCanvas * 0.5f;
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
  PlayerParts rig;

 private:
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

    // The same rig the house and the test room build.
    Canvas& canvas = ui::MakeCanvas(s, "Canvas");
    PlayerOptions opt;
    opt.addInteract = [this](Object& o) -> Interact& {
      pickup = &o.AddComponent<RecordingInteract>();
      return *pickup;
    };
    rig = BuildPlayer(s, canvas.object(), opt);
    PlayerLinks links;
    links.days = days;
    links.tracker = tracker;
    for (size_t i = 0; i < 3; ++i) links.hides[i] = hides[i];
    links.traps = trap;
    for (size_t i = 0; i < 5; ++i) links.crouchZones[i] = blockers[i];
    for (size_t i = 0; i < 10; ++i) links.pushes[i] = pushes[i];
    LinkPlayer(rig, links);

    player = rig.player;
    camera = rig.camera;
    control = rig.control;
    mover = rig.mover;
    bridge = rig.bridge;
    stick = rig.stick;
    knob = rig.knob;
    look = rig.look;
    headBob = rig.headBob;
    floorSteps = rig.floorSteps;
    grassSteps = rig.grassSteps;
    crouchStand = rig.crouchStand;
    pauseMenu = rig.pauseMenu;
  }
};

}  // namespace lh::test
