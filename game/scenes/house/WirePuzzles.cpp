// Wiring of the puzzles subsystem into the house (owned by the puzzles engineer): the locks,
// the garage and the planks on one manager object, the shotgun on the hand gun, the bullet
// template, the bear traps and creaking planks, and their canvas prompts, rings, messages,
// shoot buttons and the trap's hold control.
//
// Fixtures are looked up by the names of the fields they fill. A fixture the house has not
// built leaves its field empty (that lock then does nothing, and the scene check test lists
// the unset reference) instead of stopping the whole house; the canvas side is always whole.
#include <string>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/NosRespawn.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/TobrekRespawn.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/CutsceneManager.hpp"
#include "game/flow/Escape.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/JoyStick.hpp"
#include "game/puzzles/BearTrap.hpp"
#include "game/puzzles/Bullet.hpp"
#include "game/puzzles/BulletController.hpp"
#include "game/puzzles/BulletShoot.hpp"
#include "game/puzzles/BulletShootNOS.hpp"
#include "game/puzzles/BulletShootTobrek.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/puzzles/Planks.hpp"
#include "game/puzzles/Shotgun.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

namespace {

Object* Opt(HouseBuild& h, const std::string& name) { return h.scene.FindAny(name); }

// The player's look point and hand-item flags, when the rig is built.
Ref<Object> Eye(HouseBuild& h) {
  return Ref<Object>(h.player ? h.player->FindChild("SeeRay") : nullptr);
}

Ref<Interact> Hands(HouseBuild& h) {
  return Ref<Interact>(h.player ? h.player->GetComponent<Interact>() : nullptr);
}

// A fixture the puzzles link to; a missing one fails the load naming it.
Ref<Object> Part(HouseBuild& h, const std::string& name) { return Ref<Object>(&h.Need(name)); }

// The component T on the named fixture or below it; empty when either is missing.
template <class T>
Ref<T> OptOn(HouseBuild& h, const std::string& name) {
  Object* o = Opt(h, name);
  return Ref<T>(o ? o->GetComponentInChildren<T>() : nullptr);
}

// The component T on the named fixture or below it; a missing fixture or component fails the
// load naming it.
template <class T>
Ref<T> PartOn(HouseBuild& h, const std::string& name, const char* what) {
  T* t = h.Need(name).GetComponentInChildren<T>();
  if (!t) throw HouseError(name, "", std::string("has no ") + what);
  return Ref<T>(t);
}

// A fixture's sound, or one of ours when the house gave it none.
Ref<AudioSource> SoundOr(HouseBuild& h, Object& home, const std::string& name, SynthSound clip) {
  if (Ref<AudioSource> s = OptOn<AudioSource>(h, name)) return s;
  AudioSource& src = h.scene.Create(name, &home).AddComponent<AudioSource>(Synth::Get(clip));
  src.playOnAwake = false;
  src.setSpatialBlend(1.f);
  src.minDistance = 2.f;
  return Ref<AudioSource>(&src);
}

Ref<Object> Prompt(HouseBuild& h, const std::string& name, const std::string& label, Object& target,
                   const std::string& classOp) {
  return Ref<Object>(&h.Prompt(name, label, target, classOp, &h.Group("HandButtons")).object());
}
Ref<Object> Ring(HouseBuild& h, const std::string& name) {
  return Ref<Object>(&h.Ring(name, &h.Group("Rings")).object());
}
Ref<Object> Message(HouseBuild& h, const std::string& name, const std::string& text) {
  return Ref<Object>(&h.Message(name, text, &h.Group("NeedTexts")).object());
}

// The manager object that carries Locks, LeverUPGarageRoom and Planks.
constexpr const char* kManager = "PuzzleManager";

void WireLocks(HouseBuild& h, Object& mgr, Locks& l, Planks& planks, LeverUPGarageRoom& garage) {
  l.SeeRay = Eye(h);
  l.Inventory = Hands(h);
  l.Dust = Part(h, "Dust");
  l.PlankScript = Ref<Planks>(&planks);
  l.LeverUp = Ref<LeverUPGarageRoom>(&garage);

  // Jail: the lever goes into its place.
  l.CantOpenLeverText = Message(h, "CantOpenLeverText", "The jail needs a lever.");
  l.LeverButton = Prompt(h, "PlaceLeverButton", "Place lever", mgr, "Locks.ActivateLever");
  l.RingLever = Ring(h, "RingLever");
  l.AnimatedLever = Part(h, "AnimatedLever");
  l.PanelCol = PartOn<Collider>(h, "LeverPlace", "Collider");
  l.Jail = PartOn<Animator>(h, "Jail", "Animator");

  // Bookshelf: the book goes into its gap.
  l.NeedBookText = Message(h, "NeedBookText", "A book is missing from this shelf.");
  l.BookButton = Prompt(h, "BookButton", "Place book", mgr, "Locks.PlaceBook");
  l.RingBook = Ring(h, "RingBook");
  l.PlacedBook = Part(h, "PlacedBook");
  l.PlacedBookTrigger = PartOn<Collider>(h, "BookPlace", "Collider");
  l.BookShelfAnim = PartOn<Animator>(h, "BookShelf", "Animator");
  l.NOSPARENT = Part(h, "NOSPARENT");
  l.nospos = Part(h, "nospos");

  // Planks: their operations are on Planks.
  Ref<Object>* hammer[] = {&l.HammerButton1, &l.HammerButton2, &l.HammerButton3, &l.HammerButton4};
  Ref<Object>* rings[] = {&l.RingPlank1, &l.RingPlank2, &l.RingPlank3, &l.RingPlank4};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    *hammer[i] = Prompt(h, "HammerButton" + n, "Knock plank loose", mgr, "Planks.REMOVE" + n);
    *rings[i] = Ring(h, "RingPlank" + n);
  }

