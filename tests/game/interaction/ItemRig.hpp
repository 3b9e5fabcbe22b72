/*
 * Gives tests one scene and one table, so that a single test body can loop over ten items whose
 * Interact fields follow no common naming. Each table row holds pointers to members; Build uses
 * them to wire the Interact on the player, and the helpers use them again to read it back. SetUp
 * must load the empty scene before Build, since every object is created through that scene, and it
 * then runs a frame before the test body starts. From there a test places objects on the look ray,
 * runs frames or presses operations, and checks flags, prompts and copies.
 */
#pragma once
// A small scene for the look ray and the hands: the player's look-ray origin at eye height
// looking along +z, a drop point turned 30 degrees, the noise marker, and for each of the ten
// items its house object (tagged, far out of view), its prompt, drop button, hand object,
// second world object, sound and a template under an inactive holder, plus the fixtures of
// the prompt table. Everything is wired by hand the way the house wires it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/BearTrap.hpp"

namespace lh::test {

using namespace lh::game;
using ObjField = Ref<Object> Interact::*;

// One row of the item tables, as the test knows them.
struct ItemDef {
  const char* key;  // short name for messages
  const char* tag;
  const char* house;  // name of the house object and of its template
  // A pointer to member, not a value: it is read as pickup->*flag, so one row serves whichever
  // Interact the fixture made.
  bool Interact::*flag;
  const char* pick;  // operation names
  const char* drop;
  ObjField world, button, text, dropButton, hand;
  Ref<Rigidbody> Interact::*rig;
  // tmpl is wired to the object under the inactive holder, second to a separate object that starts
  // active, and ring to a prompt object that starts inactive.
  ObjField tmpl, second, ring;
  Ref<AudioSource> Interact::*sound;
};

// Runs a button operation through the registry, as the canvas buttons do.
inline void Press(Component& c, const std::string& op) {
  // The lookup goes by the concrete class of the component, so that class must be registered. at()
  // throws on an unknown operation name, so a misspelt name in the table fails the test instead of
  // doing nothing.
  Registry::instance().find(typeid(c))->ops.at(op)(c);
}

using I = Interact;
// Rows are filled by position, and five ObjField values stand side by side before the rig and
// three after the template starts. Two swapped entries would still compile and wire the wrong
// object, so keep to the order of ItemDef.
inline const std::array<ItemDef, 10> kItemDefs{{
    {"battery", "Battery", "BatteryObj", &I::HasBattery, "PickBattery", "DropBattery", &I::Battery,
     &I::BatteryButton, &I::BatteryText, &I::BatteryDropButton, &I::BatteryHand, &I::BatteryRig,
     &I::newBattery, &I::newBatteryOG, &I::RingBattery, &I::BatterySound},
    {"chaincutter", "chaincutter", "ChainCutterObj", &I::HasChainCutter, "PickChainCutter",
     "DropChainCutter", &I::ChainCutter, &I::ChainCutterButton, &I::ChainCutterText,
     &I::ChainCutterDropButton, &I::ChainCutterHand, &I::ChainCutterRig, &I::newChainCutter,
     &I::newChainCutterOG, &I::RingChain, &I::ChainCutterSound},
    {"oldkey", "oldkey", "KeyObj", &I::HasOldKey, "PickOldKey", "DropOldKey", &I::OldKey,
     &I::OldKeyButton, &I::OldKeyText, &I::OldkeyDropButton, &I::OldKeyHand, &I::OldKeyRig,
     &I::newOldKey, &I::newOldKeyOG, &I::RingOldKey, &I::OldKeySound},
    {"secretkey", "secretkey", "SecretkeyObj", &I::HasSecretKey, "PickSecretKey", "DropSecretKey",
     &I::SecretKey, &I::SecretKeyButton, &I::SecretKeyText, &I::SecretkeyDropButton,
     &I::SecretKeyHand, &I::SecretKeyRig, &I::newSecretKey, &I::newSecretKeyOG, &I::RingSecretKey,
     &I::SecretKeySound},
    {"screwdriver", "screwdriver", "ScrewdriverObj", &I::HasScrew, "PickUpScrewdriver",
     "DropScrewdriver", &I::screw, &I::screwbutton, &I::screwtext, &I::screwdrop, &I::screwhand,
     &I::screwrig, &I::newScrew, &I::newScrewOG, &I::Screwring, &I::screwsound},
    {"padlock", "padlock", "PadlockKeyObj", &I::HasPadlock, "PickUpPadlock", "DropPadlock",
     &I::Padlock, &I::PadlockButton, &I::padlocktext, &I::droppadlock, &I::handpadlock,
     &I::rigpadlock, &I::newPadlock, &I::newPadlockOG, &I::ringpadlock, &I::padlocksound},
    {"teddy", "teddy", "BookObj", &I::HasTeddy, "PickTeddy", "Dropteddy", &I::Teddy,
     &I::TeddyButton, &I::TeddyText, &I::DropTeddy, &I::HandTeddy, &I::rigTeddy, &I::newTeddy,
     &I::newTeddyOG, &I::ringTeddy, &I::TeddySound},
    {"hammer", "hammer", "HammerObj", &I::HasHammer, "PickHammer", "DroppHammmmmerrr", &I::Hammer,
     &I::HammerButton, &I::HammerText, &I::DropHammer, &I::HandHammer, &I::rigHammer, &I::newHammer,
     &I::newHammerOG, &I::ringHammer, &I::HammerSound},
    {"shotgun", "shotgun", "GunObj", &I::HasShootgun, "PickShotgun", "DropshooootGun", &I::Shotgun,
     &I::ShotgunButton, &I::ShotgunText, &I::DropShotgun, &I::HandShotgun, &I::rigShotgun,
     &I::newShotgun, &I::newShotgunOG, &I::ringShotgun, &I::ShotgunSound},
    {"lever", "lever", "LeverObj", &I::HasLever, "PickUpLever", "DropppLever", &I::Lever,
     &I::LeverButton, &I::LeverText, &I::DropLever, &I::HandLever, &I::RigLever, &I::newLever,
     &I::newLeverOG, &I::RingLevel, &I::LeverSound},
}};

// Positions in kItemDefs, so inserting or moving a row means changing these too. Rows 4 and 5, the
// screwdriver and the padlock, have no constant.
inline constexpr int kBatteryIdx = 0, kChainIdx = 1, kOldKeyIdx = 2, kSecretIdx = 3, kTeddyIdx = 6,
                     kHammerIdx = 7, kShotgunIdx = 8, kLeverIdx = 9;

class ItemRig : public ::testing::Test {
 public:
  // Local position of the look ray under the player, and also the world point from which Box and
  // PlaceAhead measure. The two agree while the player stays where Build leaves it.
  static constexpr Vec3 kEye{0.f, 1.5f, 0.f};
  static constexpr Vec3 kDropPos{0.f, 1.f, 0.8f};

