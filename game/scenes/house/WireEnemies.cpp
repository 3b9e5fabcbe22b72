// Wiring of the enemies subsystem into the house (owned by the enemies engineer): the three
// chasers' figures with their rigs, jump-scare cameras and ragdoll templates, their
// respawners and countdown displays, the chase music, the doors chasers open, the ghost and
// its static, and the references to the player, the hiding places and the day manager.
//
// The figures themselves are built in ChaserFigure and GhostFigure. House parts the wiring
// needs but does not find are listed once in the log; the components then stop where they
// would use them, as in any scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/BoneController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/AddForce.hpp"
#include "game/enemies/ChaseHeartbeat.hpp"
#include "game/enemies/ChaseTheme.hpp"
#include "game/enemies/ChaserFootsteps.hpp"
#include "game/enemies/Cosmic.hpp"
#include "game/enemies/CosmicExplosionDuration.hpp"
#include "game/enemies/CosmicExplosionPlayerAnimation.hpp"
#include "game/enemies/CosmicPlate.hpp"
#include "game/enemies/CountdownDisplay.hpp"
#include "game/enemies/DoorOpenCooldown.hpp"
#include "game/enemies/EnemyEye.hpp"
#include "game/enemies/EnemyOpenDoor.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/GhostHealthBar.hpp"
#include "game/enemies/Lookat.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/QuillethCamDuration.hpp"
#include "game/enemies/QuillethRaycast.hpp"
#include "game/enemies/QuillethTeleport.hpp"
#include "game/enemies/RagdollManager.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/TobrekRespawn.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/enemies/playerdiesound.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/StepSounds.hpp"
#include "game/scenes/house/ChaserFigure.hpp"
#include "game/scenes/house/ChaserRagdoll.hpp"
#include "game/scenes/house/EnemyParts.hpp"
#include "game/scenes/house/GhostFigure.hpp"
#include "game/scenes/house/HouseBuild.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::game {