  // Padlock on the blocker in front of the car.
  l.NeedPadlockText = Message(h, "NeedPadlockText", "It is locked. A padlock key would open it.");
  l.PadlockButton = Prompt(h, "UnlockPadlockButton", "Unlock padlock", mgr, "Locks.Padlock");
  l.RingLock = Ring(h, "RingLock");
  l.LockRig = PartOn<Rigidbody>(h, "Padlock", "Rigidbody");
  l.BlockerRig = PartOn<Rigidbody>(h, "Blocker", "Rigidbody");
  l.Navv = PartOn<NavMeshObstacle>(h, "Navv", "NavMeshObstacle");

  // The rope that holds the car up, and the chain at the second plate.
  l.NeedRopeText = Message(h, "NeedRopeText", "You need something to cut this.");
  l.RopeButton = Prompt(h, "RopeButton", "Cut rope", mgr, "Locks.Rope");
  l.RingRope = Ring(h, "RingRope");
  l.PlatformAnim = PartOn<Animator>(h, "Platform", "Animator");
  l.RopeRig = PartOn<Rigidbody>(h, "RopeRig", "Rigidbody");
  l.TagBro = Part(h, "Rope");
  l.ChainnButton = Prompt(h, "ChainnButton", "Cut chain", mgr, "Locks.ERopeChain");
  l.RingChainn = Ring(h, "RingChainn");
  l.RopeTrigger = Part(h, "Chain");
  l.Cut = SoundOr(h, mgr, "Cut", SynthSound::DoorLockRattle);
  l.RH1 = PartOn<Animator>(h, "RH1", "Animator");
  l.RH2 = PartOn<Animator>(h, "RH2", "Animator");
  l.Carel = PartOn<Animator>(h, "Carel", "Animator");

  // Piano door and piano.
  l.PainodoorButton = Prompt(h, "PainodoorButton", "Open", mgr, "Locks.PianoDoor");
  l.PianoButton = Prompt(h, "PianoButton", "Play piano", mgr, "Locks.Pianooo");
  l.PianodoorAnim = PartOn<Animator>(h, "PianoDoor", "Animator");
  l.PianoSound = PartOn<AudioSource>(h, "PianoSound", "AudioSource");
  l.PlayPianoCol = Part(h, "PlayPianoCol");

