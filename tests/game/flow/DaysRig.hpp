/*
 * Builds a small day-cycle scene by hand on top of the player fixture, with a clock that can count
 * from the last capture. SetUp makes the player side first, then BuildDays creates the rest under
 * one lifecycle guard, points the day manager at it and calls three smaller builders. Many objects
 * are wired into several components at once, and the fixture keeps raw pointers to the ones tests
 * look at. A typical test runs into the first day with RunTo, calls Capture, then calls RunTo
 * again with times that now count from the capture.
 */
#pragma once
// The day manager with everything it touches: the player's own rig (PlayerRig), the opening
// camera, the day-start set-up, the house reset over twelve doors, eight drawers and three
// lockers, the three chasers with their respawners, the ghost, the capture cameras and the
// game-over scene. Every reference is set, so a test that clears one sees exactly where the
// day routine stops.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/BoneController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiBuilder.hpp"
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
#include "game/flow/StartCam.hpp"
#include "game/flow/StartNewDay.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/interaction/DrawersInteraction.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/handObjectMoves.hpp"
#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {

// Makes a new controller on each call, so no two animators of the rig share one. "Idle" is added
// before the given names, so an empty list, as the Box animator uses, still leaves one state.
// IsInState checks in the tests need their state named here, such as "Open" and "Close".
inline std::shared_ptr<AnimatorController> DaysStates(std::initializer_list<const char*> names) {
  auto c = std::make_shared<AnimatorController>("states");
  c->AddState("Idle", 1.f);
  for (const char* n : names) c->AddState(n, 1.f);
  return c;
}

// Base fixture for tests that add their own helpers or props. The raw pointers below are observers
// into the scene and are filled by SetUp, so a derived SetUp has to call this one before it uses
// them.
class DaysRig : public PlayerRig {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  // The base must run first: BuildDays reads control, days, rig, pickup and the other player parts
  // that it sets up.
  void SetUp() override {
    PlayerRig::SetUp();
    BuildDays();
  }

  // Runs frames until the game clock has reached t seconds after the capture.
  void RunTo(double t) {
    while (engine.time().time < tCapture + t - 1e-6) Frames(1);
  }
  // The capture itself, as every catching part hands it over.
  void Capture() {
    // Moves the zero point of RunTo to now. With a capture at 9 s on the game clock, RunTo(10.0)
    // stops at 19 s. RunTo's margin of 1e-6 keeps rounding in the summed clock from costing one
    // extra frame, and a time already passed runs no frames.
    tCapture = engine.time().time;
    control->DeadPlayer();
  }
  // The tests call this before their first frame, so the first day already starts with the value
  // in place.
  void Key(const char* key, int value) { engine.settings().SetInt(key, value); }

  // Objects are active unless told otherwise, and without a parent they are created with a null
  // one. Pass false for things that a test expects to see switched on later.
  Object* O(const std::string& name, Object* parent = nullptr, bool active = true) {
    Object& o = scene().Create(name, parent);
    o.SetActive(active);
    return &o;
  }
  // Gravity is off so that a non-kinematic body stays where it was placed until something moves
  // it. A test that needs falling turns useGravity back on, as the prop tests do.
  Rigidbody* Body(Object& o, bool kinematic) {
    o.AddComponent<BoxCollider>(Vec3(0.2f));
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.useGravity = false;
    rb.isKinematic = kinematic;
    return &rb;
  }
  // Deduces the type from the pointer, which keeps the wiring short. Name the type when the slot
  // holds a base class: R<Collider>(camCol) turns a BoxCollider pointer into a Ref<Collider>.
  template <class T>
  static Ref<T> R(T* p) {
    return Ref<T>(p);
  }