namespace {

Object* Find(const HouseBuild& h, const std::string& name) { return h.scene.FindAny(name); }

// A part the chasers need that is not in the house fails the load.
[[noreturn]] void Missing(const std::string& what) {
  throw HouseError("house: the chasers' wiring lacks " + what);
}

Object* Want(const HouseBuild& h, const std::string& name) { return &h.Need(name); }

template <class T>
Ref<T> R(T* p) {
  return Ref<T>(p);
}

// Each chaser's voice lines 1-4, all in its own voice, and the pitch of its footfalls (the
// heavy Tobrek lower, the slight NOS higher).
struct Calls {
  std::array<SynthSound, 4> lines;
  float stepPitch;
};
Calls CallsOf(const std::string& chaser) {
  if (chaser == "Tobrek")
    return {{SynthSound::TobrekCall1, SynthSound::TobrekCall2, SynthSound::TobrekCall3,
             SynthSound::TobrekCall4},
            0.8f};
  if (chaser == "NOS")
    return {
        {SynthSound::NosCall1, SynthSound::NosCall2, SynthSound::NosCall3, SynthSound::NosCall4},
        1.15f};
  return {{SynthSound::VorlaCall1, SynthSound::VorlaCall2, SynthSound::VorlaCall3,
           SynthSound::VorlaCall4},
          1.f};
}

template <class C>
C& BuildChaser(HouseBuild& h, Object& parent, const Look& l, Vec3 at, float yaw, int camIndex) {
  Scene& s = h.scene;
  Object& root = s.Create(l.name, &parent);
  // Its own body pushes and opens doors; layer 8 keeps it out of every ray and the bake.
  root.tag = "DoorActivator";
  root.layer = kUnseen;
  root.transform.localPosition = at;
  root.transform.localRotation = Euler(0.f, yaw, 0.f);
  auto& agent = root.AddComponent<NavMeshAgent>();
  agent.radius = 0.35f;
  agent.height = l.height;
  agent.acceleration = 14.f;
  agent.angularSpeed = 540.f;
  auto& body = root.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  root.AddComponent<CapsuleCollider>(0.3f, l.height, Vec3(0.f, l.height * 0.5f, 0.f));
  root.AddComponent<NavMeshObstacle>().setEnabled(false);  // never baked into the mesh
  BuildBody(s, root, l);
  auto& anim = root.AddComponent<Animator>(ChaserPoses(l));
  auto& skin = root.AddComponent<BoneController>();
  skin.setEnabled(false);

  Object& hit = s.Create(l.name + "Hit", &root);
  hit.layer = kUnseen;
  auto& hitVol = hit.AddComponent<CapsuleCollider>(0.4f, l.height, Vec3(0.f, l.height * 0.5f, 0.f));
  hitVol.isTrigger = true;

  C& c = root.AddComponent<C>();
  c.ai = R(&agent);
  c.aiAnim = R(&anim);
  c.MomSkin = R(&skin);
  c.walkSpeed = 1.6f;
  c.chaseSpeed = 3.2f;
  c.detectionDistance = 20.f;
  // The ray runs level at this height: below a crouching player's head, above most furniture.
  c.rayCastOffset = {0.f, 1.f, 0.f};
  const Calls calls = CallsOf(l.name);
  c.VorlaV1 = Voice(s, root, l.name + "V1", calls.lines[0], 1.f);
  c.VorlaV2 = Voice(s, root, l.name + "V2", calls.lines[1], 1.f);
  c.VorlaV3 = Voice(s, root, l.name + "V3", calls.lines[2], 1.f);
  c.VorlaV4 = Voice(s, root, l.name + "V4", calls.lines[3], 1.f);
  c.UnderbedSound = Voice(s, root, l.name + "Underbed", SynthSound::Thud, 0.7f);
  {
    // Heavy, slow steps at a walk, quick ones at a sprint, on whatever floor it walks: heard
    // before it is seen.
    Ref<AudioSource> steps =
        Voice(s, root, l.name + "Footsteps", SynthSound::FootstepFloor, calls.stepPitch);
    steps->object().transform.localPosition = {0.f, 0.1f, 0.f};
    steps->minDistance = 1.5f;
    steps->maxDistance = 25.f;
    auto& falls = steps->object().AddComponent<StepSounds>();
    falls.source = steps;
    falls.feet = R(&root);
    falls.interval = 0.55f;
    auto& walker = root.AddComponent<ChaserFootsteps>();
    walker.agent = R(&agent);
    walker.steps = steps;
    walker.paceSpeed = c.walkSpeed;
  }
  Object& cam =
      JumpscareCamera(s, root, "JumpscareCam" + std::to_string(camIndex), l.height * 0.9f);
  c.JumpscareCam = R(&cam);
  c.CamRig = R(cam.GetComponent<Rigidbody>());
  if (h.canvas) {
    Image& caught = h.Overlay(l.name + "Caught", {0.25f, 0.f, 0.f, 0.35f});
    c.Canvas = R(&caught.object());
  }
  return c;
}

// The countdown displays' states: "1" ... "15" name chaser and difficulty (Vorla 1-4 and 13,
// Tobrek 5-8 and 14, NOS 9-12 and 15). The respawner plays its state every frame of the
// countdown; each state lasts its countdown and a little more, then the display rests in
// "blank" again.
constexpr float kCountdownLinger = 0.5f;

float CountdownOfState(int state) {
  if (state >= 13) return ChaserRespawner::CountdownFor(5);
  return ChaserRespawner::CountdownFor((state - 1) % 4);
}

std::shared_ptr<AnimatorController> CountdownStates() {
  auto ctrl = std::make_shared<AnimatorController>("Countdown");
  ctrl->AddState("blank");
  for (int i = 1; i <= 15; ++i) {
    const std::string name = std::to_string(i);
    ctrl->AddState(name, CountdownOfState(i) + kCountdownLinger);
    ctrl->AddTransition(name, "blank").AfterExitTime(1.f);
  }
  return ctrl;
}

// One display per respawner and difficulty (a display shared by two chasers would restart
// its state every frame while both are down): a line of text at the top of the screen, one
// row per chaser, blank until its countdown runs.
Animator& MakeCountdownDisplay(HouseBuild& h, Object& group, ChaserRespawner& r,
                               const std::string& chaser, int row, const char* field,
                               int difficulty, const std::shared_ptr<AnimatorController>& states) {
  Text& t = ui::MakeText(group, chaser + field,
                         ui::Place::At({0.5f, 1.f}, {0.f, -36.f - 42.f * row}, {760.f, 40.f}), "",
                         30.f, {0.95f, 0.85f, 0.8f, 1.f});
  auto& anim = t.object().AddComponent<Animator>(states);
  auto& shown = t.object().AddComponent<CountdownDisplay>();
  shown.display = R(&anim);
  shown.label = R(&t);
  shown.Respawner = R(&r);
  shown.message = chaser + " is down";
  shown.seconds = ChaserRespawner::CountdownFor(difficulty);
  return anim;
}

Vec3 StartOf(const HouseBuild& h, const char* name, int navIndex, Vec3 offset) {
  if (Object* p = Find(h, name)) return p->transform.position();
  if (Object* n = Find(h, "nav" + std::to_string(navIndex)))
    return n->transform.position() + offset;
  return offset;
}

}  // namespace

