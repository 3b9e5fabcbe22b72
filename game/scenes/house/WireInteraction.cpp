// Wiring of the interaction subsystem into the house: the look-ray components on the player
// rig with their prompts, rings, texts and drop buttons on the canvas; the doors, drawers and
// lockers; the hiding places, crouch zones and map limits; the loose props and the restore
// volume.
#include <array>
#include <iterator>
#include <string>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/FadeDuration.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/interaction/Batorcane.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorInteraction.hpp"
#include "game/interaction/Drawers.hpp"
#include "game/interaction/DrawersInteraction.hpp"
#include "game/interaction/Interact.hpp"
#include "game/interaction/ObjectFallSound.hpp"
#include "game/interaction/ObjectRandomSpawn1.hpp"
#include "game/interaction/PManager.hpp"
#include "game/interaction/PianoSound.hpp"
#include "game/interaction/Restore.hpp"
#include "game/interaction/rivNerTavla.hpp"
#include "game/interaction/rivObjects.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CharacterControllerHidePlayer.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/MapLimits.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/puzzles/BearTrap.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/scenes/house/DoorBuilder.hpp"
#include "game/scenes/house/HideBuilder.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

namespace {

using I = Interact;
using ObjField = Ref<Object> I::*;

// One item's fields and what the player reads on its buttons.
struct ItemWire {
  // The one key for every copy of the item: the child sought in the first two preset groups, the
  // template under h.templates and the start of the pick-up sound's object name.
  const char* house;  // house object and template name
  const char* label;  // the prompt button
  const char* text;   // the prompt text
  // This name and the drop operation's are written without their class; WireItems puts "Interact."
  // in front, so "PickBattery" becomes "Interact.PickBattery".
  const char* pick;   // pick-up operation
  const char* drop;   // drop operation
  ObjField world, button, textField, dropButton, hand;
  Ref<Rigidbody> I::*rig;
  ObjField tmpl, second, ring;
  Ref<AudioSource> I::*sound;
  // Canvas names of the button, text, drop button and ring.
  const char* buttonName;
  const char* textName;
  const char* dropName;
  const char* ringName;
  // The hand object is looked up, not created: unlike the button, text and ring, it must already
  // be in the house when WireItems runs.
  const char* handName;
};

// Each row is filled by position, in the order of ItemWire's fields. Most of the member pointers
// share the type ObjField and the names are plain strings, so two swapped entries still compile
// and simply wire the wrong control. The member spellings vary from item to item
// (OldkeyDropButton, DropTeddy, droppadlock), so copy them from Interact rather than forming them
// by pattern.
const std::array<ItemWire, 10> kWires{{
    {"BatteryObj",          "Take battery",      "A car battery",   "PickBattery",
     "DropBattery",         &I::Battery,         &I::BatteryButton, &I::BatteryText,
     &I::BatteryDropButton, &I::BatteryHand,     &I::BatteryRig,    &I::newBattery,
     &I::newBatteryOG,      &I::RingBattery,     &I::BatterySound,  "BatteryButton",
     "BatteryText",         "BatteryDropButton", "RingBattery",     "BatteryHand"},
    {"ChainCutterObj",          "Take chain cutter",     "A chain cutter",      "PickChainCutter",
     "DropChainCutter",         &I::ChainCutter,         &I::ChainCutterButton, &I::ChainCutterText,
     &I::ChainCutterDropButton, &I::ChainCutterHand,     &I::ChainCutterRig,    &I::newChainCutter,
     &I::newChainCutterOG,      &I::RingChain,           &I::ChainCutterSound,  "ChainCutterButton",
     "ChainCutterText",         "ChainCutterDropButton", "RingChain",           "ChainCutterHand"},
    {"KeyObj",       "Take old key",   "An old key",       "PickOldKey",         "DropOldKey",
     &I::OldKey,     &I::OldKeyButton, &I::OldKeyText,     &I::OldkeyDropButton, &I::OldKeyHand,
     &I::OldKeyRig,  &I::newOldKey,    &I::newOldKeyOG,    &I::RingOldKey,       &I::OldKeySound,
     "OldKeyButton", "OldKeyText",     "OldkeyDropButton", "RingOldKey",         "OldKeyHand"},
    {"SecretkeyObj",          "Take car key",        "The car key",       "PickSecretKey",
     "DropSecretKey",         &I::SecretKey,         &I::SecretKeyButton, &I::SecretKeyText,
     &I::SecretkeyDropButton, &I::SecretKeyHand,     &I::SecretKeyRig,    &I::newSecretKey,
     &I::newSecretKeyOG,      &I::RingSecretKey,     &I::SecretKeySound,  "SecretKeyButton",
     "SecretKeyText",         "SecretkeyDropButton", "RingSecretKey",     "SecretKeyHand"},
    {"ScrewdriverObj", "Take screwdriver", "A screwdriver", "PickUpScrewdriver", "DropScrewdriver",
     &I::screw,        &I::screwbutton,    &I::screwtext,   &I::screwdrop,       &I::screwhand,
     &I::screwrig,     &I::newScrew,       &I::newScrewOG,  &I::Screwring,       &I::screwsound,
     "screwbutton",    "screwtext",        "screwdrop",     "Screwring",         "screwhand"},
    {"PadlockKeyObj", "Take padlock key", "A small padlock key", "PickUpPadlock", "DropPadlock",
     &I::Padlock,     &I::PadlockButton,  &I::padlocktext,       &I::droppadlock, &I::handpadlock,
     &I::rigpadlock,  &I::newPadlock,     &I::newPadlockOG,      &I::ringpadlock, &I::padlocksound,
     "PadlockButton", "padlocktext",      "droppadlock",         "ringpadlock",   "handpadlock"},
    {"BookObj",     "Take book",     "An old book",  "PickTeddy",   "Dropteddy",
     &I::Teddy,     &I::TeddyButton, &I::TeddyText,  &I::DropTeddy, &I::HandTeddy,
     &I::rigTeddy,  &I::newTeddy,    &I::newTeddyOG, &I::ringTeddy, &I::TeddySound,
     "TeddyButton", "TeddyText",     "DropTeddy",    "ringTeddy",   "HandTeddy"},
    {"HammerObj",    "Take hammer",    "A hammer",      "PickHammer",   "DroppHammmmmerrr",
     &I::Hammer,     &I::HammerButton, &I::HammerText,  &I::DropHammer, &I::HandHammer,
     &I::rigHammer,  &I::newHammer,    &I::newHammerOG, &I::ringHammer, &I::HammerSound,
     "HammerButton", "HammerText",     "DropHammer",    "ringHammer",   "HandHammer"},
    {"GunObj",        "Take shotgun",    "A shotgun",      "PickShotgun",   "DropshooootGun",
     &I::Shotgun,     &I::ShotgunButton, &I::ShotgunText,  &I::DropShotgun, &I::HandShotgun,
     &I::rigShotgun,  &I::newShotgun,    &I::newShotgunOG, &I::ringShotgun, &I::ShotgunSound,
     "ShotgunButton", "ShotgunText",     "DropShotgun",    "ringShotgun",   "HandShotgun"},
    {"LeverObj",    "Take lever",    "A lever handle", "PickUpLever", "DropppLever",
     &I::Lever,     &I::LeverButton, &I::LeverText,    &I::DropLever, &I::HandLever,
     &I::RigLever,  &I::newLever,    &I::newLeverOG,   &I::RingLevel, &I::LeverSound,
     "LeverButton", "LeverText",     "DropLever",      "RingLevel",   "HandLever"},
}};

// Screen places: the prompt right of the crosshair (the house default), its text below the
// crosshair, the drop button above the crouch button.
ui::Place TextPlace() { return ui::Place::Centre({0.f, -110.f}, {700.f, 60.f}); }
// The anchor {1, 0} is the bottom right corner, so the offset runs 380 to the left and 150 up from
// there. All ten drop buttons share this place.
ui::Place DropPlace() { return ui::Place::At({1.f, 0.f}, {-380.f, 150.f}, {200.f, 110.f}); }
ui::Place SmallRing() { return ui::Place::Centre({0.f, 0.f}, {46.f, 46.f}); }

// Null means the house has no such object, so callers test the result or pass on an empty link.
// Parts the wiring cannot do without go through h.Need instead.
Object* Opt(HouseBuild& h, const std::string& name) { return h.scene.FindAny(name); }

// Each call adds another source, even if the object already has one; a HitProp ends up with two.
// Callers therefore keep the returned source in a field rather than looking it up on the object
// later.
AudioSource& Sound(Object& on, SynthSound s, float volume = 0.8f) {
  AudioSource& a = on.AddComponent<AudioSource>(Synth::Get(s));
  a.playOnAwake = false;
  a.setVolume(volume);
  return a;
}
// Puts the source on a new object of its own instead of on the thing it belongs to, so it does not
// depend on whether that thing is shown.
AudioSource& SoundObject(HouseBuild& h, const std::string& name, Object* parent, SynthSound s,
                         float volume = 0.8f) {
  return Sound(h.scene.Create(name, parent), s, volume);
}

// The item in the first preset group stands for the item as it lies in the house: the
// pick-ups hide it and remove whichever copy of that name is active, so the group shown
// this run loses its item whichever it is.
Object* PresetItem(HouseBuild& h, int group, const char* name) {
  // The index is not range-checked; the callers pass 0 and 1. An empty preset slot and a group
  // without the item both give null.
  Object* g = h.presets[size_t(group)];
  return g ? g->FindChild(name) : nullptr;
}

// Walks kWires and fills Interact's fields through the row's member pointers: in the battery row,
// in.*w.button is in.BatteryButton. Controls and sounds are created here and the hand must exist,
// while the template and the copies in the two preset groups are linked only when found. The
// player must be set, as the prompts and the sounds hang on it.
void WireItems(HouseBuild& h, Interact& in) {
  Scene& s = h.scene;
  Object& buttons = h.Group("HandButtons");
  Object& rings = h.Group("Rings");
  Object& drops = h.Group("DropButtons");
  // The pick-up sounds ride on the player, not on the items, because a pick-up hides the item and
  // a source on it would be hidden too.
  Object& sounds = s.Create("ItemSounds", h.player);
  for (const ItemWire& w : kWires) {
    in.*w.button = Ref<Object>(
        &h.Prompt(w.buttonName, w.label, *h.player, std::string("Interact.") + w.pick, &buttons)
             .object());
    in.*w.textField = Ref<Object>(&h.Message(w.textName, w.text, &buttons, TextPlace()).object());
    in.*w.ring = Ref<Object>(&h.Ring(w.ringName, &rings, SmallRing()).object());
    // Drop prompts get a group apart from the pick-up buttons and a place of their own, so the two
    // kinds can be on screen without covering each other.
    in.*w.dropButton = Ref<Object>(&h.Prompt(w.dropName, "Drop", *h.player,
                                             std::string("Interact.") + w.drop, &drops, DropPlace())
                                        .object());
    in.*w.hand = Ref<Object>(&h.Need(w.handName));
    in.*w.sound = Ref<AudioSource>(
        &SoundObject(h, std::string(w.house) + "PickSound", &sounds, SynthSound::Thud, 0.6f));
    // The template shares its name with the item in the house, so it is sought under the template
    // holder only; a search of the whole scene could return the item itself.
    if (h.templates)
      if (Object* t = h.templates->FindChild(w.house)) in.*w.tmpl = Ref<Object>(t);
    // Group 0 supplies both the item's main field and its body. Group 1's copy goes into the row's
    // second field below, without a body being added or linked.
    if (Object* world = PresetItem(h, 0, w.house)) {
      in.*w.world = Ref<Object>(world);
      Rigidbody* rb = world->GetComponent<Rigidbody>();
      // An item without a body gets a kinematic one, so that the rig field has something to point
      // to and the item still lies where the house put it instead of falling. A body that is
      // already there keeps its own settings.
      if (!rb) {
        rb = &world->AddComponent<Rigidbody>();
        rb->isKinematic = true;
      }
      in.*w.rig = Ref<Rigidbody>(rb);
    }
    if (Object* other = PresetItem(h, 1, w.house)) in.*w.second = Ref<Object>(other);
  }
}

// Each fixture is optional. When its object is absent, neither its button nor its other controls
// are made and its fields in Interact stay as they were.
void WireFixtures(HouseBuild& h, Interact& in) {
  Object& buttons = h.Group("HandButtons");
  if (Object* micro = Opt(h, "MicroDoor")) {
    in.Microdoor = Ref<AnimationClipPlayer>(micro->GetComponent<AnimationClipPlayer>());
    in.Microdoorbutton = Ref<Object>(
        &h.Prompt("Microdoorbutton", "Open", *h.player, "Interact.Microdooor", &buttons).object());
  }
  if (Object* toilet = Opt(h, "Toilet")) {
    // The flush borrows the clip of the ghost's static at half volume, so a change to StaticHiss
    // is heard in both places.
    in.ToiletSound = Ref<AudioSource>(&Sound(*toilet, SynthSound::StaticHiss, 0.5f));
    in.SKIBIDIDOPDOPYESYES = Ref<Object>(
        &h.Prompt("SKIBIDIDOPDOPYESYES", "Flush", *h.player, "Interact.Toilet", &buttons).object());
    in.RINGSKIBIDSIBIDOP =
        Ref<Object>(&h.Ring("RINGSKIBIDSIBIDOP", &h.Group("Rings"), SmallRing()).object());
  }
  // Sought by tag, unlike the other fixtures, so the object's name is free but the tag "tb" must
  // stay on it.
  if (Object* tb = h.scene.FindWithTag("tb")) {
    in.TBItem = Ref<Object>(tb);
    in.TBButton = Ref<Object>(
        &h.Prompt("TBButton", "Take the teddy", *h.player, "Interact.TB", &buttons).object());
    Image& panel = h.Overlay("TBPanel", Vec4(0.f, 0.f, 0.f, 0.6f));
    ui::MakeText(panel.object(), "TBPanelText", ui::Place::Centre({0.f, 0.f}, {1100.f, 120.f}),
                 "You found the hidden teddy!", 56.f);
    in.TBPanel = Ref<Object>(&panel.object());
    // The panel says its line and goes again after a few seconds of being shown; the rest of
    // the run plays undimmed.
    FadeDuration& gone = panel.object().AddComponent<FadeDuration>();
    // Counted in seconds. Black is set to the panel itself, so the component acts on the very
    // object that carries it.
    gone.delayBeforeLoading = 4.f;
    gone.Black = Ref<Object>(&panel.object());
  }
}

// Puts the door and the drawer look-ray components on the player and links both to the one SeeRay.
// Doors, drawers and lockers are fetched by number, so their builders must have run before this.
void WireDoors(HouseBuild& h, Interact& in, Object& seeRay) {
  DoorInteraction& d = h.player->AddComponent<DoorInteraction>();
  d.SeeRay = Ref<Object>(&seeRay);
  d.Pickup = Ref<Interact>(&in);
  Object& group = h.Group("DoorsButtons");
  // This table and the next are read with the same index: entry k of both belongs to door k + 1. A
  // change of order in one alone would make a button show for one door and work another.
  Ref<Object> DoorInteraction::*buttons[12] = {
      &DoorInteraction::DoorButton1,  &DoorInteraction::DoorButton2,
      &DoorInteraction::DoorButton3,  &DoorInteraction::DoorButton4,
      &DoorInteraction::DoorButton5,  &DoorInteraction::DoorButton6,
      &DoorInteraction::DoorButton7,  &DoorInteraction::DoorButton8,
      &DoorInteraction::DoorButton9,  &DoorInteraction::DoorButton10,
      &DoorInteraction::DoorButton11, &DoorInteraction::DoorButton12};
  Ref<Door> DoorInteraction::*doors[12] = {
      &DoorInteraction::raycastedDoor1,  &DoorInteraction::raycastedDoor2,
      &DoorInteraction::raycastedDoor3,  &DoorInteraction::raycastedDoor4,
      &DoorInteraction::raycastedDoor5,  &DoorInteraction::raycastedDoor6,
      &DoorInteraction::raycastedDoor7,  &DoorInteraction::raycastedDoor8,
      &DoorInteraction::raycastedDoor9,  &DoorInteraction::raycastedDoor10,
      &DoorInteraction::raycastedDoor11, &DoorInteraction::raycastedDoor12};
  // Door numbers start at 1 and the tables at 0: door 4 uses buttons[3] and doors[3], which are
  // DoorButton4 and raycastedDoor4.
  for (int n = 1; n <= 12; ++n) {
    DoorParts& door = h.DoorNumber(n);
    d.*buttons[n - 1] = Ref<Object>(&BuildDoorPrompt(h, door, group).object());
    d.*doors[n - 1] = Ref<Door>(&door.script);
  }
  d.Lockedbut = Ref<Object>(
      &h.Prompt("Lockedbut", "Unlock", *h.player, "DoorInteraction.Door4", &group).object());
  d.DoorIsLockedText = Ref<Object>(
      &h.Message("DoorIsLockedText", "Locked. An old key might fit.", &h.Group("NeedTexts"))
           .object());
  // The rattle hangs on the player rig, not on the door, so it moves with him.
  d.Locked = Ref<AudioSource>(&SoundObject(h, "LockedSound", h.player, SynthSound::DoorLockRattle));
  // Door 4 is the locked one, as the operation "DoorInteraction.Door4" above also assumes. Its
  // blocker is required: without it the load stops with an error naming the door and its room.
  // Moving the lock to another door means changing both places.
  DoorParts& locked = h.DoorNumber(4);
  if (!locked.lock) throw HouseError("door 4", locked.room, "no lock blocker");
  d.DoorlockedCol = Ref<Object>(locked.lock);

  DrawersInteraction& dr = h.player->AddComponent<DrawersInteraction>();
  dr.SeeRay = Ref<Object>(&seeRay);
  using DR = DrawersInteraction;
  const struct {
    // Selects the list that n counts in: true looks up a locker, false a drawer. Drawer 1 and
    // locker 1 are therefore different rows with the same n.
    bool locker;
    int n;
    const char* button;
    // The operation without its class name. It does not always match the button's name: the first
    // locker's button is "LockerButton", but its operation is "Locker1".
    const char* op;
    Ref<Object> DR::*buttonField;
    Ref<Drawers> DR::*target;
  } rows[] = {
      {false, 1, "DrawerButton1", "Drawer1", &DR::DrawerButton1, &DR::Drawer1raycasted},
      {false, 2, "DrawerButton2", "Drawer2", &DR::DrawerButton2, &DR::Drawer2raycasted},
      {false, 3, "DrawerButton3", "Drawer3", &DR::DrawerButton3, &DR::Drawer3raycasted},
      {false, 4, "DrawerButton4", "Drawer4", &DR::DrawerButton4, &DR::Drawer4raycasted},
      {false, 5, "DrawerButton5", "Drawer5", &DR::DrawerButton5, &DR::Drawer5raycasted},
      {false, 6, "DrawerButton6", "Drawer6", &DR::DrawerButton6, &DR::Drawer6raycasted},
      {false, 7, "DrawerButton7", "Drawer7", &DR::DrawerButton7, &DR::Drawer7raycasted},
      {false, 8, "DrawerButton8", "Drawer8", &DR::DrawerButton8, &DR::Drawer8raycasted},
      {true, 1, "LockerButton", "Locker1", &DR::LockerButton, &DR::Locker1raycasted},
      {true, 2, "Locker2Button", "Locker2", &DR::Locker2Button, &DR::Locker2raycasted},
      {true, 3, "Locker3Button", "Locker3", &DR::Locker3Button, &DR::Locker3raycasted},
  };
  // Example: the row {true, 2, ...} makes the prompt "Locker2Button" with the operation
  // "DrawersInteraction.Locker2" and links Locker2raycasted to the script of LockerNumber(2).
  // These prompts share the door buttons' group.
  for (const auto& r : rows) {
    dr.*r.buttonField = Ref<Object>(&h.Prompt(r.button, "Open / close", *h.player,
                                              std::string("DrawersInteraction.") + r.op, &group)
                                         .object());
    DrawerParts& part = r.locker ? h.LockerNumber(r.n) : h.DrawerNumber(r.n);
    dr.*r.target = Ref<Drawers>(&part.script);
  }
}

void WireZones(HouseBuild& h) {
  Object& hideGroup = h.Group("HideButtons");
  for (int n = 1; n <= 3; ++n) BuildHideControls(h, h.HidingPlace(n), hideGroup);

  // Crouch-only zones hide the crouch / stand buttons (the player's controller knows the
  // zones from the rig's links).
  Object* csc = Opt(h, "CrouchStandController");
  // If the house has no CrouchStandController, csc is null and the zones get an empty link; the
  // load goes on.
  for (CrouchZoneParts& z : h.crouchZones) z.script.CrouchBlockk = Ref<Object>(csc);

  // The edge of the map. The zones along the fence overlap at its corners and seams, so each
  // has a message of its own (the same words in the same place): leaving one zone for the one
  // it overlaps takes only its own away.
  for (MapLimitParts& limit : h.mapLimits) {
    // The zone's number makes the name unique, for example "MapLimitText3" for zone 3, so two
    // zones must not carry the same number.
    Text& text = h.Message("MapLimitText" + std::to_string(limit.number),
                           "You can't go any further.", &h.Group("NeedTexts"));
    limit.script.Text = Ref<Object>(&text.object());
  }
}

// Loose props: each kind by the name prefix the house gives it.
void WireProps(HouseBuild& h) {
  // The loop below walks the scene's own object list, so its body adds components but creates no
  // objects, which could change the list under it. That is why the props' sounds sit on the props
  // themselves and the can's spots are made after the loop.
  Scene& s = h.scene;
  for (auto& op : s.objects()) {
    Object& o = *op;
    const std::string& n = o.name;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: "HitPropCan" counts as a "HitProp", while "OldHitProp" would not.
    auto starts = [&](const char* p) { return n.rfind(p, 0) == 0; };
    // The component check in each branch leaves alone a prop that already has its script, so it
    // gets neither a second script nor a second sound.
    if (starts("FallProp") && !o.GetComponent<ObjectFallSound>()) {
      ObjectFallSound& f = o.AddComponent<ObjectFallSound>();
      f.TouchSound = Ref<AudioSource>(&Sound(o, SynthSound::Thud, 0.9f));
    } else if (starts("ShotProp") && !o.GetComponent<rivNerTavla>()) {
      o.AddComponent<rivNerTavla>().sOUND = Ref<AudioSource>(&Sound(o, SynthSound::Thud));
    } else if (starts("BumpProp") && !o.GetComponent<rivObjects>()) {
      o.AddComponent<rivObjects>().Sound = Ref<AudioSource>(&Sound(o, SynthSound::Thud));
    } else if (starts("HitProp") && !o.GetComponent<Batorcane>()) {
      // The two sources sit on the same object and differ only in clip, so the fields are what
      // tells floor from grass.
      Batorcane& b = o.AddComponent<Batorcane>();
      b.HitSoundfloor = Ref<AudioSource>(&Sound(o, SynthSound::FootstepFloor));
      b.HitSoundgrass = Ref<AudioSource>(&Sound(o, SynthSound::FootstepGrass));
    } else if (starts("BulletTarget") && !o.GetComponent<PManager>()) {
      // Bullet is left empty here; LinkInteraction fills it once the fire button can be looked up.
      PManager& pm = o.AddComponent<PManager>();
      pm.Failed = Ref<AudioSource>(&Sound(o, SynthSound::DoorLockRattle));
      pm.Particle = Ref<Object>(&o);  // unused by the logic
    }
  }
  if (Object* piano = Opt(h, "Piano"))
    if (!piano->GetComponent<PianoSound>())
      piano->AddComponent<PianoSound>().Piano = Ref<Object>(piano);

  // The can in the yard lies at one of a few spots each run (a prop, never an item: an item
  // behind a gate must stay behind it).
  if (Object* can = Opt(h, "HitPropCan"))
    if (!can->GetComponent<ObjectRandomSpawn1>()) {
      ObjectRandomSpawn1& spawn = can->AddComponent<ObjectRandomSpawn1>();
      spawn.oB = Ref<Object>(can);
      // Only the can's height is taken from its present place. The spots have a height of 0, so
      // the sum keeps the can at its own level: at a height of 0.2 the second spot becomes {-12.5,
      // 0.2, 11.5}.
      const Vec3 y{0.f, can->transform.position().y, 0.f};
      const Vec3 spots[] = {{-13.f, 0.f, 8.f}, {-12.5f, 0.f, 11.5f}, {-9.5f, 0.f, 9.f}};
      // The spots hang beside the can, under its parent. As children of the can they would move
      // along with it when it is put on one of them.
      Object& holder = s.Create("CanSpots", can->parent());
      for (size_t i = 0; i < std::size(spots); ++i) {
        Object& at = s.Create("CanSpot" + std::to_string(i + 1), &holder);
        // Set as a world position, like the can's height above, so the holder's own placement does
        // not shift the spots.
        at.transform.setPosition(spots[i] + y);
        spawn.spawnPoints.push_back(Ref<Object>(&at));
      }
    }

  // Each preset group has its own catch volume under the house, bringing back that group's
  // items with whatever fell in.
  const char* names[] = {"PadlockKeyObj", "ChainCutterObj", "BatteryObj", "BookObj",
                         "GunObj",        "LeverObj",       "HammerObj",  "KeyObj",
                         "SecretkeyObj",  "ScrewdriverObj"};
  // Empty preset slots and groups without a volume are skipped. A Restore that is already on the
  // volume is reused and its links are set afresh.
  for (Object* group : h.presets) {
    if (!group) continue;
    Object* pit = group->FindChild("RestoreVolume");
    if (!pit) continue;
    Restore* r = pit->GetComponent<Restore>();
    if (!r) r = &pit->AddComponent<Restore>();
    r->player = Ref<Object>(h.player);
    r->respawnPoint = Ref<Object>(group->FindChild("RestorePoint"));
    // Runs parallel to names above: entry k here takes the object called names[k], so BookObj goes
    // to teddy and KeyObj to oldkey. The order differs from that of kWires, and a new item needs
    // an entry in both lists and a higher loop limit.
    Ref<Object>* items[] = {&r->padlock, &r->chain,  &r->battery, &r->teddy,     &r->gun,
                            &r->lever,   &r->hammer, &r->oldkey,  &r->secretkey, &r->screwdriver};
    // The search stays inside this group, because the same item names occur in the other groups
    // too. An item the group lacks leaves an empty link.
    for (int k = 0; k < 10; ++k) *items[k] = Ref<Object>(group->FindChild(names[k]));
  }
}

}  // namespace