  // The guard lives to the end of this function, so it also covers the three builders called last.
  // That keeps component lifecycle calls back until the references are set; ending its scope
  // earlier would let components start half wired.
  void BuildDays() {
    Scene& s = scene();
    auto guard = s.DeferLifecycle();
    // The canvas is whatever the player's joystick hangs under, so the joystick must have a
    // parent. canvasRoot keeps it for the later builders.
    Object& ui = *control->Joystick->parent();
    canvasRoot = &ui;
    DaysManager& d = *days;

    // Player side.
    startPoint = O("PlayerStartPosition");
    startPoint->transform.setPosition({6.f, 0.1f, -4.f});
    startPoint->transform.setRotation(AngleAxis(90.f, kUp));
    d.Player = R(control);
    d.PlayerT = R(player);
    d.PlayerRig = R(rig.body);
    d.Char = R(mover);
    d.PlayerStartPosition = R(startPoint);
    d.PlayerCam = R(rig.cam);
    d.PlayerAnim1 = R(rig.crouchAnim);
    d.PlayerAnim2 = R(rig.handsAnim);
    // The loose bodies are placed high up and apart from each other: this one at height 40, the
    // enemy bodies from 60 and the capture cameras at 80, so their boxes do not touch at the
    // start.
    Object* camBody = O("CamBody");
    camBody->transform.setPosition({0.f, 40.f, 0.f});
    camRig = Body(*camBody, false);
    camCol = camBody->GetComponent<BoxCollider>();
    d.CamRig = R(camRig);
    d.CamCol = R<Collider>(camCol);

    // Screens and controls.
    d.Canvas = R(&ui);
    blackout = O("Blackout", &ui, false);
    d.Canvas2 = R(blackout);
    // Index is the day minus one, so titles[1] is "Day2Text". The manager gets only days 2 to 5;
    // the opening camera gets all five in BuildOpeningCamera.
    for (int i = 0; i < 5; ++i) titles[i] = O("Day" + std::to_string(i + 1) + "Text", &ui, false);
    d.Day2Text = R(titles[1]);
    d.Day3Text = R(titles[2]);
    d.Day4Text = R(titles[3]);
    d.Day5Text = R(titles[4]);
    d.Joystick = R(stick);
    d.MobileInputScript = R(bridge);
    d.TouchScreen = R(look);
    // These slots take the player's own references, so the manager and CharacterControl act on the
    // same objects. d.Joystick above is the stick component, while JoystickOB is the object.
    d.JoystickOB = control->Joystick;
    d.Touch = control->TouchScreen;
    d.Settings = control->SettingsButton;
    d.CrouchStandController = control->CrouchStandController;
    Ref<Object>* hb[] = {&d.HideButton,    &d.UnhideButton, &d.HideButton1,
                         &d.UnhideButton1, &d.HideButton2,  &d.UnhideButton2};
    // Creates, stores and wires each button in one step. Even indices are hide buttons and odd
    // ones unhide buttons. All six have the same name, so tell them apart by index, not by a
    // search on the name.
    for (int i = 0; i < 6; ++i) *hb[i] = R(hideButtons[i] = O("HideOrLeave", &ui));
    d.HideCam1 = R(hideCams[0] = O("HideCam1"));
    d.HideCam2 = R(hideCams[1] = O("HideCam2"));
    footSteps = control->Footsteps.get();
    d.FootSteps = control->Footsteps;
    // Taken from the player's hand holder rather than added, so the player rig must already have
    // put the component there.
    handItems = rig.handHolder->GetComponent<handObjectMoves>();
    d.HandItems = R(handItems);
    follower = &O("Posss")->AddComponent<CameraFollow>();
    d.Posss = R(follower);
    d.Cam = R(camObj = O("Cam", &ui));
    d.StartButton = R(startButton = O("StartButton", &ui));
    d.MainCam = R(mainCam = O("MainCam"));
    startCamera = O("StartCamera", nullptr, false);
    blackScreen = O("BlackScreen", &ui, false);
    d.StartCamera = R(startCamera);
    d.BlackScreenGameObject = R(blackScreen);

    // Enemies.
    enemies = O("Enemies");
    // The three chasers and the ghost share one parent, so d.Enemies reaches them all through a
    // single object.
    vorlaObj = O("Vorla", enemies);
    tobrekObj = O("Tobrek", enemies);
    nosObj = O("NOS", enemies);
    ghostObj = O("Quilleth", enemies);
    vorla = &vorlaObj->AddComponent<Vorla>();
    tobrek = &tobrekObj->AddComponent<Tobrek>();
    nos = &nosObj->AddComponent<NOS>();
    // This order fixes the meaning of agents[] for the whole rig: 0 is Vorla, 1 is Tobrek, 2 is
    // NOS. The spawner, opening-camera and reset wiring rely on it.
    Chaser* chasers[] = {vorla, tobrek, nos};
    for (int i = 0; i < 3; ++i) {
      Object& o = chasers[i]->object();
      // Sets the chasers side by side at x = -10, -7 and -4.
      o.transform.setPosition({-10.f + 3.f * float(i), 0.f, 10.f});
      agents[i] = &o.AddComponent<NavMeshAgent>();
      chasers[i]->ai = R(agents[i]);
      chasers[i]->MomSkin = R(&o.AddComponent<BoneController>());
      chasers[i]->DaysScript = R(days);
    }
    // The ghost is set up outside the chaser loop and has its own agent, so agents[] does not
    // include it. Its speed, health and the ray's detected flag get definite starting values that
    // a test can compare against later.
    ghost = &ghostObj->AddComponent<QuillethAI>();
    ghostAgent = &ghostObj->AddComponent<NavMeshAgent>();
    ghostAgent->speed = 3.f;
    ghost->playerHealth = 35.f;
    ray = &O("QuillethRay")->AddComponent<QuillethRaycast>();
    ray->detected = true;
    d.Vorla = R(vorlaObj);
    d.Tobrek = R(tobrekObj);
    d.NOS = R(nosObj);
    d.Quilleth = R(ghostObj);
    d.VorlaAI = R(vorla);
    d.TobrekAI = R(tobrek);
    d.NOSAI = R(nos);
    d.QuillethAIScript = R(ghost);
    d.RayQuilleth = R(ray);
    d.QuillethAIn = R(ghostAgent);
    // Index 3 is the ghost; 0 to 2 follow the chaser order. No two points coincide, so a position
    // alone tells which one was used: for index 2 the respawn point is (22, 0, 20) and the
    // game-over point (-20, 0, -22).
    for (int i = 0; i < 4; ++i) {
      respawnPoints[i] = O("RespawnPoint" + std::to_string(i));
      respawnPoints[i]->transform.setPosition({20.f + float(i), 0.f, 20.f});
      overPoints[i] = O("GameoverPos" + std::to_string(i));
      overPoints[i]->transform.setPosition({-20.f, 0.f, -20.f - float(i)});
      overPoints[i]->transform.setRotation(AngleAxis(180.f, kUp));
      // The bodies sit on objects of their own, not on the enemies. Moving d.VorlaRig therefore
      // moves "EnemyBody0" and leaves the Vorla object where it is.
      enemyRigs[i] = Body(*O("EnemyBody" + std::to_string(i)), false);
      enemyRigs[i]->object().transform.setPosition({0.f, 60.f + 2.f * float(i), 0.f});
    }
    d.RespawnPointVorla = R(respawnPoints[0]);
    d.RespawnPointTobrek = R(respawnPoints[1]);
    d.RespawnPointNOS = R(respawnPoints[2]);
    d.QuillethRespawn = R(respawnPoints[3]);
    d.VorlaRig = R(enemyRigs[0]);
    d.TobrekRig = R(enemyRigs[1]);
    d.NOSRig = R(enemyRigs[2]);
    d.QuillethRig = R(enemyRigs[3]);
    vorlaSpawner = &O("VorlaSpawner")->AddComponent<EnemySpawner>();
    vorlaSpawner->Vorla = R(vorlaObj);
    vorlaSpawner->VorlaAI = R(vorla);
    vorlaSpawner->AI = R(agents[0]);
    vorlaSpawner->SpawnPoint = R(O("VorlaSpawnPoint"));
    // Kept away from respawnPoints[0], which is also Vorla's, so a test can tell the spawner's
    // placement from the manager's.
    vorlaSpawner->SpawnPoint->transform.setPosition({30.f, 0.f, -30.f});
    tobrekSpawner = &O("TobrekRespawner")->AddComponent<TobrekRespawn>();
    tobrekSpawner->Tobrek = R(tobrekObj);
    tobrekSpawner->TobrekAI = R(tobrek);
    nosSpawner = &O("NosferatuSpawner")->AddComponent<NosRespawn>();
    nosSpawner->Nos = R(nosObj);
    nosSpawner->NOSai = R(nos);
    d.VorlaSpawner = R(vorlaSpawner);
    d.TobrekRespawner = R(tobrekSpawner);
    d.NosferatuSpawner = R(nosSpawner);
    d.Enemies = R(enemies);
    // Has no parent, so switching off Enemies does not affect it.
    d.GameOverEnemies = R(gameOverEnemies = O("GameOverEnemies", nullptr, false));

    // Capture effects.
    Ref<Object>* jsCams[] = {&d.JumpscareCam1, &d.JumpscareCam2, &d.JumpscareCam3, &d.JumpscareCam4,
                             &d.JumpscareCam5};
    Ref<Rigidbody>* jsRigs[] = {&d.Jumpscare1Rig, &d.Jumpscare2Rig, &d.Jumpscare3Rig,
                                &d.Jumpscare4Rig, &d.Jumpscare5Rig};
    Ref<Object>* jsRest[] = {&d.JsTrans1, &d.JsTrans2, &d.JsTrans3, &d.JsTrans4, &d.JsTrans5};
    // Entry i fills the camera, body and rest slots numbered i + 1. Each rest point is 10 higher
    // than its camera and turned by 45 degrees: for i = 2 the camera starts at (56, 80, 0) and its
    // rest point is (56, 90, 5), so a camera that was put back is easy to recognise.
    for (int i = 0; i < 5; ++i) {
      jsCam[i] = O("JumpscareCam" + std::to_string(i + 1));
      jsCam[i]->transform.setPosition({50.f + 3.f * float(i), 80.f, 0.f});
      jsRig[i] = Body(*jsCam[i], false);
      jsTrans[i] = O("JsTrans" + std::to_string(i + 1));
      jsTrans[i]->transform.setPosition({50.f + 3.f * float(i), 90.f, 5.f});
      jsTrans[i]->transform.setRotation(AngleAxis(45.f, kUp));
      *jsCams[i] = R(jsCam[i]);
      *jsRigs[i] = R(jsRig[i]);
      *jsRest[i] = R(jsTrans[i]);
    }
    d.FloorBlood = R(floorBlood = O("FloorBlood", nullptr, false));
    d.Day4Blood = R(day4Blood = O("Day4Blood", nullptr, false));
    ghostBlood = &ui::MakeImage(ui, "QuillethBlood", ui::Place::Fill(), {0.6f, 0.f, 0.f, 0.5f});
    d.QuillethBlood = R(ghostBlood);
    Object* shakeObj = O("Shake");
    shake = &shakeObj->AddComponent<Animator>(DaysStates({"Shake"}));
    d.Shake = R(shake);
    ghostSound = &O("QuillethSound")->AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
    ghostSound->setVolume(0.8f);
    d.QuillethSound = R(ghostSound);
    ghostCam = &O("QuillethCam")->AddComponent<Camera>();
    d.QuillethCam = R(ghostCam);

    // Game over.
    d.VorlaGameoverPos = R(overPoints[0]);
    d.TobrekGameoverPos = R(overPoints[1]);
    d.NOSGameoverPos = R(overPoints[2]);
    d.QuillethGameoverPos = R(overPoints[3]);
    d.GameOverCam = R(gameOverCam = O("GameOverCam", nullptr, false));
    gameOver = &O("GAMEOVERSCRIPT")->AddComponent<GameOver>();
    gameOver->PlayerRig = R(rig.body);
    Animator* goAnims[4];
    // The loop variable is a reference to the array's pointer, so the assignment fills goAnims.
    // All four animators sit on one object, which means a lookup by type cannot tell them apart;
    // use the references in gameOver.
    for (auto*& a : goAnims) a = &gameOverEnemies->AddComponent<Animator>(DaysStates({"idle"}));
    gameOver->Enemy = R(goAnims[0]);
    gameOver->Vorla = R(goAnims[1]);
    gameOver->Tobrek = R(goAnims[2]);
    gameOver->NOS = R(goAnims[3]);
    d.GAMEOVERSCRIPT = R(gameOver);
    box = &O("Box")->AddComponent<Animator>(DaysStates({}));
    // Starts disabled, so a test can see whether something has enabled it.
    box->setEnabled(false);
    d.Box = R(box);

    // These come last because they read fields filled above, such as agents, handItems and
    // canvasRoot. None of them reads what another one creates, so their order among themselves
    // does not matter.
    BuildOpeningCamera();
    BuildDayStart();
    BuildReset();
  }