void WireEnemies(HouseBuild& h) {
  Scene& s = h.scene;
  Object& enemies = s.Create("Enemies");

  // The shared noise marker: the house's if it built one.
  Object* marker = Find(h, "ItemLastSeen");
  if (!marker) marker = &kit::Point(s, nullptr, "ItemLastSeen", Vec3(0.f, -50.f, 0.f));

  Vorla& vorla = BuildChaser<Vorla>(h, enemies, kVorla,
                                    StartOf(h, "RespawnPointVorla", 7, {1.5f, 0.f, 0.f}), 0.f, 1);
  Tobrek& tobrek = BuildChaser<Tobrek>(h, enemies, kTobrek,
                                       StartOf(h, "RespawnPointTobrek", 3, Vec3(0.f)), 0.f, 2);
  NOS& nos =
      BuildChaser<NOS>(h, enemies, kNos, StartOf(h, "RespawnPointNOS", 5, Vec3(0.f)), 0.f, 3);
  tobrek.VorlaV5 = Voice(s, tobrek.object(), "TobrekV5", SynthSound::TobrekCall3, 1.f);
  tobrek.SeeSound = Synth::Get(SynthSound::TobrekSeen);
  nos.VorlaV5 = Voice(s, nos.object(), "NOSV5", SynthSound::NosDragOut, 1.f);
  {
    // The chase announcers: a shriek when the object first becomes active.
    Object& see = s.Create("TobrekSeeSound", &tobrek.object());
    auto& a = see.AddComponent<AudioSource>(Synth::Get(SynthSound::TobrekSeen));
    a.setSpatialBlend(1.f);
    see.SetActive(false);
    tobrek.seesound = R(&see);
    Object& nosSee = s.Create("NosSeeSound", &nos.object());
    auto& b = nosSee.AddComponent<AudioSource>(Synth::Get(SynthSound::NosSeen));
    b.setSpatialBlend(1.f);
    nosSee.SetActive(false);
    nos.Nosseesound = R(&nosSee);
  }
  Chaser* chasers[] = {&vorla, &tobrek, &nos};
  for (Chaser* c : chasers) c->Itemlastseen = R(marker);

  // Navigation points.
  bool navOk = true;
  for (Chaser* c : chasers) {
    Ref<Object>* navs[] = {&c->nav1, &c->nav2, &c->nav3, &c->nav4, &c->nav5,
                           &c->nav6, &c->nav7, &c->nav8, &c->nav9};
    for (int i = 0; i < 9; ++i) {
      Object* p = Find(h, "nav" + std::to_string(i + 1));
      if (!p) navOk = false;
      *navs[i] = R(p);
    }
  }
  if (!navOk) Missing("some of nav1 ... nav9 (the chasers stand still)");

  // Day-start and respawn points (the day manager reads the same names).
  const char* startNames[] = {"RespawnPointVorla", "RespawnPointTobrek", "RespawnPointNOS"};
  Object* starts[3];
  for (int i = 0; i < 3; ++i) {
    starts[i] = Find(h, startNames[i]);
    if (!starts[i]) {
      starts[i] = &kit::Point(s, nullptr, startNames[i], chasers[i]->object().transform.position());
      starts[i]->transform.setRotation(chasers[i]->object().transform.rotation());
    }
  }

  // Ragdoll templates, under the inactive template holder.
  Object* holder = h.templates;
  if (!holder) {
    holder = &s.Create("EnemyTemplates");
    holder->SetActive(false);
  }
  // A plain stand-in of the same name would be found first by whoever looks the template
  // up, and it neither falls, smokes nor hides: the knocked-down body is this one.
  for (const char* name : {"ragdollvorla", "ragdolltobrek", "ragdollNos"})
    while (Object* plain = holder->FindChild(name)) s.Destroy(*plain);
  BuildRagdoll(h, *holder, "ragdollvorla", kVorla);
  BuildRagdoll(h, *holder, "ragdolltobrek", kTobrek);
  BuildRagdoll(h, *holder, "ragdollNos", kNos);

  // Respawners, each with its own five countdown displays.
  Object* group = h.canvas ? &h.Group("EnemyCountdowns") : nullptr;
  const auto countdownStates = CountdownStates();
  int row = 0;
  auto wireSpawner = [&](ChaserRespawner& r, Chaser& c, Object& spawn) {
    r.SpawnPoint = R(&spawn);
    if (group) {
      const char* fields[] = {"Gez", "Gno", "Gha", "Gex", "GNm"};
      const int levels[] = {0, 1, 2, 3, 5};
      Ref<Animator>* d[] = {&r.Gez, &r.Gno, &r.Gha, &r.Gex, &r.GNm};
      for (int i = 0; i < 5; ++i)
        *d[i] = R(&MakeCountdownDisplay(h, *group, r, c.object().name, row, fields[i], levels[i],
                                        countdownStates));
    }
    ++row;
    r.AI = c.ai;
  };
  auto& rv = s.Create("EnemySpawner", &enemies).AddComponent<EnemySpawner>();
  rv.Vorla = R(&vorla.object());
  rv.VorlaAI = R(&vorla);
  wireSpawner(rv, vorla, *starts[0]);
  auto& rt = s.Create("TobrekRespawn", &enemies).AddComponent<TobrekRespawn>();
  rt.Tobrek = R(&tobrek.object());
  rt.TobrekAI = R(&tobrek);
  wireSpawner(rt, tobrek, *starts[1]);
  auto& rn = s.Create("NosRespawn", &enemies).AddComponent<NosRespawn>();
  rn.Nos = R(&nos.object());
  rn.NOSai = R(&nos);
  wireSpawner(rn, nos, *starts[2]);

  // Chase music: the music itself and, unless the house has them, the three ambience sources.
  Object& music = s.Create("ChaseMusic", &enemies);
  auto& theme = music.AddComponent<ChaseTheme>();
  auto loopSource = [&](const std::string& name, SynthSound clip) {
    Object* existing = Find(h, name);
    if (existing && existing->GetComponent<AudioSource>())
      return R(existing->GetComponent<AudioSource>());
    Object& o = s.Create(name, &music);
    auto& a = o.AddComponent<AudioSource>(Synth::Get(clip));
    a.loop = true;
    a.setVolume(0.f);
    return R(&a);
  };
  theme.ChaseThemes = loopSource("ChaseThemes", SynthSound::ChaseMusic);
  // Its ambience is the yard's: it fades in outdoors only.
  theme.AmbSound = loopSource("AmbSound", SynthSound::AmbienceOutdoor);
  theme.AmbMus = loopSource("AmbMus", SynthSound::MusicLoop);
  theme.Outsidee = loopSource("Outsidee", SynthSound::AmbienceOutdoor);
  for (Chaser* c : chasers) c->ChaseTheme = theme.ChaseThemes;
  auto& heart = music.AddComponent<ChaseHeartbeat>();
  for (Chaser* c : chasers) heart.chasers.push_back(R(c));
  {
    // His own heart, in his ears (2D), beating with the picture's.
    auto& beat =
        s.Create("Heartbeat", &music).AddComponent<AudioSource>(Synth::Get(SynthSound::Heartbeat));
    beat.loop = true;
    beat.playOnAwake = false;
    heart.heart = R(&beat);
  }
  for (TrapParts& trap : h.traps)
    if (!trap.script) vorla.BearTrapPrefab = R(&trap.root);  // the unarmed template
  if (!vorla.BearTrapPrefab) Missing("the bear trap template");
  vorla.BearTrapDropPos = R(&Pivot(s, vorla.object(), "VorlaBearTrapDrop", {0.f, 0.f, -0.6f}));
  vorla.DropBearTrapSound =
      Voice(s, vorla.object(), "VorlaDropTrap", SynthSound::BearTrapSnap, 1.f);
  theme.VorlaAI = R(&vorla);
  theme.TobrekAI = R(&tobrek);
  theme.NosAI = R(&nos);

  // Doors 1-9, 11 and 12 open for chasers (each door's builder put its sensor in the doorway).
  std::vector<EnemyOpenDoor*> openers;
  for (int n = 1; n <= 12; ++n)
    if (EnemyOpenDoor* opener = h.DoorNumber(n).opener) openers.push_back(opener);
  // Each chaser's door opener (its own capsule, tagged "DoorActivator") rests for 3 s after
  // any door has opened for a chaser, so a chaser lingering at a doorway's edge does not
  // slam the same door open again and again.
  for (Chaser* c : chasers) {
    auto& cool =
        s.Create(c->object().name + "DoorCooldown", &enemies).AddComponent<DoorOpenCooldown>();
    Ref<EnemyOpenDoor>* slots[] = {&cool.Script,  &cool.Script2,  &cool.Script3, &cool.Script4,
                                   &cool.Script5, &cool.Script6,  &cool.Script7, &cool.Script8,
                                   &cool.Script9, &cool.Script10, &cool.Script11};
    for (size_t i = 0; i < 11 && i < openers.size(); ++i) *slots[i] = R(openers[i]);
    cool.Col = R(static_cast<Collider*>(c->object().GetComponent<CapsuleCollider>()));
  }

  // --- the ghost: pale, glowing faintly, hollow-eyed, with its static overlay ---
  Object& ghost = s.Create("Quilleth", &enemies);
  ghost.tag = "quil";
  ghost.transform.localPosition = StartOf(h, "QuillethRespawn", 9, Vec3(0.f));
  auto& gAgent = ghost.AddComponent<NavMeshAgent>();
  gAgent.radius = 0.3f;
  gAgent.height = 1.9f;
  gAgent.acceleration = 10.f;
  // It stops short of the player, where turning round shows it whole (walking into him, it
  // filled the screen with the inside of its head).
  gAgent.stoppingDistance = 1.5f;
  auto& gVol = ghost.AddComponent<CapsuleCollider>(0.4f, 1.9f, Vec3(0.f, 0.95f, 0.f));
  gVol.isTrigger = true;  // seen by the rays, blocks nothing; bullets and the blast enter it
  Object& gEye = Pivot(s, ghost, "QuillethEyeLevel", {0.f, 1.5f, 0.f});
  auto& g = ghost.AddComponent<QuillethAI>();
  g.ai = R(&gAgent);
  g.m_speed = 2.f;
  g.staticIncreaseRate = 0.6f;
  g.staticDecreaseRate = 0.5f;
  g.soundIncreaseRate = 0.8f;
  g.soundDecreaseRate = 0.8f;
  g.healthIncreaseRate = 8.f;
  g.healthDecreaseRate = 20.f;
  g.quillethMainTransform = R(&ghost);
  Object* ret = Find(h, "QuillethReturn");
  if (!ret) ret = &kit::Point(s, nullptr, "QuillethReturn", ghost.transform.position());
  g.teleportDestinations2 = R(ret);
  g.teleportDestinations = R(ret);
  if (!Find(h, "QuillethRespawn"))
    kit::Point(s, nullptr, "QuillethRespawn", ghost.transform.position());
  Object& gCam = JumpscareCamera(s, ghost, "JumpscareCam4", 1.72f);
  g.jumpscareCam = R(&gCam);
  g.JSRig = R(gCam.GetComponent<Rigidbody>());
  g.JSCam = R(gCam.GetComponent<Camera>());
  g.CamCol = R(static_cast<Collider*>(gCam.GetComponent<SphereCollider>()));
  g.staticSound = Voice(s, ghost, "QuillethStatic", SynthSound::StaticHiss, 1.f, true, true);
  g.staticSound->setSpatialBlend(0.f);
  g.staticSound->setVolume(0.f);
  g.jumpscareSound = Voice(s, ghost, "QuillethScream", SynthSound::GhostScream, 1.f);
  g.jumpscareSound->setSpatialBlend(0.f);
  g.staticOpacity = {0.75f, 0.75f, 0.8f, 1.f};
  if (h.canvas) {
    Image& st = h.Overlay("QuillethStaticScreen", {0.75f, 0.75f, 0.8f, 0.f});
    g.staticscreen = R(&st);
    // The health the ghost drains, shown at the top left; the player cannot drag it. It sits
    // in the crouch/stand group, which the opening camera, captures, hiding and the pause
    // menu hide with the other controls.
    Object* hud = Find(h, "CrouchStandController");
    if (!hud) {
      Missing("CrouchStandController (the health bar goes on the canvas)");
      hud = &h.Canvas();
    }
    Slider& health =
        ui::MakeSlider(*hud, "HealthSlider",
                       ui::Place::At({0.f, 1.f}, {230.f, -50.f}, {360.f, 36.f}), 0.f, 100.f, 100.f);
    health.interactable = false;
    g.healthSlider = R(&health);
    g.usingHealthSlider = true;
    ghost.AddComponent<GhostHealthBar>().Bar = R(&health.object());
  }
  if (Object* black = Find(h, "Blacks")) g.blackscreen = R(black);
  // At rest in "Idle" (every day start plays it); a tremor while its flag "Shake" is set.
  auto shake = std::make_shared<AnimatorController>("GhostShake");
  shake->AddState("Idle").tracks = {TransformTrack().Pose(0.f, Vec3(0.f), Vec3(0.f))};
  shake->AddState("Shake", 0.2f, true).tracks = {
      TransformTrack()
          .Pose(0.f, Vec3(0.f), Vec3(0.f))
          .Pose(0.05f, {0.02f, 0.f, 0.f}, {0.f, 2.f, 0.f})
          .Pose(0.1f, Vec3(0.f), Vec3(0.f))
          .Pose(0.15f, {-0.02f, 0.f, 0.f}, {0.f, -2.f, 0.f})
          .Pose(0.2f, Vec3(0.f), Vec3(0.f))};
  shake->AddTransition("Idle", "Shake").OnBool("Shake", true);
  shake->AddTransition("Shake", "Idle").OnBool("Shake", false);
  // The body trembles with the shake pivot it stands on.
  Object& shaker = Pivot(s, ghost, "QuillethShake", Vec3(0.f));
  g.Shake = R(&shaker.AddComponent<Animator>(shake));
  g.quillethMesh = R(&BuildGhostBody(s, shaker));
  auto& tp = ghost.AddComponent<QuillethTeleport>();
  Ref<Object>* dests[] = {&tp.dest1, &tp.dest2, &tp.dest3, &tp.dest4,
                          &tp.dest5, &tp.dest6, &tp.dest7, &tp.dest8};
  for (int i = 0; i < 8; ++i) *dests[i] = R(Want(h, "QuillethDest" + std::to_string(i + 1)));
  tp.teleportRate = 20.f;
  gEye.AddComponent<EnemyEye>().quillethTransform = R(&gEye);
  // Its jump-scare camera takes over the screen from the player's camera when it comes on.
  gCam.AddComponent<QuillethCamDuration>().Cam = R(&gCam);

  // The blast a shot leaves: it lasts a moment, with a spinning flash at its heart.
  if (Object* blast = h.templates ? h.templates->FindChild("CosmicExplosion") : nullptr) {
    blast->AddComponent<Cosmic>();
    blast->AddComponent<CosmicExplosionDuration>().life = 1.5f;
    Object& flash = Pivot(s, *blast, "CosmicFlash", Vec3(0.f));
    Part(s, flash, "CosmicFlashCore", PrimitiveType::Sphere, Vec3(0.f), Vec3(0.35f),
         {1.f, 0.85f, 1.f}, 4.f);
    auto burst = std::make_shared<AnimatorController>("CosmicFlash");
    burst->AddState("Still");
    TransformTrack spin;  // the flash pivot itself
    spin.Pose(0.f, Vec3(0.f), Vec3(0.f)).Pose(0.6f, {0.f, 0.25f, 0.f}, {0.f, 540.f, 90.f});
    burst->AddState("Shoot1", 0.6f).tracks = {spin};
    blast->AddComponent<CosmicExplosionPlayerAnimation>().Player =
        R(&flash.AddComponent<Animator>(burst));
  } else {
    Missing("the CosmicExplosion template");
  }

  // The cosmic plates: the item panel over the lever in the study and the two in the house.
  for (const char* name : {"ItemPanel", "CosmicPlate1", "CosmicPlate2"})
    if (Object* plate = Want(h, name)) plate->AddComponent<CosmicPlate>().Plate = R(plate);
}