  // Box in the study, and the item panel that only a shot opens.
  l.BoxButt0on = Prompt(h, "BoxButt0on", "Open box", mgr, "Locks.Box");
  l.BoxAnim = PartOn<Animator>(h, "StartBox", "Animator");
  l.PanelButton = Prompt(h, "PanelButton", "Open panel", mgr, "Locks.panel");
  l.NeedShotButton =
      Message(h, "NeedShotButton", "It is stuck fast. Maybe a shot would knock it loose.");

  // The two plates and their screws.
  l.NeedScrewdriverButton = Message(h, "NeedScrewdriverButton", "The screws need a screwdriver.");
  l.Screwing = SoundOr(h, mgr, "Screwing", SynthSound::DoorLockRattle);
  l.Screw1Button = Prompt(h, "Screw1Button", "Unscrew", mgr, "Locks.Screw1");
  l.Screw2Button = Prompt(h, "Screw2Button", "Unscrew", mgr, "Locks.Screw2");
  l.Ring1 = Ring(h, "Ring1");
  l.Ring2 = Ring(h, "Ring2");
  l.Panel = PartOn<Rigidbody>(h, "Panel", "Rigidbody");
  l.Screw1Anim = PartOn<Animator>(h, "Screw1", "Animator");
  l.Screw2Anim = PartOn<Animator>(h, "Screw2", "Animator");
  l.Screws1 = Part(h, "Screws1");
  l.Screws2 = Part(h, "Screws2");
  l.ScrewMine1Button = Prompt(h, "ScrewMine1Button", "Unscrew", mgr, "Locks.Screw1Mine");
  l.ScrewMine2Button = Prompt(h, "ScrewMine2Button", "Unscrew", mgr, "Locks.Screw2Mine");
  l.RingMine1 = Ring(h, "RingMine1");
  l.RingMine2 = Ring(h, "RingMine2");
  l.Plate = PartOn<Animator>(h, "Plate", "Animator");
  l.Screw1MineAnim = PartOn<Animator>(h, "Screw11", "Animator");
  l.Screw2MineAnim = PartOn<Animator>(h, "Screw22", "Animator");
  l.Screws1Mine = Part(h, "Screws1Mine");
  l.Screws2Mine = Part(h, "Screws2Mine");
}

void WireGarage(HouseBuild& h, Object& mgr, LeverUPGarageRoom& g, Locks& locks) {
  if (Object* lever = Opt(h, "GarageLever")) {
    g.Lever = Ref<Animator>(lever->GetComponent<Animator>());
    g.LeverCol = Ref<Collider>(lever->GetComponent<Collider>());
  }
  g.GarageDoor = PartOn<Animator>(h, "GarageDoor", "Animator");
  g.GarageDooooor = PartOn<Animator>(h, "GarageDooooor", "Animator");
  g.SeeRay = Eye(h);
  g.LeverButton = Prompt(h, "GarageLeverButton", "Pull lever", mgr, "LeverUPGarageRoom.OpenGarage");
  g.GarageSound = SoundOr(h, mgr, "GarageSound", SynthSound::DoorCreak);
  g.NeedBatteryText = Message(h, "NeedBatteryText", "The socket is empty. It needs a battery.");
  g.BatteryButton =
      Prompt(h, "BatterySocketButton", "Place battery", mgr, "LeverUPGarageRoom.PlaceBattery");
  g.RingBattery = Ring(h, "RingBatterySocket");
  g.PlacedBattery = Part(h, "PlacedBattery");
  g.Pickup = Hands(h);
  g.PuzzleScript = Ref<Locks>(&locks);
  g.BatteryTrigger = Part(h, "BatteryTrigger");
  g.Obs = PartOn<NavMeshObstacle>(h, "Obs", "NavMeshObstacle");
  g.PlaceSound = SoundOr(h, mgr, "PlaceSound", SynthSound::Thud);
}

void WirePlanks(HouseBuild& h, Object& mgr, Planks& p, Locks& locks) {
  Ref<Rigidbody>* bodies[] = {&p.Plank1, &p.Plank2, &p.Plank3, &p.Plank4};
  for (int i = 0; i < 4; ++i)
    *bodies[i] = PartOn<Rigidbody>(h, "Plank" + std::to_string(i + 1), "Rigidbody");
  p.NeedHammerText = Message(h, "NeedHammerText", "Nailed shut. A hammer would knock these loose.");
  p.Pickup = Hands(h);
  p.Inventory = Ref<Locks>(&locks);
  p.BreakS = SoundOr(h, mgr, "BreakS", SynthSound::Thud);
}

