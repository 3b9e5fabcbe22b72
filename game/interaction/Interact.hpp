#pragma once
// The player's hands and eyes: every frame a look ray from SeeRay picks which item or fixture
// prompts are up; the item buttons pick items up (putting down whatever was held), the drop
// buttons put them down at dropPoint. The ten Has* flags are what the locks, doors, garage and
// car read; at most one is ever true.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AnimationClipPlayer;
class AudioSource;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class BearTrap;

class Interact : public Component {
 public:
  Ref<Object> SeeRay;     // origin of the look ray; its forward axis is the direction
  Ref<Object> dropPoint;  // where put-down copies appear, with its rotation
  int layerMask = 256;    // layers the look ray ignores (inverted before the first frame)
  bool playerTaken = false;
  bool pickUp = false;              // not used
  Ref<Object> ItemLastSeen;         // the noise marker; each drop moves it
  Ref<Object> SKIBIDIDOPDOPYESYES;  // toilet button
  Ref<Object> RINGSKIBIDSIBIDOP;    // toilet ring
  Ref<lh::AudioSource> ToiletSound;
  Ref<Object> TBButton;
  Ref<Object> TBPanel;
  Ref<Object> TBItem;

  // Held-item flags.
  bool HasSecretKey = false;
  bool HasBattery = false;
  bool HasChainCutter = false;
  bool HasOldKey = false;
  bool HasScrew = false;
  bool HasPadlock = false;
  bool HasTeddy = false;  // the book
  bool HasHammer = false;
  bool HasShootgun = false;
  bool HasLever = false;
  bool CanInteract = false;  // written by nobody that matters; nothing reads it
  bool Drop = false;         // the last hand action was a drop
  Ref<BearTrap> Trap;        // its seeTrap follows the look ray

  // One group per item: world object, prompt button, prompt text, drop button, hand object,
  // physics body, template, second world object, prompt ring, pick sound.
  Ref<Object> Battery, BatteryButton, BatteryText, BatteryDropButton, BatteryHand;
  Ref<lh::Rigidbody> BatteryRig;
  Ref<Object> newBattery, newBatteryOG, RingBattery;
  Ref<lh::AudioSource> BatterySound;

  Ref<Object> ChainCutter, ChainCutterButton, ChainCutterText, ChainCutterDropButton,
      ChainCutterHand;
  Ref<lh::Rigidbody> ChainCutterRig;
  Ref<Object> newChainCutter, newChainCutterOG, RingChain;
  Ref<lh::AudioSource> ChainCutterSound;

  Ref<Object> OldKey, OldKeyButton, OldKeyText, OldkeyDropButton, OldKeyHand;
  Ref<lh::Rigidbody> OldKeyRig;
  Ref<Object> newOldKey, newOldKeyOG, RingOldKey;
  Ref<lh::AudioSource> OldKeySound;

  Ref<Object> SecretKey, SecretKeyButton, SecretKeyText, SecretkeyDropButton, SecretKeyHand;
  Ref<lh::Rigidbody> SecretKeyRig;
  Ref<Object> newSecretKey, newSecretKeyOG, RingSecretKey;
  Ref<lh::AudioSource> SecretKeySound;

  Ref<Object> screw, screwbutton, screwtext, screwdrop, screwhand;
  Ref<lh::Rigidbody> screwrig;
  Ref<Object> newScrew, newScrewOG, Screwring;
  Ref<lh::AudioSource> screwsound;

  Ref<Object> Padlock, PadlockButton, padlocktext, droppadlock, handpadlock;
  Ref<lh::Rigidbody> rigpadlock;
  Ref<Object> newPadlock, newPadlockOG, ringpadlock;
  Ref<lh::AudioSource> padlocksound;

  Ref<Object> Teddy, TeddyButton, TeddyText, DropTeddy, HandTeddy;
  Ref<lh::Rigidbody> rigTeddy;
  Ref<Object> newTeddy, newTeddyOG, ringTeddy;
  Ref<lh::AudioSource> TeddySound;

  Ref<Object> Hammer, HammerButton, HammerText, DropHammer, HandHammer;
  Ref<lh::Rigidbody> rigHammer;
  Ref<Object> newHammer, newHammerOG, ringHammer;
  Ref<lh::AudioSource> HammerSound;

  Ref<Object> Shotgun, ShotgunButton, ShotgunText, DropShotgun, HandShotgun;
  Ref<lh::Rigidbody> rigShotgun;
  Ref<Object> newShotgun, newShotgunOG, ringShotgun;
  Ref<Object> ShootButton;  // fire button, up only while the shotgun is in hand
  Ref<lh::AudioSource> ShotgunSound;
  Ref<Object> ShootButtonX;  // the "can't shoot" button; shown on pick-up, never hidden here

  Ref<Object> Lever, LeverButton, LeverText, DropLever, HandLever;
  Ref<lh::Rigidbody> RigLever;
  Ref<Object> newLever, newLeverOG, RingLevel;
  Ref<lh::AudioSource> LeverSound;

  Ref<lh::AnimationClipPlayer> Microdoor;  // the micro door's opening clip
  Ref<Object> Microdoorbutton;
  Ref<Object> Fill;  // bear-trap freeing bar
  Ref<Object> Hold;  // bear-trap hold-to-free button

  // Pick-ups (prompt buttons).
  void PickBattery();
  void PickChainCutter();
  void PickOldKey();
  void PickSecretKey();
  void PickUpScrewdriver();
  void PickUpPadlock();
  void PickTeddy();
  void PickHammer();
  void PickShotgun();
  void PickUpLever();

  // Drops (drop buttons and the controller's DropAll). Virtual so a test can record the
  // order of calls. A drop never tests its own flag: it always spawns a copy.
  virtual void DropshooootGun();
  virtual void DropSecretKey();
  virtual void DropBattery();
  virtual void DropChainCutter();
  virtual void DropOldKey();
  virtual void Dropteddy();
  virtual void DroppHammmmmerrr();
  virtual void DropppLever();
  virtual void DropScrewdriver();
  virtual void DropPadlock();

  // Fixture buttons.
  void Microdooor();
  void Toilet();
  void TB();

  void Start() override;
  void Update() override;

  // Index of each item in the declaration order of the field groups.
  enum Item {
    kBattery,
    kChainCutter,
    kOldKey,
    kSecretKey,
    kScrew,
    kPadlock,
    kTeddy,
    kHammer,
    kShotgun,
    kLever,
    kItemCount
  };

 private:
  void PickUp(Item item);
  void PutDown(Item item);
};

}  // namespace lh::game