void LinkEnemies(HouseBuild& h) {
  Scene& s = h.scene;
  Object* playerObj = h.player ? h.player : Find(h, "Player");
  CharacterControl* control = playerObj ? playerObj->GetComponent<CharacterControl>() : nullptr;
  if (!control) {
    Missing("the player's CharacterControl");
    return;
  }
  DaysManager* days = s.FindComponent<DaysManager>();
  PITIO* tracker = s.FindComponent<PITIO>();
  if (!days) Missing("DaysManager");
  if (!tracker) Missing("PITIO");
  if (tracker && !tracker->Days) tracker->Days = R(days);
  HidePlayer* hides[] = {control->Hide.get(), control->Hide2.get(), control->Hide3.get()};
  Object* crosshair = Want(h, "Crosshair");
  Object* black = nullptr;
  for (Animator* a : s.FindComponents<Animator>())
    if (a->controller() && a->controller()->FindState("blackL") >= 0) black = &a->object();
  if (!black) Missing("an animator with the state \"blackL\"");

  for (Chaser* c : {static_cast<Chaser*>(s.FindComponent<Vorla>()),
                    static_cast<Chaser*>(s.FindComponent<Tobrek>()),
                    static_cast<Chaser*>(s.FindComponent<NOS>())}) {
    if (!c) continue;
    c->player = R(playerObj);
    c->PlayerScript = R(control);
    c->Pickup = c->PickupScript = control->Pickup;
    c->Joystick = control->Joystick;
    c->CrouchStand = control->CrouchStandController;
    c->Settings = control->SettingsButton;
    c->TouchScreen = control->TouchScreen;
    c->Crosshair = R(crosshair);
    c->DaysScript = R(days);
    c->Manager = R(tracker);
    c->CrouchBlocker1 = control->CrouchBlocker;
    c->CrouchBlocker2 = control->CrouchBlocker2;
    c->CrouchBlocker3 = control->CrouchBlocker3;
    c->CrouchBlocker4 = control->CrouchBlocker4;
    c->CrouchBlocker5 = control->CrouchBlocker5;
    c->HideScript = control->Hide;
    c->HideScript2 = control->Hide2;
    c->HideScript3Car = control->Hide3;
    if (hides[0]) {
      c->hideText = hides[0]->hideButton;
      c->stopHideText = hides[0]->stopHideButton;
      c->UnhideButton1 = hides[0]->stopHideButton;
      if (Object* v = hides[0]->hidingPlayer.get())
        c->HideCam1 = R(v->GetComponentInChildren<CharacterControl>());
    }
    if (hides[1]) {
      c->UnhideButton2 = hides[1]->stopHideButton;
      if (Object* v = hides[1]->hidingPlayer.get())
        c->HideCam2 = R(v->GetComponentInChildren<CharacterControl>());
    }
    c->StopDisBed1 = R(&h.HidingPlace(1).viewPoint);
    c->StopDisBed2 = R(&h.HidingPlace(2).viewPoint);
    c->BlackScreen = R(black ? black->GetComponent<Animator>() : nullptr);
    if (!c->HideCam1 || !c->HideCam2) Missing("the bed views' CharacterControl");
  }
  if (ChaseTheme* t = s.FindComponent<ChaseTheme>()) t->Script = R(tracker);
  for (playerdiesound* thud : s.FindComponents<playerdiesound>()) thud->Player = R(control);

  // The ghost: the player's camera watches it, the player turns toward it.
  if (QuillethAI* g = s.FindComponent<QuillethAI>()) {
    g->player = R(playerObj);
    g->PlayerScript = R(control);
    g->playerCam = control->playerCamera;
    g->Days = R(days);
    g->Crosshair = R(crosshair);
    g->CrouchStand = control->CrouchStandController;
    g->Joystick = control->Joystick;
    g->Settings = control->SettingsButton;
    g->HideScript = control->Hide;
    g->HideScript2 = control->Hide2;
    g->HideScript3 = control->Hide3;
    g->CrouchBlocker1 = control->CrouchBlocker;
    g->CrouchBlocker2 = control->CrouchBlocker2;
    g->CrouchBlocker3 = control->CrouchBlocker3;
    g->CrouchBlocker4 = control->CrouchBlocker4;
    g->CrouchBlocker5 = control->CrouchBlocker5;
    g->Pos = R(s.FindComponent<CameraFollow>());
    if (QuillethTeleport* tp = g->object().GetComponent<QuillethTeleport>())
      tp->player = R(playerObj);
    Lookat& look = playerObj->AddComponent<Lookat>();
    look.cam = R(&g->object());
    look.damping = 3.f;
    look.setEnabled(false);
    g->PlayerLook = R(&look);
    if (EnemyEye* eye = s.FindComponent<EnemyEye>()) eye->playerObj = R(playerObj);
    if (Camera* cam = control->playerCamera.get()) {
      if (auto* takeover = s.FindComponent<QuillethCamDuration>())
        takeover->MainCam = R(&cam->object());
      auto& sight = cam->object().AddComponent<QuillethRaycast>();
      sight.playerObj = R(g->object().FindChild("QuillethEyeLevel"));
      sight.quillethTransform = R(&g->object());
      sight.detectionDistance = 40.f;
      g->raycastScript = R(&sight);
    } else {
      Missing("the player camera");
    }
  }
}

}  // namespace lh::game
