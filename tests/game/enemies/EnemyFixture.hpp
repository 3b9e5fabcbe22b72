/*
 * Builds a fresh level in SetUp and lets each test drop in chasers, move the player and step the
 * engine at a fixed 1/60 s. BuildLevel creates the scene objects and keeps raw pointers to them;
 * AddChaser copies those pointers into a new chaser, so it works only after SetUp. A capture
 * travels from the chaser, directly or through the player's controller, to one CountingDays
 * object, whose counter the tests read. Pickup, cameras and canvas objects are shared by all
 * chasers, so their state shows what a capture touched.
 */
#pragma once
// A small level for the enemies: a 40 x 40 floor with one wall, nine patrol points, a
// noise marker, the player (a capsule tagged "Player"), his controller and day manager, the
// hiding places and crouch zones, and the canvas objects a capture touches. Chasers are
// added on demand, fully wired, before their first frame. The mesh is baked from layer 0 only,
// so the player and the chasers (layer 2) never carve it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/BoneController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/handObjectMoves.hpp"

namespace lh::test {

using namespace lh::game;

// A day manager whose "newDay" only counts and, like the real one's first step, switches the
// chasers off, so tests see each hand-over without the whole day timeline.
class CountingDays : public DaysManager {
 public:
  int starts = 0;
  // Filled by AddChaser and not owned. Each BuildLevel makes a new manager, so the list never
  // carries chasers over from an earlier level.
  std::vector<Component*> switchOff;
  // There is no wait before co_return, so counting and switching off happen in one step. A test
  // can therefore expect the chaser to be disabled in the very frame of the capture.
  Routine CountDay() {
    ++starts;
    for (Component* c : switchOff) c->setEnabled(false);
    co_return;
  }
};

// Counts the battery drops; the real drop needs the whole item rig.
class CountingInteract : public Interact {
 public:
  int batteryDrops = 0;
  // Clears the flag as well as counting, so a test can check both that the drop was requested and
  // that the hand is empty afterwards.
  void DropBattery() override {
    ++batteryDrops;
    HasBattery = false;
  }
};

// Triggers share their names with the five ordinary states, so firing "walk" leads to the state
// "walk". "Jumpscare" is a bool instead, which stays readable through GetBool after a capture.
inline std::shared_ptr<AnimatorController> ChaserController() {
  auto c = std::make_shared<AnimatorController>("chaser");
  const char* states[] = {"idle", "walk", "sprint", "search", "bed"};
  for (const char* s : states) c->AddState(s, 1.f, true);
  c->AddState("Jumpscare", 1.f, false);
  for (const char* s : states) c->AddTrigger(s);
  c->AddBool("Jumpscare");
  // Links each of the five states to the four others, 20 transitions in all. The std::string
  // comparison skips self-transitions by text; comparing the bare pointers would compare
  // addresses.
  for (const char* to : states)
    for (const char* from : states)
      if (std::string(from) != to) c->AddTransition(from, to).OnTrigger(to);
  // No transition leads out of Jumpscare, so the ordinary triggers cannot replace it once it is
  // entered.
  c->AddAnyStateTransition("Jumpscare").OnBool("Jumpscare", true);
  return c;
}

class EnemyFixture : public ::testing::Test {
 public:
  static constexpr int kActorLayer = 2;

  // Some tests call this again inside a loop to get a clean level per case. The engine object
  // stays the same while its settings and scene are replaced, so pointers and references taken
  // before the call must not be used after it.
  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    engine.AddScene(0, "enemies", [](Scene&) {});
    engine.LoadScene(0);
    BuildLevel();
    Frames(1);  // the level's own components start (hiding places clear their flag)
  }