  // Wires the opening camera to the objects the manager already holds, so both work on the same
  // start camera, black screen and titles. The component sits on an active object of its own,
  // while the camera and black screen it refers to begin inactive.
  void BuildOpeningCamera() {
    Object& ui = *canvasRoot;
    StartCam& c = *(startCam = &O("StartCameraManager")->AddComponent<StartCam>());
    c.StartCamera = R(startCamera);
    Ref<Object>* t[] = {&c.Day1Text, &c.Day2Text, &c.Day3Text, &c.Day4Text, &c.Day5Text};
    for (int i = 0; i < 5; ++i) *t[i] = R(titles[i]);
    c.CameraAnim = R(&startCamera->AddComponent<Animator>(DaysStates({"StartAnimation"})));
    c.Joystick = control->Joystick;
    c.SettingsButton = control->SettingsButton;
    c.CrouchStandController = control->CrouchStandController;
    c.Crosshair = R(crosshair = O("Crosshair", &ui));
    c.Panel = R(O("Panel", &ui));
    c.MainCam = R(mainCam);
    c.Days = R(days);
    c.BlackScreen = R(blackScreen);
    c.BlackScreenAnim = R(&blackScreen->AddComponent<Animator>(DaysStates({"black"})));
    c.HandItems = R(handItems);
    c.Player = R(player);
    c.PlayerScript = R(control);
    c.BlackScreenUnderbed = R(O("BlackScreenUnderbed", &ui));
    c.Drops = R(O("Drops", &ui, false));
    c.TouchSceeen = R(look);
    Ref<AddforceItems>* af[] = {&c.Addforce1, &c.Addforce2, &c.Addforce3, &c.Addforce4,
                                &c.Addforce5, &c.Addforce6, &c.Addforce7, &c.Addforce8,
                                &c.Addforce9, &c.Addforce10};
    // Needs at least ten entries in pushes, which comes from the player rig.
    for (int i = 0; i < 10; ++i) *af[i] = R(pushes[i]);
    c.FollowPlayerPos = R(follower);
    c.GAI = R(agents[0]);
    c.GRAI = R(agents[1]);
    c.NOSAaI = R(agents[2]);
    days->StartCameraManager = R(startCam);
  }

