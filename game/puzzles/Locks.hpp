#pragma once
// Every escape lock of the house in one component: the per-frame look ray that shows the
// lock prompts, the thirteen lock operations bound to those prompts, the plate routines,
// and the shared 3 s timer that hides every need message of the house at once.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
class Collider;
class NavMeshObstacle;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class CutsceneManager;
class Escape;
class Interact;
class LeverUPGarageRoom;
class Planks;

class Locks : public Component {
 public:
  // Look ray.
  Ref<Object> SeeRay;
  int layerMask = 256;  // complemented before the first frame: every layer but 8
  bool playerTaken = false;
  // Progress.
  bool SetLever = false;
  bool SetBook = false;
  // Need messages.
  bool textTimerOnOff = false;
  float textTimer = 0.f;  // seconds
  // Links.
  Ref<Interact> Inventory;
  Ref<Escape> EscapeScript;
  Ref<Object> Dust;
  Ref<CutsceneManager> Cutsceme;
  // Lever place (jail).
  Ref<Object> CantOpenLeverText;
  Ref<Object> LeverButton;
  Ref<Object> AnimatedLever;
  Ref<Object> RingLever;
  Ref<Object> HandLever;
  Ref<Object> DropLever;
  Ref<lh::Collider> PanelCol;
  Ref<lh::Animator> Jail;
  // Book place (bookshelf).
  Ref<Object> NeedBookText;
  Ref<Object> BookButton;
  Ref<Object> PlacedBook;
  Ref<Object> RingBook;
  Ref<Object> HandBook;
  Ref<Object> DropBook;
  Ref<lh::Collider> PlacedBookTrigger;
  Ref<lh::Animator> BookShelfAnim;
  Ref<Object> NOSPARENT;
  Ref<Object> nospos;  // where NOS is let out
  // Planks.
  Ref<Object> HammerButton1;
  Ref<Object> HammerButton2;
  Ref<Object> HammerButton3;
  Ref<Object> HammerButton4;
  Ref<Planks> PlankScript;
  Ref<Object> RingPlank1;
  Ref<Object> RingPlank2;
  Ref<Object> RingPlank3;
  Ref<Object> RingPlank4;
  // Garage.
  Ref<LeverUPGarageRoom> LeverUp;
  // Padlock.
  Ref<Object> NeedPadlockText;
  Ref<Object> PadlockButton;
  Ref<lh::Rigidbody> LockRig;
  Ref<Object> RingLock;
  Ref<lh::Rigidbody> BlockerRig;
  bool RemovedBlocker = false;
  Ref<lh::NavMeshObstacle> Navv;
  // Rope.
  Ref<Object> NeedRopeText;
  Ref<Object> RopeButton;
  Ref<Object> RingRope;
  Ref<lh::Animator> PlatformAnim;
  Ref<lh::Rigidbody> RopeRig;
  Ref<Object> TagBro;
  bool CarOnGround = false;
  // Piano.
  Ref<Object> PainodoorButton;
  Ref<Object> PianoButton;
  Ref<lh::Animator> PianodoorAnim;
  Ref<lh::AudioSource> PianoSound;
  Ref<Object> PlayPianoCol;
  // Box.
  Ref<Object> BoxButt0on;
  Ref<lh::Animator> BoxAnim;
  // Item panel and first screw pair.
  Ref<Object> PanelButton;
  Ref<Object> NeedShotButton;
  Ref<Object> Screw1Button;
  Ref<Object> Screw2Button;
  Ref<Object> Ring1;
  Ref<Object> Ring2;
  Ref<lh::Rigidbody> Panel;
  Ref<lh::Animator> Screw1Anim;
  Ref<lh::Animator> Screw2Anim;
  bool Screw1Removed = false;
  bool Screw2Removed = false;
  Ref<Object> NeedScrewdriverButton;
  Ref<Object> Screws1;
  Ref<Object> Screws2;
  Ref<lh::AudioSource> Screwing;
  // Second screw pair and chain.
  Ref<Object> ScrewMine1Button;
  Ref<Object> ScrewMine2Button;
  Ref<Object> RingMine1;
  Ref<Object> RingMine2;
  Ref<lh::Animator> Plate;
  Ref<lh::Animator> Screw1MineAnim;
  Ref<lh::Animator> Screw2MineAnim;
  bool Screw1MineRemoved = false;
  bool Screw2MineRemoved = false;
  Ref<Object> Screws1Mine;
  Ref<Object> Screws2Mine;
  bool ChainCutted = false;
  Ref<Object> RopeTrigger;
  Ref<Object> ChainnButton;
  Ref<Object> RingChainn;
  Ref<lh::AudioSource> Cut;
  Ref<lh::Animator> RH1;
  Ref<lh::Animator> Carel;
  Ref<lh::Animator> RH2;

  // Lock operations (bound to the prompt buttons).
  void ActivateLever();
  void PlaceBook();
  void Padlock();
  void Rope();
  void ERopeChain();
  void PianoDoor();
  void Pianooo();
  void panel();
  void Box();
  void Screw1();
  void Screw1Mine();
  void Screw2Mine();
  void Screw2();
  // Hides every need message of the house.
  virtual void NoText();

  Routine Screwdriver1();
  Routine Screwdriver2();
  Routine Screwdriver11();
  Routine Screwdriver22();
  Routine BothFalled();
  Routine BothFalledMine();

  void Start() override;
  void Update() override;

 private:
  // Shows the need message and starts the shared hide timer.
  void Need(Object& message);
  void Prompts();
};

}  // namespace lh::game