  void SetUp() override {
    engine.setSettings(std::make_unique<Settings>(""));
    // The builder is empty because the fixture fills the scene itself once it is loaded.
    engine.AddScene(0, "items", [](Scene&) {});
    engine.LoadScene(0);
    {
      // The guard sits in its own block so that it is released after the last field is wired and
      // before the first frame runs.
      auto guard = scene().DeferLifecycle();
      Build();
    }
    Frames(1);
  }

  Scene& scene() { return *engine.scene(); }
  // The step is fixed, so 60 frames are one simulated second however fast the test runs.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  Object& Hidden(const std::string& name) {
    Object& o = scene().Create(name);
    o.SetActive(false);
    return o;
  }
  AudioSource& Sound(const std::string& name) {
    AudioSource& a = scene().Create(name).AddComponent<AudioSource>(Synth::Get(SynthSound::Thud));
    // With no automatic start, a playing source means that something asked it to play.
    a.playOnAwake = false;
    return a;
  }
  // A solid box tagged tag whose near face is distance units in front of the eye.
  Object& Box(const std::string& name, const std::string& tag, float distance, float size = 0.4f) {
    Object& o = scene().Create(name);
    o.tag = tag;
    // The centre lies half a box beyond the near face: distance 2 and size 0.4 give a centre 2.2
    // ahead and a face at 2.0.
    o.transform.localPosition = kEye + Vec3(0.f, 0.f, distance + size * 0.5f);
    o.AddComponent<BoxCollider>(Vec3(size));
    return o;
  }
  // Moves an object so its near face (for the default size) is distance units in front.
  void PlaceAhead(Object& o, float distance, float size = 0.4f) {
    // The size must match the collider for the distance to be exact. The house objects have 0.3
    // boxes, so with the default 0.4 their near face ends up 0.05 farther than asked.
    o.transform.setPosition(kEye + Vec3(0.f, 0.f, distance + size * 0.5f));
  }
  // The ray runs along +z at x 0 and height 1.5, so this point is far to its side and below it.
  void MoveAway(Object& o) { o.transform.setPosition({40.f, -30.f, 40.f}); }