  // Hands the day-start check the same enemies, ghost agent and player as the manager, then links
  // the two both ways through n.Days and days->Dayschecker.
  void BuildDayStart() {
    StartNewDay& n = *(dayStart = &O("Dayschecker")->AddComponent<StartNewDay>());
    n.Vorla = R(vorlaObj);
    n.Tobrek = R(tobrekObj);
    n.NOS = R(nosObj);
    n.Quilleth = R(ghostObj);
    n.VorlaAI = R(vorla);
    n.TobrekAI = R(tobrek);
    n.NosAI = R(nos);
    n.QuillethAII = R(ghost);
    n.QuillethAIn = R(ghostAgent);
    n.ExtremeLocks = R(extremeLocks = O("ExtremeLocks", nullptr, false));
    Ref<Object>* cf[] = {&n.CreackFloor1, &n.CreackFloor2, &n.CreackFloor3,
                         &n.CreackFloor4, &n.CreackFloor5, &n.CreackFloor6};
    for (int i = 0; i < 6; ++i) *cf[i] = R(creak[i] = O("CreackFloor" + std::to_string(i + 1)));
    music = &O("Music")->AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
    music->loop = true;
    // With playOnAwake off, music that is playing must have been started by code.
    music->playOnAwake = false;
    n.Music = R(music);
    musicToggle = &ui::MakeToggle(*canvasRoot, "MusicToggle", ui::Place::Centre({0, 0}, {200, 60}),
                                  "Music", true);
    n.MusicToggleIngame = R(musicToggle);
    n.Player = R(control);
    n.Days = R(days);
    n.TB = R(collectible = O("TB"));
    days->Dayschecker = R(dayStart);
  }