void WireShotgun(HouseBuild& h) {
  Object* hand = Opt(h, "HandShotgun");
  if (!hand) return;
  Object& gun = *hand;
  Shotgun& s = gun.AddComponent<Shotgun>();
  Object& muzzle = h.scene.Create("BulletSpawn", &gun);
  muzzle.transform.localPosition = {0.f, 0.05f, 0.6f};
  s.bulletSpawnPoint = Ref<Object>(&muzzle);
  s.ShootSound = SoundOr(h, gun, "ShootSound", SynthSound::Gunshot);
  s.Pip =
      Ref<AudioSource>(&h.scene.Create("ShotgunPip", &gun)
                            .AddComponent<AudioSource>(Synth::Tone("Pip", 1200.f, 0.12f, 0.3f)));
  s.Pip->playOnAwake = false;
  // The gun's own kick and reload; no poses of their own, the hand rig moves the model.
  auto ctrl = std::make_shared<AnimatorController>("Shotgun");
  ctrl->AddState("Idle", 0.f);
  ctrl->AddState("Shooting", 0.2f);
  ctrl->AddState("Loading", 1.f);
  s.Shotgunanim = Ref<Animator>(&gun.AddComponent<Animator>(ctrl));
  Object& blocker = h.scene.Create("ShotgunBlocker", &gun);
  s.Blocker = Ref<Object>(&blocker);

  // The shoot button and its greyed twin share one place, bottom right above the drop button.
  // Both hang under the shotgun's drop button, which is up exactly while the gun is in hand,
  // so the twin (shown at every pick-up and never hidden by a drop) goes with the gun; the
  // twin comes first, so when both are up (ready) the shoot button is drawn over it and takes
  // the touch, and while reloading only the twin is there.
  const ui::Place screen = ui::Place::At({1.f, 0.f}, {-270.f, 300.f}, {220.f, 220.f});
  Object* drop = Opt(h, "DropShotgun");
  Object& group = drop ? *drop : h.Group("HandButtons");
  ui::Place place = screen;
  if (drop)
    if (const auto* rt = drop->GetComponent<RectTransform>())
      place.position = screen.position - rt->anchoredPosition;  // same corner anchor
  Button& cant = ui::MakeButton(group, "ShootButtonX", place, "Reloading",
                                Vec4(0.3f, 0.3f, 0.3f, 0.6f), ImageShape::Circle);
  cant.interactable = false;
  cant.object().SetActive(false);
  Button& shoot = ui::MakeButton(group, "ShootButton", place, "Shoot", Vec4(0.6f, 0.12f, 0.1f, 1.f),
                                 ImageShape::Circle);
  shoot.onClick.AddCall(s, "SHHOOOT");
  shoot.object().SetActive(false);
  s.CanShootButton = Ref<Object>(&shoot.object());
  s.CantShootButton = Ref<Object>(&cant.object());

  // The bullet template: its life, its blast and the body the blast is placed at.
  if (h.templates) {
    if (Object* bullet = h.templates->FindChild("Bullet")) {
      Bullet& b = bullet->GetComponent<Bullet>() ? *bullet->GetComponent<Bullet>()
                                                 : bullet->AddComponent<Bullet>();
      b.life = 4.f;
      b.Bullett = Ref<Object>(bullet);
      if (Object* blast = h.templates->FindChild("CosmicExplosion"))
        b.CosmicExplosion = Ref<Object>(blast);
      s.bulletPrefab = Ref<Object>(bullet);
      // No larger than the bullet itself: a wider sensor would meet a wall a step before the
      // bullet does and take it away before it bursts there.
      const SphereCollider* own = bullet->GetComponent<SphereCollider>();
      Object& sensor = h.scene.Create("BulletSensor", bullet);
      sensor.AddComponent<SphereCollider>(own ? own->radius : 0.05f).isTrigger = true;
      sensor.layer = 8;
      sensor.AddComponent<BulletController>().Bullet = Ref<Object>(bullet);
    }
  }
}

