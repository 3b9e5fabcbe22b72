/*
 * Keeps the look prompts, the item in hand and the copies lying about in step, driven by two
 * constant tables of member pointers. Update casts the ray and walks kPrompts to show or hide
 * buttons. Those buttons lead to thin Pick and Drop methods, which hand an item index to PickUp or
 * PutDown, and these two do the work through kItems. Flag, hand object and drop button belong
 * together, and both workers change them as a set. Update does not look at the held flags, so
 * looking and holding stay independent.
 */
#include "game/interaction/Interact.hpp"

#include <array>
#include <initializer_list>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/puzzles/BearTrap.hpp"

namespace lh::game {

namespace {

using ObjField = Ref<Object> Interact::*;

// Everything a pick-up or drop touches for one item.
struct ItemSpec {
  // Members are named by pointer, so the table holds no objects and is read as this->*it.flag on
  // the component at work.
  bool Interact::*flag;
  ObjField world, button, text, dropButton, hand;
  Ref<lh::Rigidbody> Interact::*rig;
  // tmpl is what gets copied when the item is put down, second is touched only by the sweep near
  // the end of PickUp, and ring goes down with the prompt.
  ObjField tmpl, second, ring;
  Ref<lh::AudioSource> Interact::*sound;
  // These three are looked up in the scene as exact text, so renaming an item's object or its
  // copies means changing them here as well.
  const char* houseName;  // the item's object in the house
  const char* copy1;      // copy removed right after the house object
  const char* copy2;      // copy removed after the put-down
};

using I = Interact;
// Rows must stand in the order of the Item enum, because PickUp and PutDown index with it. The
// array type fixes the number of rows but not their order: with two rows exchanged the code would
// still compile, and PickHammer could raise another item.
const std::array<ItemSpec, Interact::kItemCount> kItems{{
    {&I::HasBattery, &I::Battery, &I::BatteryButton, &I::BatteryText, &I::BatteryDropButton,
     &I::BatteryHand, &I::BatteryRig, &I::newBattery, &I::newBatteryOG, &I::RingBattery,
     &I::BatterySound, "BatteryObj", "BatteryObj(Clone)", "BatteryObj(Clone)"},
    {&I::HasChainCutter, &I::ChainCutter, &I::ChainCutterButton, &I::ChainCutterText,
     &I::ChainCutterDropButton, &I::ChainCutterHand, &I::ChainCutterRig, &I::newChainCutter,
     &I::newChainCutterOG, &I::RingChain, &I::ChainCutterSound, "ChainCutterObj",
     "ChainCutterObj(Clone)", "ChainCutterObj(Clone)"},
    {&I::HasOldKey, &I::OldKey, &I::OldKeyButton, &I::OldKeyText, &I::OldkeyDropButton,
     &I::OldKeyHand, &I::OldKeyRig, &I::newOldKey, &I::newOldKeyOG, &I::RingOldKey, &I::OldKeySound,
     "KeyObj", "KeyObj(Clone)", "KeyObj(Clone)"},
    {&I::HasSecretKey, &I::SecretKey, &I::SecretKeyButton, &I::SecretKeyText,
     &I::SecretkeyDropButton, &I::SecretKeyHand, &I::SecretKeyRig, &I::newSecretKey,
     &I::newSecretKeyOG, &I::RingSecretKey, &I::SecretKeySound, "SecretkeyObj",
     "SecretkeyObj(Clone)", "SecretkeyObj(Clone)"},
    {&I::HasScrew, &I::screw, &I::screwbutton, &I::screwtext, &I::screwdrop, &I::screwhand,
     &I::screwrig, &I::newScrew, &I::newScrewOG, &I::Screwring, &I::screwsound, "ScrewdriverObj",
     "ScrewdriverObj(Clone)", "ScrewdriverObj(Clone)"},
    {&I::HasPadlock, &I::Padlock, &I::PadlockButton, &I::padlocktext, &I::droppadlock,
     &I::handpadlock, &I::rigpadlock, &I::newPadlock, &I::newPadlockOG, &I::ringpadlock,
     &I::padlocksound, "PadlockKeyObj", "PadlockKeyObj(Clone)", "PadlockKeyObj(Clone)"},
    // The book's second look-up uses an older copy name.
    {&I::HasTeddy, &I::Teddy, &I::TeddyButton, &I::TeddyText, &I::DropTeddy, &I::HandTeddy,
     &I::rigTeddy, &I::newTeddy, &I::newTeddyOG, &I::ringTeddy, &I::TeddySound, "BookObj",
     "BookObj(Clone)", "Book(Clone)"},
    {&I::HasHammer, &I::Hammer, &I::HammerButton, &I::HammerText, &I::DropHammer, &I::HandHammer,
     &I::rigHammer, &I::newHammer, &I::newHammerOG, &I::ringHammer, &I::HammerSound, "HammerObj",
     "HammerObj(Clone)", "HammerObj(Clone)"},
    {&I::HasShootgun, &I::Shotgun, &I::ShotgunButton, &I::ShotgunText, &I::DropShotgun,
     &I::HandShotgun, &I::rigShotgun, &I::newShotgun, &I::newShotgunOG, &I::ringShotgun,
     &I::ShotgunSound, "GunObj", "GunObj(Clone)", "GunObj(Clone)"},
    {&I::HasLever, &I::Lever, &I::LeverButton, &I::LeverText, &I::DropLever, &I::HandLever,
     &I::RigLever, &I::newLever, &I::newLeverOG, &I::RingLevel, &I::LeverSound, "LeverObj",
     "LeverObj(Clone)", "LeverObj(Clone)"},
}};

// The prompt table, in evaluation order: a tag and the objects it shows.
struct PromptRow {
  const char* tag;
  // The lists may differ in length, from one object for the micro door to three for an item. Their
  // storage lives as long as the static table that holds them.
  std::initializer_list<ObjField> objects;
  bool trap = false;  // the bear trap's row also sets its seeTrap
};
// No field stands in two rows, and this matters: rows that do not match switch their objects off,
// so a later row would hide an object that an earlier one had just shown.
const PromptRow kPrompts[] = {
    {"Battery", {&I::BatteryButton, &I::BatteryText, &I::RingBattery}},
    {"chaincutter", {&I::ChainCutterButton, &I::ChainCutterText, &I::RingChain}},
    {"oldkey", {&I::OldKeyButton, &I::OldKeyText, &I::RingOldKey}},
    {"secretkey", {&I::SecretKeyButton, &I::SecretKeyText, &I::RingSecretKey}},
    {"screwdriver", {&I::screwbutton, &I::screwtext, &I::Screwring}},
    {"padlock", {&I::PadlockButton, &I::padlocktext, &I::ringpadlock}},
    {"teddy", {&I::TeddyButton, &I::TeddyText, &I::ringTeddy}},
    {"hammer", {&I::HammerButton, &I::HammerText, &I::ringHammer}},
    {"shotgun", {&I::ShotgunButton, &I::ShotgunText, &I::ringShotgun}},
    {"lever", {&I::LeverButton, &I::LeverText, &I::RingLevel}},
    {"microdoor", {&I::Microdoorbutton}},
    {"beartrap", {&I::Fill, &I::Hold}, true},
    {"toilet", {&I::SKIBIDIDOPDOPYESYES, &I::RINGSKIBIDSIBIDOP}},
    {"tb", {&I::TBButton}},
};

// Removes one object at most, and a name that is not found is no error. PickUp relies on this,
// since it tries names that need not be in the scene.
void DestroyFirstNamed(Scene& scene, const char* name) {
  if (Object* o = scene.Find(name)) scene.Destroy(*o);
}

}  // namespace

void Interact::Start() {
  // Two of the ten held flags are cleared here; the other eight keep the value they come with.
  HasBattery = false;
  HasChainCutter = false;
  Drop = false;
  // Inverted in place, so Start must not run twice on one component: the second pass would restore
  // the original mask and the ray would then meet just the layers it is meant to ignore.
  layerMask = ~layerMask;
}

void Interact::Update() {
  // While this is set neither the prompts nor the trap's seeTrap change; they hold what the last
  // hit gave them.
  if (playerTaken) return;
  RaycastHit hit;
  const Transform& ray = SeeRay->transform;
  if (!Physics::Raycast(scene(), ray.position(), ray.forward(), 3.f,
                        static_cast<uint32_t>(layerMask), hit))
    return;  // a miss keeps every prompt as it was
  // The tag is read from the object that carries the collider, so a tag on its parent alone would
  // not raise a prompt.
  const std::string& tag = Need(hit.collider).object().tag;
  for (const PromptRow& row : kPrompts) {
    // Each row is written on every hit, match or not. Looking from the hammer to a plain wall
    // within 3 units therefore hides the hammer's button, text and ring, while looking into open
    // space leaves them up.
    const bool match = tag == row.tag;
    for (ObjField f : row.objects) (this->*f)->SetActive(match);
    if (row.trap) Trap->seeTrap = match;
  }
}

// Takes one item in hand and puts down any other. The new item is raised first, then its scene
// objects are removed, then the old item is dropped, and last the buttons are set for the new one.
void Interact::PickUp(Item item) {
  const ItemSpec& it = kItems[item];
  Scene& s = scene();
  if (item == kShotgun) ShootButtonX->SetActive(true);
  (this->*it.button)->SetActive(false);
  (this->*it.text)->SetActive(false);
  (this->*it.ring)->SetActive(false);
  (this->*it.hand)->SetActive(true);
  // Set before the swap loop below, so that loop has to skip this item or it would put it straight
  // down again.
  this->*it.flag = true;
  (this->*it.dropButton)->SetActive(true);
  (this->*it.sound)->Play();
  (this->*it.rig)->isKinematic = false;
  (this->*it.world)->SetActive(false);
  // The item in view may be the one from the house or a copy put down earlier. Nothing here tells
  // them apart, so both names are tried.
  DestroyFirstNamed(s, it.houseName);
  DestroyFirstNamed(s, it.copy1);

  // Put down whatever else is in hand (no noise, no Drop flag: this is a swap).
  for (int y = 0; y < kItemCount; ++y) {
    if (y == item) continue;
    // With the hammer in hand and the lever picked, y reaches kHammer with HasHammer true: the
    // hand object goes, the flag clears and a copy of newHammer appears at dropPoint. HasLever is
    // then the one flag left standing.
    const ItemSpec& o = kItems[y];
    if (!(this->*o.flag)) continue;
    (this->*o.hand)->SetActive(false);
    this->*o.flag = false;
    // The copy is made from the template, not from the world object, which is hidden just after.
    // If several flags were set, their copies would all appear at this same point.
    s.Instantiate(*(this->*o.tmpl), dropPoint->transform.position(),
                  dropPoint->transform.rotation());
    (this->*o.world)->SetActive(false);
  }
  // A hand object still up without its flag means a consumer forgot it: its world objects go.
  // Only the battery's own pick-up looks at the battery here.
  for (int y = 0; y < kItemCount; ++y) {
    if (y == item || (y == kBattery && item != kBattery)) continue;
    const ItemSpec& o = kItems[y];
    // An item put down by the loop above has its hand object inactive by now, so this test passes
    // over it.
    if ((this->*o.hand)->activeSelf()) {
      (this->*o.world)->SetActive(false);
      (this->*o.second)->SetActive(false);
    }
  }
  // Searches for the picked item's own copy name, so the copy just put down for another item is
  // not the one it finds.
  DestroyFirstNamed(s, it.copy2);

  // The picked item's drop button was shown earlier and is skipped here, which leaves it as the
  // one drop button up.
  for (int y = 0; y < kItemCount; ++y)
    if (y != item) (this->*kItems[y].dropButton)->SetActive(false);
  // Written on every pick-up, so swapping the shotgun for another item also takes the fire button
  // away.
  ShootButton->SetActive(item == kShotgun);
  // Cleared even when the swap has just laid down a copy, so a true Drop always comes from
  // PutDown.
  Drop = false;
}

// Empties the hand of one item without asking whether it was held; the caller picks the right one.
// No world object is shown again, as the copy takes its place.
void Interact::PutDown(Item item) {
  const ItemSpec& it = kItems[item];
  // Kept as a reference because it is used twice: as the source of the copy and, at the end, for
  // the marker's position.
  Object& tmpl = *(this->*it.tmpl);
  // Uses dropPoint as it stands at the moment of the call, so any correction to that point must
  // already have been made.
  scene().Instantiate(tmpl, dropPoint->transform.position(), dropPoint->transform.rotation());
  // Clears this item's flag alone. The drop buttons below are all hidden, on the understanding
  // that one item at most is in hand.
  this->*it.flag = false;
  (this->*it.hand)->SetActive(false);
  for (const ItemSpec& o : kItems) (this->*o.dropButton)->SetActive(false);
  ShootButton->SetActive(false);
  Drop = true;
  // The chasers' marker goes to where the item's template lies; no chaser is alerted.
  ItemLastSeen->transform.setPosition(tmpl.transform.position());
}

// Entry points without arguments, so they can be registered as ops below; PickUp itself is private
// and needs an index.
void Interact::PickBattery() { PickUp(kBattery); }
void Interact::PickChainCutter() { PickUp(kChainCutter); }
void Interact::PickOldKey() { PickUp(kOldKey); }
void Interact::PickSecretKey() { PickUp(kSecretKey); }
void Interact::PickUpScrewdriver() { PickUp(kScrew); }
void Interact::PickUpPadlock() { PickUp(kPadlock); }
void Interact::PickTeddy() { PickUp(kTeddy); }
void Interact::PickHammer() { PickUp(kHammer); }
void Interact::PickShotgun() { PickUp(kShotgun); }
void Interact::PickUpLever() { PickUp(kLever); }

// An override of one of these replaces the whole drop, because PutDown is reached only through
// them.
void Interact::DropshooootGun() { PutDown(kShotgun); }
void Interact::DropSecretKey() { PutDown(kSecretKey); }
void Interact::DropBattery() { PutDown(kBattery); }
void Interact::DropChainCutter() { PutDown(kChainCutter); }
void Interact::DropOldKey() { PutDown(kOldKey); }
void Interact::Dropteddy() { PutDown(kTeddy); }
void Interact::DroppHammmmmerrr() { PutDown(kHammer); }
void Interact::DropppLever() { PutDown(kLever); }
void Interact::DropScrewdriver() { PutDown(kScrew); }
void Interact::DropPadlock() { PutDown(kPadlock); }

void Interact::Microdooor() {
  Microdoor->Play("MicroDoorOpen");
  // Takes the object out of the "microdoor" row. If the ray's collider sits on this same object,
  // its next hit matches no row and the button goes down, so the clip is not offered again.
  Microdoor->object().tag = "Untagged";
}

void Interact::Toilet() { ToiletSound->Play(); }

// Does not hide TBButton itself; that is left to Update, at the next hit on something with another
// tag.
void Interact::TB() {
  scene().Destroy(*TBItem);
  TBPanel->SetActive(true);
  // Kept in the engine's settings rather than in a field, so the record does not depend on this
  // component.
  engine().settings().SetInt("TB", 1);
}

LH_REGISTER_CLASS(Interact) {
  using C = Interact;
  r.field("SeeRay", &C::SeeRay);
  r.field("dropPoint", &C::dropPoint);
  r.field("layerMask", &C::layerMask);
  r.field("playerTaken", &C::playerTaken);
  r.field("pickUp", &C::pickUp);
  r.field("ItemLastSeen", &C::ItemLastSeen);
  r.field("SKIBIDIDOPDOPYESYES", &C::SKIBIDIDOPDOPYESYES);
  r.field("RINGSKIBIDSIBIDOP", &C::RINGSKIBIDSIBIDOP);
  r.field("ToiletSound", &C::ToiletSound);
  r.field("TBButton", &C::TBButton);
  r.field("TBPanel", &C::TBPanel);
  r.field("TBItem", &C::TBItem);
  r.field("HasSecretKey", &C::HasSecretKey);
  r.field("HasBattery", &C::HasBattery);
  r.field("HasChainCutter", &C::HasChainCutter);
  r.field("HasOldKey", &C::HasOldKey);
  r.field("HasScrew", &C::HasScrew);
  r.field("HasPadlock", &C::HasPadlock);
  r.field("HasTeddy", &C::HasTeddy);
  r.field("HasHammer", &C::HasHammer);
  r.field("HasShootgun", &C::HasShootgun);
  r.field("HasLever", &C::HasLever);
  r.field("CanInteract", &C::CanInteract);
  r.field("Drop", &C::Drop);
  r.field("Trap", &C::Trap);
// Makes each name from the member itself, so text and field cannot drift apart: Battery as the
// first argument gives r.field("Battery", &C::Battery). The last line has no semicolon, so a use
// ends like any statement.
#define LH_ITEM_FIELDS(W, B, T, D, H, R, N, OG, RING, S) \
  r.field(#W, &C::W);                                    \
  r.field(#B, &C::B);                                    \
  r.field(#T, &C::T);                                    \
  r.field(#D, &C::D);                                    \
  r.field(#H, &C::H);                                    \
  r.field(#R, &C::R);                                    \
  r.field(#N, &C::N);                                    \
  r.field(#OG, &C::OG);                                  \
  r.field(#RING, &C::RING);                              \
  r.field(#S, &C::S)
  LH_ITEM_FIELDS(Battery, BatteryButton, BatteryText, BatteryDropButton, BatteryHand, BatteryRig,
                 newBattery, newBatteryOG, RingBattery, BatterySound);
  LH_ITEM_FIELDS(ChainCutter, ChainCutterButton, ChainCutterText, ChainCutterDropButton,
                 ChainCutterHand, ChainCutterRig, newChainCutter, newChainCutterOG, RingChain,
                 ChainCutterSound);
  LH_ITEM_FIELDS(OldKey, OldKeyButton, OldKeyText, OldkeyDropButton, OldKeyHand, OldKeyRig,
                 newOldKey, newOldKeyOG, RingOldKey, OldKeySound);
  LH_ITEM_FIELDS(SecretKey, SecretKeyButton, SecretKeyText, SecretkeyDropButton, SecretKeyHand,
                 SecretKeyRig, newSecretKey, newSecretKeyOG, RingSecretKey, SecretKeySound);
  LH_ITEM_FIELDS(screw, screwbutton, screwtext, screwdrop, screwhand, screwrig, newScrew,
                 newScrewOG, Screwring, screwsound);
  LH_ITEM_FIELDS(Padlock, PadlockButton, padlocktext, droppadlock, handpadlock, rigpadlock,
                 newPadlock, newPadlockOG, ringpadlock, padlocksound);
  LH_ITEM_FIELDS(Teddy, TeddyButton, TeddyText, DropTeddy, HandTeddy, rigTeddy, newTeddy,
                 newTeddyOG, ringTeddy, TeddySound);
  LH_ITEM_FIELDS(Hammer, HammerButton, HammerText, DropHammer, HandHammer, rigHammer, newHammer,
                 newHammerOG, ringHammer, HammerSound);
  // Written out because ShootButton stands between the ring and the sound and ShootButtonX
  // follows, which the ten-argument macro has no place for.
  r.field("Shotgun", &C::Shotgun);
  r.field("ShotgunButton", &C::ShotgunButton);
  r.field("ShotgunText", &C::ShotgunText);
  r.field("DropShotgun", &C::DropShotgun);
  r.field("HandShotgun", &C::HandShotgun);
  r.field("rigShotgun", &C::rigShotgun);
  r.field("newShotgun", &C::newShotgun);
  r.field("newShotgunOG", &C::newShotgunOG);
  r.field("ringShotgun", &C::ringShotgun);
  r.field("ShootButton", &C::ShootButton);
  r.field("ShotgunSound", &C::ShotgunSound);
  r.field("ShootButtonX", &C::ShootButtonX);
  LH_ITEM_FIELDS(Lever, LeverButton, LeverText, DropLever, HandLever, RigLever, newLever,
                 newLeverOG, RingLevel, LeverSound);
#undef LH_ITEM_FIELDS
  r.field("Microdoor", &C::Microdoor);
  r.field("Microdoorbutton", &C::Microdoorbutton);
  r.field("Fill", &C::Fill);
  r.field("Hold", &C::Hold);
  // The text is the name a method is registered under, odd spellings included, so correcting one
  // changes that name for whoever looks it up.
  r.op("PickBattery", &C::PickBattery);
  r.op("PickChainCutter", &C::PickChainCutter);
  r.op("PickOldKey", &C::PickOldKey);
  r.op("PickSecretKey", &C::PickSecretKey);
  r.op("PickUpScrewdriver", &C::PickUpScrewdriver);
  r.op("PickUpPadlock", &C::PickUpPadlock);
  r.op("PickTeddy", &C::PickTeddy);
  r.op("PickHammer", &C::PickHammer);
  r.op("PickShotgun", &C::PickShotgun);
  r.op("PickUpLever", &C::PickUpLever);
  r.op("DropshooootGun", &C::DropshooootGun);
  r.op("DropSecretKey", &C::DropSecretKey);
  r.op("DropBattery", &C::DropBattery);
  r.op("DropChainCutter", &C::DropChainCutter);
  r.op("DropOldKey", &C::DropOldKey);
  r.op("Dropteddy", &C::Dropteddy);
  r.op("DroppHammmmmerrr", &C::DroppHammmmmerrr);
  r.op("DropppLever", &C::DropppLever);
  r.op("DropScrewdriver", &C::DropScrewdriver);
  r.op("DropPadlock", &C::DropPadlock);
  r.op("Microdooor", &C::Microdooor);
  r.op("Toilet", &C::Toilet);
  r.op("TB", &C::TB);
}

}  // namespace lh::game