  // Builds the doors, drawers and lockers once, then wires them into both the interaction
  // components and DayReset. A test can thus open a piece by hand and watch the reset shut the
  // same one.
  void BuildReset() {
    DayReset& r = *(reset = &O("Reset")->AddComponent<DayReset>());
    for (int i = 0; i < 12; ++i) {
      Object* o = O("Door" + std::to_string(i + 1));
      // Each door is tagged with its own name, so doors[3] is tagged "Door4". Door gets no
      // references here although it drives the animator and obstacle on its object, so keep all
      // three together.
      o->tag = o->name;
      doorAnim[i] = &o->AddComponent<Animator>(DaysStates({"Open", "Close"}));
      doorObs[i] = &o->AddComponent<NavMeshObstacle>();
      // Obstacles start off; opening a door switches its obstacle on, which the reset tests check.
      doorObs[i]->setEnabled(false);
      doors[i] = &o->AddComponent<Door>();
    }
    for (int i = 0; i < 11; ++i) {
      // Indices 0 to 7 become Drawer1 to Drawer8, and 8 to 10 become Locker1 to Locker3 (8 - 7 =
      // 1).
      Object* o = O(i < 8 ? "Drawer" + std::to_string(i + 1) : "Locker" + std::to_string(i - 7));
      drawerAnim[i] = &o->AddComponent<Animator>(DaysStates({"Open", "Close"}));
      drawers[i] = &o->AddComponent<Drawers>();
    }
    Object* inter = O("Interactions");
    doorInt = &inter->AddComponent<DoorInteraction>();
    drawerInt = &inter->AddComponent<DrawersInteraction>();
    // The loop below fills these slots by position, so their order must follow the door numbers.
    // All twelve doors are listed here, including door 10, which the reset leaves out.
    Ref<Door>* rd[] = {
        &doorInt->raycastedDoor1,  &doorInt->raycastedDoor2,  &doorInt->raycastedDoor3,
        &doorInt->raycastedDoor4,  &doorInt->raycastedDoor5,  &doorInt->raycastedDoor6,
        &doorInt->raycastedDoor7,  &doorInt->raycastedDoor8,  &doorInt->raycastedDoor9,
        &doorInt->raycastedDoor10, &doorInt->raycastedDoor11, &doorInt->raycastedDoor12};
    for (int i = 0; i < 12; ++i) *rd[i] = R(doors[i]);
    doorInt->DoorIsLockedText = R(lockedText = O("DoorIsLockedText", canvasRoot, false));
    doorInt->Pickup = R<Interact>(pickup);
    lockedSound = &inter->AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
    // Keeps the sound silent at the start, so isPlaying() in a test proves that the locked-door
    // feedback ran.
    lockedSound->playOnAwake = false;
    doorInt->Locked = R(lockedSound);
    // Active from the start, meaning door 4 is locked. Opening it with the old key switches this
    // off, and the tests expect it to stay off after a reset.
    doorInt->DoorlockedCol = R(lockBlocker = O("DoorlockedCol"));
    Ref<Drawers>* dr[] = {
        &drawerInt->Drawer1raycasted, &drawerInt->Drawer2raycasted, &drawerInt->Drawer3raycasted,
        &drawerInt->Drawer4raycasted, &drawerInt->Drawer5raycasted, &drawerInt->Drawer6raycasted,
        &drawerInt->Drawer7raycasted, &drawerInt->Drawer8raycasted, &drawerInt->Locker1raycasted,
        &drawerInt->Locker2raycasted, &drawerInt->Locker3raycasted};
    for (int i = 0; i < 11; ++i) *dr[i] = R(drawers[i]);

    // The reset's eleven door slots hold doors 1-9, 11 and 12, as in the house.
    const int slot[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    Ref<Animator>* da[] = {&r.Door1, &r.Door2, &r.Door3, &r.Door4,  &r.Door5, &r.Door6,
                           &r.Door7, &r.Door8, &r.Door9, &r.Door10, &r.Door11};
    Ref<NavMeshObstacle>* dn[] = {&r.Nav1, &r.Nav2, &r.Nav3, &r.Nav4,  &r.Nav5, &r.Nav6,
                                  &r.Nav7, &r.Nav8, &r.Nav9, &r.Nav10, &r.Nav11};
    Ref<Door>* ds[] = {&r.Door1Script, &r.Door2Script,  &r.Door3Script, &r.Door4Script,
                       &r.Door5Script, &r.Door6Script,  &r.Door7Script, &r.Door8Script,
                       &r.Door9Script, &r.Door10Script, &r.Door11Script};
    // Slot and door numbers part ways at the end: i = 9 puts doors[10], the object "Door11", into
    // r.Door10, r.Nav10 and r.Door10Script, and i = 10 puts "Door12" into the eleventh slots.
    // Animator, obstacle and script must come from the same index.
    for (int i = 0; i < 11; ++i) {
      *da[i] = R(doorAnim[slot[i]]);
      *dn[i] = R(doorObs[slot[i]]);
      *ds[i] = R(doors[slot[i]]);
    }
    r.DoorInteract = R(doorInt);
    Ref<Animator>* wa[] = {&r.Drawer11,   &r.Drawer22,   &r.Drawer33,  &r.Drawer44,
                           &r.Drawer55,   &r.Drawer66,   &r.Drawer77,  &r.Drawer88,
                           &r.Lucka1Anim, &r.Lucka2Anim, &r.Lucka3Anim};
    Ref<Drawers>* ws[] = {&r.Drawer1Script, &r.Drawer2Script, &r.Drawer3Script, &r.Drawer4Script,
                          &r.Drawer5Script, &r.Drawer6Script, &r.Drawer7Script, &r.Drawer8Script,
                          &r.Lucka1,        &r.Lucka2,        &r.Lucka3};
    // The Lucka slots are entries 8 to 10 and receive the three lockers.
    for (int i = 0; i < 11; ++i) {
      *wa[i] = R(drawerAnim[i]);
      *ws[i] = R(drawers[i]);
    }
    r.DrawerInt = R(drawerInt);
    r.VorlaAI = R(vorla);
    r.TobrekAI = R(tobrek);
    // Mind the case: nosAI is the NOS component, NOSAI below is its NavMeshAgent, and r.NOS is the
    // object that carries both.
    r.nosAI = R(nos);
    r.GAI = R(agents[0]);
    r.TbkAI = R(agents[1]);
    r.NOSAI = R(agents[2]);
    r.NOS = R(nosObj);
    days->Reset = R(reset);
  }

  // Zero until the first capture, so until then RunTo takes plain game-clock times. A test may
  // also set it directly to count from another event, as the prop tests do with the moment of the
  // knock.
  double tCapture = 0.0;
  Object* canvasRoot = nullptr;
  Object* startPoint = nullptr;
  Rigidbody* camRig = nullptr;
  BoxCollider* camCol = nullptr;
  Object* blackout = nullptr;
  Object* titles[5] = {};
  Object* hideButtons[6] = {};
  Object* hideCams[2] = {};
  Object* footSteps = nullptr;
  handObjectMoves* handItems = nullptr;
  CameraFollow* follower = nullptr;
  Object* camObj = nullptr;
  Object* startButton = nullptr;
  Object* mainCam = nullptr;
  Object* startCamera = nullptr;
  Object* blackScreen = nullptr;
  Object* crosshair = nullptr;
  Object* enemies = nullptr;
  Object *vorlaObj = nullptr, *tobrekObj = nullptr, *nosObj = nullptr, *ghostObj = nullptr;
  Vorla* vorla = nullptr;
  Tobrek* tobrek = nullptr;
  NOS* nos = nullptr;
  NavMeshAgent* agents[3] = {};
  QuillethAI* ghost = nullptr;
  NavMeshAgent* ghostAgent = nullptr;
  QuillethRaycast* ray = nullptr;
  Object* respawnPoints[4] = {};
  Object* overPoints[4] = {};
  Rigidbody* enemyRigs[4] = {};
  EnemySpawner* vorlaSpawner = nullptr;
  TobrekRespawn* tobrekSpawner = nullptr;
  NosRespawn* nosSpawner = nullptr;
  Object* gameOverEnemies = nullptr;
  Object* jsCam[5] = {};  // the chasers', the ghost's and the blast's
  Rigidbody* jsRig[5] = {};
  Object* jsTrans[5] = {};
  Object* floorBlood = nullptr;
  Object* day4Blood = nullptr;
  Image* ghostBlood = nullptr;
  Animator* shake = nullptr;
  AudioSource* ghostSound = nullptr;
  Camera* ghostCam = nullptr;
  Object* gameOverCam = nullptr;
  GameOver* gameOver = nullptr;
  Animator* box = nullptr;
  StartCam* startCam = nullptr;
  StartNewDay* dayStart = nullptr;
  Object* extremeLocks = nullptr;
  Object* creak[6] = {};
  AudioSource* music = nullptr;
  Toggle* musicToggle = nullptr;
  Object* collectible = nullptr;
  DayReset* reset = nullptr;
  // The three door arrays run in parallel, with index equal to door number minus one.
  Animator* doorAnim[12] = {};
  NavMeshObstacle* doorObs[12] = {};
  Door* doors[12] = {};
  // Parallel to drawers[], with the eight drawers first and the three lockers after them.
  Animator* drawerAnim[11] = {};
  Drawers* drawers[11] = {};
  DoorInteraction* doorInt = nullptr;
  DrawersInteraction* drawerInt = nullptr;
  Object* lockedText = nullptr;
  AudioSource* lockedSound = nullptr;
  Object* lockBlocker = nullptr;
};

}  // namespace lh::test