// The trap's hold control and its bar, the blood overlay, and each trap's own fields.
void WireTraps(HouseBuild& h) {
  Object& group = h.Group("HandButtons");
  Image& hold = ui::MakeImage(group, "Hold", ui::Place::Centre({0.f, -300.f}, {420.f, 120.f}),
                              Vec4(0.25f, 0.05f, 0.05f, 0.85f), ImageShape::Rounded);
  ui::MakeText(hold.object(), "HoldLabel", ui::Place::Fill(), "Hold to pry the trap open", 34.f)
      .raycastTarget = false;
  Image& fill =
      ui::MakeImage(hold.object(), "Fill", ui::Place::At({0.5f, 0.f}, {0.f, -18.f}, {400.f, 16.f}),
                    Vec4(0.9f, 0.8f, 0.3f, 1.f));
  fill.filled = true;
  fill.raycastTarget = false;
  fill.setFillAmount(0.f);
  BearTrap& control = hold.object().AddComponent<BearTrap>();
  control.removeBar = Ref<Image>(&fill);
  hold.object().SetActive(false);
  Image& blood = h.Overlay("TrapBlood", Vec4(0.45f, 0.f, 0.f, 0.45f));
  // The hold control shows only while he looks at the jaws: the blood, up for as long as the
  // trap holds him, says so.
  Text& hint =
      ui::MakeText(blood.object(), "TrapHint", ui::Place::Centre({0.f, 260.f}, {1200.f, 80.f}),
                   "Look down at the trap and hold", 44.f);
  hint.raycastTarget = false;

  CharacterControl* player = h.player ? h.player->GetComponent<CharacterControl>() : nullptr;
  int n = 0;
  for (TrapParts& trap : h.traps) {
    if (!trap.script) continue;  // the template: whoever drops a copy arms it
    EnterBearTrap* t = trap.script;
    ++n;
    t->Trap = Ref<Object>(&trap.root);
    t->BearTrapAnim = Ref<AnimationClipPlayer>(&trap.snap);
    t->TrapCol = Ref<Collider>(&trap.trigger);
    t->TrapPart1 = Ref<Object>(trap.parts[0]);
    t->TrapPart2 = Ref<Object>(trap.parts[1]);
    t->TrapPart3 = Ref<Object>(trap.parts[2]);
    t->TrapRig = Ref<Rigidbody>(&trap.rig);
    t->BearTrapCol = Ref<Collider>(&trap.jaws);
    // The trap's sounds stand beside it, not in it: the release sound plays as the trap goes.
    for (AudioSource* sound : {&trap.snapSound, &trap.releaseSound})
      sound->object().SetParent(trap.root.parent());
    t->TrapSound = Ref<AudioSource>(&trap.snapSound);
    t->RemovedTrap = Ref<AudioSource>(&trap.releaseSound);
    if (player) {
      t->Player = Ref<CharacterControl>(player);
      t->Joystic = player->Joystick;
      t->jOYSCRIPT = player->JoystickScript;
      t->PlayerAnim = player->PlayerAnim;
      t->Handler = player->Handler;
      t->Settings = player->SettingsButton;
    }
    t->Blood = Ref<Object>(&blood.object());
    t->FillBar = Ref<Image>(&fill);
    // Presses on the trap itself fill a bar of its own that nobody sees.
    Image& own = ui::MakeImage(hold.object(), "TrapOwnBar" + std::to_string(n),
                               ui::Place::Centre({0.f, 0.f}, {1.f, 1.f}), Vec4(0.f));
    own.raycastTarget = false;
    t->removeBar = Ref<Image>(&own);
    if (!control.BearTrapp) control.BearTrapp = Ref<EnterBearTrap>(t);
  }
}

}  // namespace

void WirePuzzles(HouseBuild& h) {
  Object& mgr = h.scene.Create(kManager);
  Locks& locks = mgr.AddComponent<Locks>();
  LeverUPGarageRoom& garage = mgr.AddComponent<LeverUPGarageRoom>();
  Planks& planks = mgr.AddComponent<Planks>();
  WireLocks(h, mgr, locks, planks, garage);
  WireGarage(h, mgr, garage, locks);
  WirePlanks(h, mgr, planks, locks);
  WireShotgun(h);
  WireTraps(h);
}