// First of two passes: it creates the controls and components and links what belongs to the house
// and the player rig. Links to the chasers and the puzzles wait for LinkInteraction, which looks
// up the components made here and so must run later.
void WireInteraction(HouseBuild& h) {
  if (!h.player) throw HouseError("house: WireInteraction needs the player rig");
  Interact& in = h.NeedOn<Interact>(*h.player, "Interact");
  // One ray origin serves all three look-ray components: Interact here, and the door and drawer
  // components in WireDoors.
  Object& seeRay = h.Need(*h.player, "SeeRay");
  in.SeeRay = Ref<Object>(&seeRay);
  in.dropPoint = Ref<Object>(&h.Need(*h.player, "dropPoint"));
  WireItems(h, in);
  WireFixtures(h, in);
  WireDoors(h, in, seeRay);
  WireZones(h);
  // Props are recognised by walking the objects that exist at this moment, so a prop created later
  // gets no script or sound.
  WireProps(h);
}

// Second pass, for links across subsystems. The chasers must already be in the scene: a chaser
// that is not found gives an empty link without any error.
void LinkInteraction(HouseBuild& h) {
  // Unlike WireInteraction, which throws, this pass just does nothing without a player.
  if (!h.player) return;
  Scene& s = h.scene;
  Interact& in = h.NeedOn<Interact>(*h.player, "Interact");
  // The shotgun's fire buttons and the bear trap's freeing control are the puzzles' own.
  if (Object* o = Opt(h, "ShootButton")) in.ShootButton = Ref<Object>(o);
  if (Object* o = Opt(h, "ShootButtonX")) in.ShootButtonX = Ref<Object>(o);
  // The same object is both the control on the screen and the carrier of the BearTrap script, so
  // one lookup fills both fields.
  if (Object* hold = Opt(h, "Hold")) {
    in.Hold = Ref<Object>(hold);
    in.Trap = Ref<BearTrap>(hold->GetComponent<BearTrap>());
  }
  if (Object* o = Opt(h, "Fill")) in.Fill = Ref<Object>(o);

  // The noise marker is the chasers' "Itemlastseen".
  Vorla* vorla = s.FindComponent<Vorla>();
  Tobrek* tobrek = s.FindComponent<Tobrek>();
  NOS* nos = s.FindComponent<NOS>();
  Object* marker = Opt(h, "ItemLastSeen");
  // WireEnemies gives the chasers the object named "ItemLastSeen", or creates one, so both ways
  // normally lead to the same marker. It has to be the same one, or a noise would move a marker
  // that no chaser is linked to.
  if (!marker && vorla) marker = vorla->Itemlastseen.get();
  in.ItemLastSeen = Ref<Object>(marker);

  if (DoorInteraction* d = h.player->GetComponent<DoorInteraction>())
    d->LockScript = Ref<Locks>(s.FindComponent<Locks>());

  for (HidePlayer* hp : s.FindComponents<HidePlayer>()) {
    hp->VorlaScript = Ref<Vorla>(vorla);
    hp->TobrekScript = Ref<Tobrek>(tobrek);
    hp->NosAI = Ref<NOS>(nos);
    // Set only when the button exists, so a missing one does not wipe a link made earlier.
    if (Object* fire = Opt(h, "ShootButton")) hp->ShootButtons = Ref<Object>(fire);
  }
  // The fall sounds, like the piano below, receive the same marker as Interact, so the different
  // noise makers share one last-heard place.
  for (ObjectFallSound* f : s.FindComponents<ObjectFallSound>()) {
    f->VorlaAI = Ref<Vorla>(vorla);
    f->NOSAI = Ref<NOS>(nos);
    f->LastSeen = Ref<Object>(marker);
  }
  for (PianoSound* p : s.FindComponents<PianoSound>()) {
    p->VorlaAI = Ref<Vorla>(vorla);
    p->NosferatuAI = Ref<NOS>(nos);
    p->LastSeen = Ref<Object>(marker);
  }
  // A Bullet that is already set is kept; the fire button is only the default.
  for (PManager* p : s.FindComponents<PManager>())
    if (!p->Bullet) p->Bullet = Ref<Object>(Opt(h, "ShootButton"));
}

}  // namespace lh::game