  Scene& scene() { return *engine.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  // Rounds to the nearest whole frame: 14.8 s gives 888 frames. Without the added half, a product
  // that lands just under 888 would be cut to 887.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
  void SetDifficulty(int d) { engine.settings().SetInt("Difficulty", d); }

  Object& Point(const std::string& name, Vec3 at) {
    Object& o = scene().Create(name);
    o.transform.localPosition = at;
    return o;
  }
  // Moves the player at once, with no path or collision check, so a test can put him behind the
  // wall or right beside a chaser.
  void PlacePlayer(Vec3 at) { player->transform.setPosition(at); }

  // Nav points along x at z = -10, 4 m apart: nav1 at x = -16 ... nav9 at x = 16.
  static Vec3 NavPos(int i) { return {-16.f + 4.f * (i - 1), 0.f, -10.f}; }

  // Returns the chaser before any frame has run, so tests can still change speeds, ranges or
  // references ahead of its first update. The scene owns it.
  template <class C>
  C& AddChaser(const std::string& name, Vec3 at) {
    Object& o = scene().Create(name);
    o.layer = kActorLayer;
    o.transform.localPosition = at;
    auto& agent = o.AddComponent<NavMeshAgent>();
    // Acceleration far above the speeds of 3 and 4 keeps the run-up short, so travel time is close
    // to distance divided by speed: about 1.3 s for the 4 m between two patrol points.
    agent.acceleration = 50.f;
    agent.angularSpeed = 720.f;
    o.AddComponent<Rigidbody>().isKinematic = true;
    auto& anim = o.AddComponent<Animator>(ChaserController());
    auto& skin = o.AddComponent<BoneController>();
    // Starts switched off so that a test can see a chase turn it on and its end turn it off.
    skin.setEnabled(false);
    C& c = o.AddComponent<C>();
    c.ai = Ref<NavMeshAgent>(&agent);
    // Pointers to the numbered fields let a loop fill them; the order must match nav, where index
    // 0 is nav1.
    Ref<Object>* navs[] = {&c.nav1, &c.nav2, &c.nav3, &c.nav4, &c.nav5,
                           &c.nav6, &c.nav7, &c.nav8, &c.nav9};
    for (int i = 0; i < 9; ++i) *navs[i] = Ref<Object>(nav[i]);
    c.aiAnim = Ref<Animator>(&anim);
    c.walkSpeed = 3.f;
    c.chaseSpeed = 4.f;
    c.detectionDistance = 20.f;
    c.player = Ref<Object>(player);
    // Lifts the sight ray from the feet to 1.5 m, which is inside the player's 1.8 m capsule and
    // well below the top of the 3 m wall.
    c.rayCastOffset = {0.f, 1.5f, 0.f};
    c.hideText = Ref<Object>(ui["hideText"]);
    c.stopHideText = Ref<Object>(ui["stopHideText"]);
    c.JumpscareCam = Ref<Object>(ui["JumpscareCam"]);
    c.Canvas = Ref<Object>(ui["Canvas"]);
    c.CamRig = Ref<Rigidbody>(camRig);
    // Both fields refer to the same counting pickup, so a battery drop through either one is
    // recorded.
    c.Pickup = c.PickupScript = Ref<Interact>(pickup);
    c.Itemlastseen = Ref<Object>(marker);
    c.PlayerScript = Ref<CharacterControl>(control);
    c.Joystick = Ref<Object>(ui["Joystick"]);
    c.CrouchStand = Ref<Object>(ui["CrouchStand"]);
    c.Settings = Ref<Object>(ui["Settings"]);
    c.Crosshair = Ref<Object>(ui["Crosshair"]);
    c.DaysScript = Ref<DaysManager>(days);
    c.MomSkin = Ref<BoneController>(&skin);
    Ref<AudioSource>* voices[] = {&c.VorlaV1, &c.VorlaV2, &c.VorlaV3, &c.VorlaV4};
    for (auto* v : voices) *v = Sound(o, "voice");
    Ref<CrouchBlock>* zones[] = {&c.CrouchBlocker1, &c.CrouchBlocker2, &c.CrouchBlocker3,
                                 &c.CrouchBlocker4, &c.CrouchBlocker5};
    for (int i = 0; i < 5; ++i) *zones[i] = Ref<CrouchBlock>(crouch[i]);
    c.HideScript = Ref<HidePlayer>(bed1);
    c.HideScript2 = Ref<HidePlayer>(bed2);
    c.HideScript3Car = Ref<HidePlayer>(car);
    c.UnderbedSound = Sound(o, "underbed");
    c.StopDisBed1 = Ref<Object>(ui["StopDisBed1"]);
    c.StopDisBed2 = Ref<Object>(ui["StopDisBed2"]);
    c.TouchScreen = Ref<Object>(ui["TouchScreen"]);
    c.UnhideButton1 = Ref<Object>(ui["UnhideButton1"]);
    c.UnhideButton2 = Ref<Object>(ui["UnhideButton2"]);
    c.HideCam1 = Ref<CharacterControl>(hideCam1);
    c.HideCam2 = Ref<CharacterControl>(hideCam2);
    c.BlackScreen = Ref<Animator>(blackScreen);
    c.Manager = Ref<PITIO>(pitio);
    // The field names are looked up only when C is the matching type, so the template also
    // compiles for chasers without them.
    if constexpr (std::is_same_v<C, Tobrek>) {
      c.VorlaV5 = Sound(o, "voice5");
      c.seesound = Ref<Object>(&scene().Create(name + "See"));
      c.seesound->SetActive(false);
    }
    if constexpr (std::is_same_v<C, NOS>) {
      c.VorlaV5 = Sound(o, "voice5");
      c.Nosseesound = Ref<Object>(&scene().Create(name + "See"));
      c.Nosseesound->SetActive(false);
    }
    days->switchOff.push_back(&c);
    // Replaces the spare of the same type in all three hiding places. When a test adds two chasers
    // of one type, the places refer to the last one added.
    for (HidePlayer* h : {bed1, bed2, car}) {
      if constexpr (std::is_same_v<C, Vorla>) h->VorlaScript = Ref<Vorla>(&c);
      if constexpr (std::is_same_v<C, Tobrek>) h->TobrekScript = Ref<Tobrek>(&c);
      if constexpr (std::is_same_v<C, NOS>) h->NosAI = Ref<NOS>(&c);
    }
    return c;
  }

  // Each call makes a separate child with its own two-second tone. With playOnAwake off,
  // isPlaying() can turn true only because something started the sound.
  Ref<AudioSource> Sound(Object& on, const std::string& name) {
    Object& o = scene().Create(on.name + "." + name, &on);
    auto& s = o.AddComponent<AudioSource>(Synth::Tone(name, 440.f, 2.f));
    s.playOnAwake = false;
    return Ref<AudioSource>(&s);
  }

  Engine engine{7};
  Object* floor = nullptr;
  Object* wall = nullptr;
  Object* player = nullptr;
  Object* marker = nullptr;
  // Zero-based, so nav[4] is nav5. Destroying a point does not clear its entry here.
  std::vector<Object*> nav;
  CharacterControl* control = nullptr;
  CharacterControl* hideCam1 = nullptr;
  CharacterControl* hideCam2 = nullptr;
  CountingInteract* pickup = nullptr;
  CountingDays* days = nullptr;
  PITIO* pitio = nullptr;
  HidePlayer *bed1 = nullptr, *bed2 = nullptr, *car = nullptr;
  std::vector<CrouchBlock*> crouch;
  Rigidbody* camRig = nullptr;
  Animator* blackScreen = nullptr;
  // Keyed by object name. Indexing with a misspelt name inserts a null pointer instead of failing,
  // so names must match the list in BuildLevel.
  std::map<std::string, Object*> ui;

 private:
  // What leaving a hiding place touches. Each place refers to all three chasers; spare ones
  // on an inactive holder stand in until a test adds its own.
  void WireHidingPlaces() {
    // Switched off before its children exist, so the spare chasers, which have no references
    // wired, sit under an inactive parent from the start.
    Object& holder = scene().Create("HideRig");
    holder.SetActive(false);
    // Every call creates a new object, so the three places do not share these parts. They are also
    // separate from the entries in ui: the "Joystick" here is not the one a capture test checks.
    auto part = [&](const char* n) { return Ref<Object>(&scene().Create(n, &holder)); };
    Object& knob = scene().Create("Knob", &holder);
    knob.AddComponent<RectTransform>();
    auto& knobImage = knob.AddComponent<Image>();
    auto& stick = scene().Create("Stick", &holder).AddComponent<JoyStick>();
    auto& hand = scene().Create("Hand", &holder).AddComponent<handObjectMoves>();
    Object& spares = scene().Create("SpareChasers", &holder);
    auto& sv = spares.AddComponent<Vorla>();
    auto& st = spares.AddComponent<Tobrek>();
    auto& sn = spares.AddComponent<NOS>();
    for (HidePlayer* h : {bed1, bed2, car}) {
      h->hideButton = part("hideButton");
      h->stopHideButton = part("stopHideButton");
      h->normalPlayer = part("normalPlayer");
      h->hidingPlayer = part("hidingPlayer");
      h->Joystick = part("Joystick");
      h->DropButton = part("DropButton");
      h->HandItems = part("HandItems");
      h->CSC = part("CSC");
      h->ShootButtons = part("ShootButtons");
      h->VorlaScript = Ref<Vorla>(&sv);
      h->TobrekScript = Ref<Tobrek>(&st);
      h->NosAI = Ref<NOS>(&sn);
      h->JoystickScript = Ref<JoyStick>(&stick);
      h->PlayerAcript = Ref<CharacterControl>(control);
      h->Handler = Ref<Image>(&knobImage);
      h->Handhold = Ref<handObjectMoves>(&hand);
    }
  }

  void BuildLevel() {
    // Needed when SetUp runs twice: without clearing, nav would grow to 18 entries and the first
    // nine would still point into the previous scene.
    nav.clear();
    crouch.clear();
    ui.clear();
    floor = &scene().Create("Floor");
    // Half of the 0.2 m thickness lies below the centre and half above, which puts the walking
    // surface at y = 0, the height used for all positions.
    floor->transform.localPosition = {0.f, -0.1f, 0.f};
    floor->AddComponent<BoxCollider>(Vec3(40.f, 0.2f, 40.f));
    // A wall across x = 0 from z = 2 to z = 12, 3 m tall: the player behind it is hidden.
    wall = &scene().Create("Wall");
    wall->transform.localPosition = {0.f, 1.5f, 7.f};
    wall->AddComponent<BoxCollider>(Vec3(0.4f, 3.f, 10.f));
    // Baked once the floor and wall exist, since they are the geometry the mesh is made from. The
    // mask 1u selects layer 0 alone.
    NavMesh& mesh = scene().system<NavMesh>();
    mesh.settings.layerMask = 1u;
    EXPECT_TRUE(mesh.Rebake());

    for (int i = 1; i <= 9; ++i) nav.push_back(&Point("nav" + std::to_string(i), NavPos(i)));
    marker = &Point("Itemlastseen", {10.f, 0.f, 10.f});

    player = &scene().Create("Player");
    player->tag = "Player";
    player->layer = kActorLayer;
    // Out of sight range at the start: the nearest patrol point, nav9 at (16, -10), is about 25 m
    // away and the chasers see 20 m.
    player->transform.localPosition = {15.f, 0.f, 15.f};
    player->AddComponent<CapsuleCollider>(0.4f, 1.8f, Vec3(0.f, 0.9f, 0.f));

    Object& dm = scene().Create("DaysManager");
    days = &dm.AddComponent<CountingDays>();
    Object& tracker = scene().Create("PITIO");
    pitio = &tracker.AddComponent<PITIO>();
    pitio->Days = Ref<DaysManager>(days);

    // The player's controller lives on its own object and is switched off: only its
    // capture hand-over (DeadPlayer, DropAll) and its switches are used here.
    Object& ctl = scene().Create("PlayerControl");
    control = &ctl.AddComponent<CharacterControl>();
    control->setEnabled(false);
    pickup = &ctl.AddComponent<CountingInteract>();
    pickup->setEnabled(false);  // its look ray is not part of these tests
    control->Pickup = Ref<Interact>(pickup);
    // The controller and the chasers share one manager, so starts counts a hand-over whichever of
    // them makes it.
    control->DaysScript = Ref<DaysManager>(days);
    Ref<AddforceItems>* pushes[] = {&control->Addforce1, &control->Addforce2, &control->Addforce3,
                                    &control->Addforce4, &control->Addforce5, &control->Addforce6,
                                    &control->Addforce7, &control->Addforce8, &control->Addforce9,
                                    &control->Addforce10};
    for (auto* p : pushes) {
      auto& a = scene().Create("Push", &ctl).AddComponent<AddforceItems>();
      a.setEnabled(false);
      *p = Ref<AddforceItems>(&a);
    }
    for (const char* n : {"HideCam1", "HideCam2"}) {
      auto& cc = scene().Create(n).AddComponent<CharacterControl>();
      cc.setEnabled(false);
      (std::string(n) == "HideCam1" ? hideCam1 : hideCam2) = &cc;
    }
    bed1 = &scene().Create("Bed1").AddComponent<HidePlayer>();
    bed2 = &scene().Create("Bed2").AddComponent<HidePlayer>();
    car = &scene().Create("Car").AddComponent<HidePlayer>();
    // Must follow the creation of the controller and the three places, because it copies those
    // pointers; earlier they would be null or belong to the previous level.
    WireHidingPlaces();
    for (int i = 0; i < 5; ++i)
      crouch.push_back(
          &scene().Create("Crouch" + std::to_string(i + 1)).AddComponent<CrouchBlock>());
    Object& rig = scene().Create("CamRig");
    camRig = &rig.AddComponent<Rigidbody>();
    // Starts kinematic so a test can watch the capture's aftermath release it; with gravity off
    // the rig does not fall once released.
    camRig->isKinematic = true;
    camRig->useGravity = false;
    Object& black = scene().Create("BlackL");
    // Inactive and with a second state besides "blackL", so a test can tell that the bed jumpscare
    // both showed the screen and chose its state.
    black.SetActive(false);
    auto ctrl = std::make_shared<AnimatorController>("black");
    ctrl->AddState("none");
    ctrl->AddState("blackL", 1.f);
    blackScreen = &black.AddComponent<Animator>(ctrl);
    for (const char* n : {"hideText", "stopHideText", "JumpscareCam", "Canvas", "Joystick",
                          "CrouchStand", "Settings", "Crosshair", "TouchScreen", "UnhideButton1",
                          "UnhideButton2", "StopDisBed1", "StopDisBed2"})
      ui[n] = &scene().Create(n);
    // These two begin hidden because a capture is expected to show them; the others begin visible,
    // so that hiding the joystick or the hint text can be noticed.
    ui["JumpscareCam"]->SetActive(false);
    ui["Canvas"]->SetActive(false);
    // Two different turns, neither of them zero, so a hiding camera matches its own bed's rotation
    // only if it was really copied.
    ui["StopDisBed1"]->transform.localRotation = Euler(0.f, 90.f, 0.f);
    ui["StopDisBed2"]->transform.localRotation = Euler(0.f, -45.f, 0.f);
  }
};

}  // namespace lh::test