void LinkPuzzles(HouseBuild& h) {
  Object& mgr = h.Need(kManager);
  Locks& l = h.NeedOn<Locks>(mgr, "Locks");
  LeverUPGarageRoom& g = h.NeedOn<LeverUPGarageRoom>(mgr, "LeverUPGarageRoom");
  l.EscapeScript = Ref<Escape>(h.scene.FindComponent<Escape>());
  l.Cutsceme = Ref<CutsceneManager>(h.scene.FindComponent<CutsceneManager>());
  if (!h.player) return;
  Interact& inv = h.NeedOn<Interact>(*h.player, "Interact");
  l.HandLever = inv.HandLever;
  l.DropLever = inv.DropLever;
  l.HandBook = inv.HandTeddy;
  l.DropBook = inv.DropTeddy;
  g.HandBattery = inv.BatteryHand;
  g.DropBattery = inv.BatteryDropButton;

  // The piano also calls the chasers to it.
  if (Component* tune = h.scene.FindComponentByClass("PianoSound"))
    h.NeedOn<Button>(*l.PianoButton, "Button").onClick.AddCall(*tune, "VorlaComeToPiano");

  // Shotgun: the player's arms play "Shoot".
  if (Shotgun* gun = h.scene.FindComponent<Shotgun>())
    gun->Player = h.NeedOn<CharacterControl>(*h.player, "CharacterControl").PlayerAnim;

  // Knock-downs: a bullet or its blast entering a chaser's hit volume.
  Ref<Vorla> vorla(h.scene.FindComponent<Vorla>());
  Ref<Tobrek> tobrek(h.scene.FindComponent<Tobrek>());
  Ref<NOS> nos(h.scene.FindComponent<NOS>());
  if (Object* root = Opt(h, "Vorla"))
    if (Object* volume = root->FindChild("VorlaHit")) {
      BulletShoot& k = volume->AddComponent<BulletShoot>();
      k.Enemy = Ref<Object>(root);
      k.EnemyT = Ref<Object>(root);
      if (h.templates) k.DeadEnemy = Ref<Object>(h.templates->FindChild("ragdollvorla"));
      k.VorlaScript = vorla;
      k.Spawn = PartOn<EnemySpawner>(h, "EnemySpawner", "EnemySpawner");
    }
  if (Object* root = Opt(h, "Tobrek"))
    if (Object* volume = root->FindChild("TobrekHit")) {
      BulletShootTobrek& k = volume->AddComponent<BulletShootTobrek>();
      k.Enemy = Ref<Object>(root);
      k.EnemyT = Ref<Object>(root);
      if (h.templates) k.DeadEnemy = Ref<Object>(h.templates->FindChild("ragdolltobrek"));
      k.TobrekScript = tobrek;
      k.Tobreka = PartOn<TobrekRespawn>(h, "TobrekRespawn", "TobrekRespawn");
    }
  if (Object* root = Opt(h, "NOS"))
    if (Object* volume = root->FindChild("NOSHit")) {
      BulletShootNOS& k = volume->AddComponent<BulletShootNOS>();
      k.Enemy = Ref<Object>(root);
      k.EnemyT = Ref<Object>(root);
      if (h.templates) k.DeadEnemy = Ref<Object>(h.templates->FindChild("ragdollNos"));
      k.NOSScript = nos;
      k.Nosss = PartOn<NosRespawn>(h, "NosRespawn", "NosRespawn");
    }

  // Noise: traps and creaking planks send Vorla and NOS to the shared marker.
  for (TrapParts& trap : h.traps)
    if (EnterBearTrap* t = trap.script) {
      t->VorlaAI = vorla;
      t->nosAI = nos;
      t->ItemLastSeen = inv.ItemLastSeen;
    }
  for (CreakParts& c : h.creaks) {
    c.script.VorlaAI = vorla;
    c.script.NosferatuAI = nos;
    c.script.Lastseen = inv.ItemLastSeen;
  }
}

}  // namespace lh::game