  Object& Field(int item, ObjField f) { return *(pickup->*f); }
  // The inner part selects the Ref and the outer star follows it, so the field must have been
  // wired to an object.
  Object& Field(ObjField f) { return *(pickup->*f); }
  bool Held(int item) const { return pickup->*kItemDefs[item].flag; }
  int HeldCount() const {
    int n = 0;
    for (const ItemDef& d : kItemDefs) n += (pickup->*d.flag) ? 1 : 0;
    return n;
  }
  // A template has the same name as its house object, but its inactive holder keeps it out of the
  // count. Right after Build, "LeverObj" therefore counts as 1, not 2.
  int ActiveNamed(const std::string& name) const {
    int n = 0;
    for (auto& o : engine.scene()->objects())
      if (!o->destroyed() && o->activeInHierarchy() && o->name == name) ++n;
    return n;
  }
  // The suffix separates copies from the house object and the template: row 6 looks for
  // "BookObj(Clone)". Inactive copies are included, destroyed ones are not, and the pointers stay
  // owned by the scene.
  std::vector<Object*> Copies(int item) const {
    std::vector<Object*> out;
    const std::string name = std::string(kItemDefs[item].house) + "(Clone)";
    for (auto& o : engine.scene()->objects())
      if (!o->destroyed() && o->name == name) out.push_back(o.get());
    return out;
  }
  // Every prompt object of the prompt table, by row.
  std::vector<std::vector<ObjField>> PromptRows() const {
    std::vector<std::vector<ObjField>> rows;
    // Items come first, so rows 0 to 9 match the indices of kItemDefs and the four fixture rows
    // follow as 10 to 13.
    for (const ItemDef& d : kItemDefs) rows.push_back({d.button, d.text, d.ring});
    rows.push_back({&I::Microdoorbutton});
    rows.push_back({&I::Fill, &I::Hold});
    rows.push_back({&I::SKIBIDIDOPDOPYESYES, &I::RINGSKIBIDSIBIDOP});
    rows.push_back({&I::TBButton});
    return rows;
  }

  Engine engine{5};
  // This pointer and those below do not own anything. They are null until Build runs and refer to
  // objects or components in the engine's scene.
  Interact* pickup = nullptr;
  Object* seeRay = nullptr;
  Object* dropPoint = nullptr;
  Object* marker = nullptr;
  Object* templates = nullptr;
  BearTrap* trap = nullptr;
  AnimationClipPlayer* microClip = nullptr;
  Object* target = nullptr;  // a plain box to retag, out of view until placed

 protected:
  // A derived fixture can override this to add a subclass of Interact. That works because Build is
  // reached from SetUp, not from a constructor, where the override would not be called.
  virtual Interact& AddInteract(Object& o) { return o.AddComponent<Interact>(); }

  void Build() {
    Scene& s = scene();
    Object& player = s.Create("Player");
    player.tag = "Player";
    pickup = &AddInteract(player);
    seeRay = &s.Create("SeeRay", &player);
    seeRay->transform.localPosition = kEye;
    dropPoint = &s.Create("dropPoint", &player);
    dropPoint->transform.localPosition = kDropPos;
    // The turn makes a copy that takes the drop point's rotation distinguishable from one left
    // unrotated.
    dropPoint->transform.localRotation = Euler(0.f, 30.f, 0.f);
    marker = &s.Create("ItemLastSeen");
    marker->transform.localPosition = {50.f, 0.f, 50.f};
    templates = &s.Create("Templates");
    // Deactivating the holder makes every template below it inactive in the hierarchy without
    // touching the templates' own state.
    templates->SetActive(false);

    Interact& in = *pickup;
    in.SeeRay = Ref<Object>(seeRay);
    in.dropPoint = Ref<Object>(dropPoint);
    in.ItemLastSeen = Ref<Object>(marker);

    int i = 0;
    for (const ItemDef& d : kItemDefs) {
      const std::string k = d.key;
      Object& world = s.Create(d.house);
      world.tag = d.tag;
      // The items stand in a row behind the eye, two units apart: the battery at x 10, the lever,
      // with i at 9, at x 28.
      world.transform.localPosition = {10.f + 2.f * i, 0.5f, -20.f};
      world.AddComponent<BoxCollider>(Vec3(0.3f));
      Rigidbody& rb = world.AddComponent<Rigidbody>();
      // The rig has no floor, so a body left to gravity would drop away from its place.
      rb.isKinematic = true;
      in.*d.world = Ref<Object>(&world);
      in.*d.rig = Ref<Rigidbody>(&rb);
      in.*d.button = Ref<Object>(&Hidden(k + "Button"));
      in.*d.text = Ref<Object>(&Hidden(k + "Text"));
      in.*d.ring = Ref<Object>(&Hidden(k + "Ring"));
      in.*d.dropButton = Ref<Object>(&Hidden(k + "Drop"));
      in.*d.hand = Ref<Object>(&Hidden(k + "Hand"));
      in.*d.second = Ref<Object>(&s.Create(k + "Second"));
      in.*d.sound = Ref<AudioSource>(&Sound(k + "Sound"));
      Object& t = s.Create(d.house, templates);
      t.tag = d.tag;
      // Far from both the house row and the drop point, so an object found here was not placed by
      // a drop.
      t.transform.localPosition = {100.f + i, 0.f, 100.f};
      t.AddComponent<BoxCollider>(Vec3(0.3f));
      in.*d.tmpl = Ref<Object>(&t);
      ++i;
    }
    in.ShootButton = Ref<Object>(&Hidden("ShootButton"));
    in.ShootButtonX = Ref<Object>(&Hidden("ShootButtonX"));

    Object& micro = s.Create("MicroDoor");
    micro.tag = "microdoor";
    MoveAway(micro);
    micro.AddComponent<BoxCollider>(Vec3(0.4f));
    microClip = &micro.AddComponent<AnimationClipPlayer>();
    microClip->AddClip(AnimationClip{"MicroDoorOpen", 1.f, {}});
    in.Microdoor = Ref<AnimationClipPlayer>(microClip);
    in.Microdoorbutton = Ref<Object>(&Hidden("Microdoorbutton"));

    Object& trapObj = s.Create("BearTrap");
    trapObj.tag = "beartrap";
    MoveAway(trapObj);
    trapObj.AddComponent<BoxCollider>(Vec3(0.4f));
    trap = &trapObj.AddComponent<BearTrap>();
    in.Trap = Ref<BearTrap>(trap);
    in.Fill = Ref<Object>(&Hidden("Fill"));
    in.Hold = Ref<Object>(&Hidden("Hold"));

    in.SKIBIDIDOPDOPYESYES = Ref<Object>(&Hidden("ToiletButton"));
    in.RINGSKIBIDSIBIDOP = Ref<Object>(&Hidden("ToiletRing"));
    in.ToiletSound = Ref<AudioSource>(&Sound("ToiletSound"));
    in.TBButton = Ref<Object>(&Hidden("TBButton"));
    in.TBPanel = Ref<Object>(&Hidden("TBPanel"));
    Object& tb = s.Create("Collectible");
    tb.tag = "tb";
    MoveAway(tb);
    tb.AddComponent<BoxCollider>(Vec3(0.4f));
    in.TBItem = Ref<Object>(&tb);

    // Not wired into any Interact field, so a prompt it raises has to come from its tag.
    target = &s.Create("Target");
    MoveAway(*target);
    target->AddComponent<BoxCollider>(Vec3(0.4f));
  }
};

}  // namespace lh::test
