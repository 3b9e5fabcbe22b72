/*
 * Runs the puzzle locks of the level. Update casts a look ray and shows the button for the tag it
 * hits, and a separate method carries out each action. Actions that need an item check the
 * Interact flags first and otherwise show a message through Need, which a shared timer hides
 * again. Results that come later pass through flags: an action sets SetLever, SetBook or a removed
 * screw, and Update picks it up on a following frame, starting animations or delayed routines.
 * Several actions also retag their object or disable its collider, so that it stops being offered.
 */
#include "game/puzzles/Locks.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/flow/CutsceneManager.hpp"
#include "game/flow/Escape.hpp"
#include "game/interaction/Interact.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Planks.hpp"

namespace lh::game {

namespace {
constexpr float kRayLength = 3.f;
constexpr float kMessageSeconds = 3.f;
}  // namespace

void Locks::Start() {
  SetLever = false;
  SetBook = false;
  Screw1Removed = false;
  Screw2Removed = false;
  // Turns the layers to ignore into the layers to hit. It must happen exactly once, since a second
  // flip would restore the old mask.
  layerMask = ~layerMask;
}

void Locks::Update() {
  // The shared hide timer counts from the first message; a later one does not restart it.
  if (textTimerOnOff) {
    textTimer += time().deltaTime;
    // With a first message at 0 s and another at 2 s, both vanish just after 3 s, so the second is
    // seen for about one second.
    if (textTimer > kMessageSeconds) {
      textTimerOnOff = false;
      textTimer = 0.f;
      NoText();
    }
  }
  // Only the prompts and the falling panels pause while the player is taken; the message timer
  // above and the lever and shelf below carry on.
  if (!playerTaken) {
    Prompts();
    // The flags stay true, so this starts a routine on every frame from then on. That is harmless
    // because BothFalled just clears isKinematic, and clearing it again changes nothing.
    if (Screw1Removed && Screw2Removed) StartRoutine("BothFalled");
    if (Screw1MineRemoved && Screw2MineRemoved && ChainCutted) StartRoutine("BothFalledMine");
  }
  // Setting the same bool each frame leaves the animator where it is, so no one-shot guard is
  // needed.
  if (SetLever) Jail->SetBool("JAIL", true);
  // Asked every frame: the slide must go on, not start over.
  if (SetBook) BookShelfAnim->Play("BookShelfMove");
}

// Shows at most one button, since no two rows of the table share a tag. Hitting an object with an
// unlisted tag hides them all, whereas hitting nothing leaves them unchanged: turning from a plank
// to a nearby bare wall clears its prompt, turning to open space does not.
void Locks::Prompts() {
  Object& eye = *SeeRay;
  RaycastHit hit;
  if (!Physics::Raycast(scene(), eye.transform.position(), eye.transform.forward(), kRayLength,
                        static_cast<uint32_t>(layerMask), hit))
    return;  // nothing in reach: every prompt keeps its state
  const std::string& tag = hit.object->tag;
  struct Prompt {
    const char* tag;
    // Pointers to the members, so the table refers to the real references without copying them;
    // ring is null for prompts that have no ring.
    Ref<Object>* button;
    Ref<Object>* ring;
  };
  // A new prompt needs just a row here, with a tag not used by another row. If two rows shared a
  // button, the later one would overwrite what the earlier one had set.
  const Prompt prompts[] = {
      {"LeverPlace", &LeverButton, &RingLever},   {"BookPlace", &BookButton, &RingBook},
      {"plank", &HammerButton1, &RingPlank1},     {"plank2", &HammerButton2, &RingPlank2},
      {"plank3", &HammerButton3, &RingPlank3},    {"plank4", &HammerButton4, &RingPlank4},
      {"lock", &PadlockButton, &RingLock},        {"torus", &RopeButton, &RingRope},
      {"piano", &PianoButton, nullptr},           {"pianodoor", &PainodoorButton, nullptr},
      {"startbox", &BoxButt0on, nullptr},         {"itempanel", &PanelButton, nullptr},
      {"screw1", &Screw1Button, &Ring1},          {"screw2", &Screw2Button, &Ring2},
      {"screw11", &ScrewMine1Button, &RingMine1}, {"screw22", &ScrewMine2Button, &RingMine2},
      {"trig", &ChainnButton, &RingChainn},
  };
  for (const Prompt& p : prompts) {
    // Whole tags are compared, so "screw1" does not light up for "screw11", which belongs to the
    // other plate.
    const bool show = tag == p.tag;
    (*p.button)->SetActive(show);
    if (p.ring) (*p.ring)->SetActive(show);
  }
}

// Shows a refusal message and arms the hide timer. It returns void, which lets the actions write
// "return Need(...)" to refuse and leave in one statement.
void Locks::Need(Object& message) {
  message.SetActive(true);
  textTimerOnOff = true;
}

// Clears every message that relies on the shared timer, including those owned by the plank, garage
// and escape scripts. A new message shown through Need must be added here or it will stay on
// screen. The timer itself is not touched, so calling this directly does not stop a running
// countdown.
void Locks::NoText() {
  NeedBookText->SetActive(false);
  PlankScript->NeedHammerText->SetActive(false);
  CantOpenLeverText->SetActive(false);
  LeverUp->NeedBatteryText->SetActive(false);
  NeedPadlockText->SetActive(false);
  NeedRopeText->SetActive(false);
  NeedShotButton->SetActive(false);
  NeedScrewdriverButton->SetActive(false);
  EscapeScript->CantEscapeyet->SetActive(false);
}

// --- locks ---------------------------------------------------------------------------------

void Locks::ActivateLever() {
  // The item check comes first, so a refused attempt changes nothing except the message and its
  // timer.
  if (!Inventory->HasLever) return Need(*CantOpenLeverText);
  AnimatedLever->SetActive(true);
  CantOpenLeverText->SetActive(false);
  HandLever->SetActive(false);
  DropLever->SetActive(false);
  // The lever is used up: its hand object and drop button are hidden together with the flag, so
  // the three stay in step.
  Inventory->HasLever = false;
  PanelCol->setEnabled(false);
  // Update reads this from the next frame on and sets the "JAIL" bool, even if the player is taken
  // meanwhile.
  SetLever = true;
  Cutsceme->OnTask();
}

void Locks::PlaceBook() {
  // The item asked for is the one tracked by HasTeddy, although the message and objects here speak
  // of a book.
  if (!Inventory->HasTeddy) return Need(*NeedBookText);
  NeedBookText->SetActive(false);
  HandBook->SetActive(false);
  DropBook->SetActive(false);
  Inventory->HasTeddy = false;
  PlacedBookTrigger->setEnabled(false);
  PlacedBook->SetActive(true);
  // Start clears this flag and nothing else in the class does, so Update keeps asking for the
  // shelf animation for good.
  SetBook = true;
  const int nos = engine().settings().GetInt(SettingsKeys::Nos);
  // The stored setting decides whether NOS appears: 1 activates it and moves it to nospos, 0 hides
  // it, and any other value leaves it as it was.
  if (nos == 1) {
    NOSPARENT->SetActive(true);
    NOSPARENT->transform.setPosition(nospos->transform.position());
  } else if (nos == 0) {
    NOSPARENT->SetActive(false);
  }
}

void Locks::Padlock() {
  if (!Inventory->HasPadlock) return Need(*NeedPadlockText);
  NeedPadlockText->SetActive(false);
  // Clearing isKinematic hands the blocker and the lock over to physics, so they can drop.
  BlockerRig->isKinematic = false;
  LockRig->isKinematic = false;
  // Without the "lock" tag, Prompts no longer offers this object. The inventory flag is not
  // cleared here, unlike in ActivateLever and PlaceBook.
  LockRig->object().tag = "Untagged";
  RemovedBlocker = true;
  Navv->setEnabled(false);
}

void Locks::Rope() {
  // The cutter is checked but not used up, so one cutter serves both this rope and the chain in
  // ERopeChain.
  if (!Inventory->HasChainCutter) return Need(*NeedRopeText);
  NeedRopeText->SetActive(false);
  PlatformAnim->Play("Platform");
  RopeRig->isKinematic = false;
  CarOnGround = true;
  // Takes the object out of the prompt table's reach, so the cut is not offered a second time.
  TagBro->tag = "Untagged";
  Cut->Play();
  Dust->SetActive(true);
  Carel->Play("PlatFormer");
}

void Locks::ERopeChain() {
  if (!Inventory->HasChainCutter) return Need(*NeedRopeText);
  NeedRopeText->SetActive(false);
  RopeRig->isKinematic = false;
  RopeTrigger->tag = "Untagged";
  // Third condition for the plate: Update waits for this and both Mine screws, in whatever order
  // they are done.
  ChainCutted = true;
  Cut->Play();
  RH1->Play("R1H");
  RH2->Play("R2H");
}

void Locks::PianoDoor() {
  PianodoorAnim->Play("Piano");
  // The door is offered once only; PlayPianoCol is switched on next, making the piano part
  // available after the door is open.
  PianodoorAnim->object().tag = "Untagged";
  PlayPianoCol->SetActive(true);
}

void Locks::Pianooo() { PianoSound->Play(); }

// Has no item check and no success path: it shows the message and lets the shared timer hide it.
void Locks::panel() { Need(*NeedShotButton); }

void Locks::Box() {
  BoxAnim->Play("Box");
  BoxAnim->object().tag = "Untagged";
}

// Pattern for all four screws: check the tool, play the clip from its start, drop the tag, raise
// the flag and book the removal. The screwdriver is kept, so it can be used on each of them.
void Locks::Screw1() {
  if (!Inventory->HasScrew) return Need(*NeedScrewdriverButton);
  NeedScrewdriverButton->SetActive(false);
  Screw1Anim->Play("Screw1", 0, 0.f);
  Screw1Anim->object().tag = "Untagged";
  // Raised at once, not when the screw disappears; BothFalled brings the delay that lets the clip
  // be seen.
  Screw1Removed = true;
  StartRoutine("Screwdriver1");
  Screwing->Play();
}

void Locks::Screw2() {
  if (!Inventory->HasScrew) return Need(*NeedScrewdriverButton);
  NeedScrewdriverButton->SetActive(false);
  Screw2Anim->Play("Screw2", 0, 0.f);
  Screw2Anim->object().tag = "Untagged";
  // Either screw may come first, because Update tests the two flags together.
  Screw2Removed = true;
  StartRoutine("Screwdriver2");
  Screwing->Play();
}

void Locks::Screw1Mine() {
  if (!Inventory->HasScrew) return Need(*NeedScrewdriverButton);
  NeedScrewdriverButton->SetActive(false);
  Screw1MineAnim->Play("Screw1Mine", 0, 0.f);
  Screw1MineAnim->object().tag = "Untagged";
  // Feeds the plate's condition instead of the panel's; these flags are separate from those of
  // Screw1 and Screw2.
  Screw1MineRemoved = true;
  StartRoutine("Screwdriver11");
  Screwing->Play();
}

void Locks::Screw2Mine() {
  if (!Inventory->HasScrew) return Need(*NeedScrewdriverButton);
  NeedScrewdriverButton->SetActive(false);
  Screw2MineAnim->Play("Screw2Mine", 0, 0.f);
  Screw2MineAnim->object().tag = "Untagged";
  Screw2MineRemoved = true;
  StartRoutine("Screwdriver22");
  Screwing->Play();
}

// --- routines ------------------------------------------------------------------------------

Routine Locks::Screwdriver1() {
  // Leaves the screw in place for 0.8 s so that its clip can be seen before the object goes.
  co_await Wait(0.8f);
  scene().Destroy(*Screws1);
}

Routine Locks::Screwdriver2() {
  co_await Wait(0.8f);
  scene().Destroy(*Screws2);
}

Routine Locks::Screwdriver11() {
  co_await Wait(0.8f);
  scene().Destroy(*Screws1Mine);
}

Routine Locks::Screwdriver22() {
  co_await Wait(0.8f);
  scene().Destroy(*Screws2Mine);
}

Routine Locks::BothFalled() {
  // Longer than the 0.8 s a screw takes to vanish, so the panel comes loose about 0.2 s after the
  // last one is gone.
  co_await Wait(1.f);
  Panel->isKinematic = false;
}

Routine Locks::BothFalledMine() {
  // Counted from the frame in which the last of the three conditions is met, be it a screw or the
  // chain.
  co_await Wait(0.5f);
  // Started every frame once the plate is free: each start must let the fall go on.
  Plate->Play("fall");
}

LH_REGISTER_CLASS(Locks) {
  using C = Locks;
  r.op("ActivateLever", &C::ActivateLever);
  r.op("PlaceBook", &C::PlaceBook);
  r.op("Padlock", &C::Padlock);
  r.op("Rope", &C::Rope);
  r.op("ERopeChain", &C::ERopeChain);
  r.op("PianoDoor", &C::PianoDoor);
  r.op("Pianooo", &C::Pianooo);
  r.op("panel", &C::panel);
  r.op("Box", &C::Box);
  r.op("Screw1", &C::Screw1);
  r.op("Screw1Mine", &C::Screw1Mine);
  r.op("Screw2Mine", &C::Screw2Mine);
  r.op("Screw2", &C::Screw2);
  r.op("NoText", &C::NoText);
  // StartRoutine finds routines by these strings, so renaming one means changing the name here and
  // at each call that starts it.
  r.routine("Screwdriver1", &C::Screwdriver1);
  r.routine("Screwdriver2", &C::Screwdriver2);
  r.routine("Screwdriver11", &C::Screwdriver11);
  r.routine("Screwdriver22", &C::Screwdriver22);
  r.routine("BothFalled", &C::BothFalled);
  r.routine("BothFalledMine", &C::BothFalledMine);
  r.field("SeeRay", &C::SeeRay);
  r.field("layerMask", &C::layerMask);
  r.field("playerTaken", &C::playerTaken);
  r.field("SetLever", &C::SetLever);
  r.field("SetBook", &C::SetBook);
  r.field("textTimerOnOff", &C::textTimerOnOff);
  r.field("textTimer", &C::textTimer);
  r.field("Inventory", &C::Inventory);
  r.field("EscapeScript", &C::EscapeScript);
  r.field("Dust", &C::Dust);
  r.field("Cutsceme", &C::Cutsceme);
  r.field("CantOpenLeverText", &C::CantOpenLeverText);
  r.field("LeverButton", &C::LeverButton);
  r.field("AnimatedLever", &C::AnimatedLever);
  r.field("RingLever", &C::RingLever);
  r.field("HandLever", &C::HandLever);
  r.field("DropLever", &C::DropLever);
  r.field("PanelCol", &C::PanelCol);
  r.field("Jail", &C::Jail);
  r.field("NeedBookText", &C::NeedBookText);
  r.field("BookButton", &C::BookButton);
  r.field("PlacedBook", &C::PlacedBook);
  r.field("RingBook", &C::RingBook);
  r.field("HandBook", &C::HandBook);
  r.field("DropBook", &C::DropBook);
  r.field("PlacedBookTrigger", &C::PlacedBookTrigger);
  r.field("BookShelfAnim", &C::BookShelfAnim);
  r.field("NOSPARENT", &C::NOSPARENT);
  r.field("nospos", &C::nospos);
  r.field("HammerButton1", &C::HammerButton1);
  r.field("HammerButton2", &C::HammerButton2);
  r.field("HammerButton3", &C::HammerButton3);
  r.field("HammerButton4", &C::HammerButton4);
  r.field("PlankScript", &C::PlankScript);
  r.field("RingPlank1", &C::RingPlank1);
  r.field("RingPlank2", &C::RingPlank2);
  r.field("RingPlank3", &C::RingPlank3);
  r.field("RingPlank4", &C::RingPlank4);
  r.field("LeverUp", &C::LeverUp);
  r.field("NeedPadlockText", &C::NeedPadlockText);
  r.field("PadlockButton", &C::PadlockButton);
  r.field("LockRig", &C::LockRig);
  r.field("RingLock", &C::RingLock);
  r.field("BlockerRig", &C::BlockerRig);
  r.field("RemovedBlocker", &C::RemovedBlocker);
  r.field("Navv", &C::Navv);
  r.field("NeedRopeText", &C::NeedRopeText);
  r.field("RopeButton", &C::RopeButton);
  r.field("RingRope", &C::RingRope);
  r.field("PlatformAnim", &C::PlatformAnim);
  r.field("RopeRig", &C::RopeRig);
  r.field("TagBro", &C::TagBro);
  r.field("CarOnGround", &C::CarOnGround);
  r.field("PainodoorButton", &C::PainodoorButton);
  r.field("PianoButton", &C::PianoButton);
  r.field("PianodoorAnim", &C::PianodoorAnim);
  r.field("PianoSound", &C::PianoSound);
  r.field("PlayPianoCol", &C::PlayPianoCol);
  r.field("BoxButt0on", &C::BoxButt0on);
  r.field("BoxAnim", &C::BoxAnim);
  r.field("PanelButton", &C::PanelButton);
  r.field("NeedShotButton", &C::NeedShotButton);
  r.field("Screw1Button", &C::Screw1Button);
  r.field("Screw2Button", &C::Screw2Button);
  r.field("Ring1", &C::Ring1);
  r.field("Ring2", &C::Ring2);
  r.field("Panel", &C::Panel);
  r.field("Screw1Anim", &C::Screw1Anim);
  r.field("Screw2Anim", &C::Screw2Anim);
  r.field("Screw1Removed", &C::Screw1Removed);
  r.field("Screw2Removed", &C::Screw2Removed);
  r.field("NeedScrewdriverButton", &C::NeedScrewdriverButton);
  r.field("Screws1", &C::Screws1);
  r.field("Screws2", &C::Screws2);
  r.field("Screwing", &C::Screwing);
  r.field("ScrewMine1Button", &C::ScrewMine1Button);
  r.field("ScrewMine2Button", &C::ScrewMine2Button);
  r.field("RingMine1", &C::RingMine1);
  r.field("RingMine2", &C::RingMine2);
  r.field("Plate", &C::Plate);
  r.field("Screw1MineAnim", &C::Screw1MineAnim);
  r.field("Screw2MineAnim", &C::Screw2MineAnim);
  r.field("Screw1MineRemoved", &C::Screw1MineRemoved);
  r.field("Screw2MineRemoved", &C::Screw2MineRemoved);
  r.field("Screws1Mine", &C::Screws1Mine);
  r.field("Screws2Mine", &C::Screws2Mine);
  r.field("ChainCutted", &C::ChainCutted);
  r.field("RopeTrigger", &C::RopeTrigger);
  r.field("ChainnButton", &C::ChainnButton);
  r.field("RingChainn", &C::RingChainn);
  r.field("Cut", &C::Cut);
  r.field("RH1", &C::RH1);
  r.field("Carel", &C::Carel);
  r.field("RH2", &C::RH2);
}

}  // namespace lh::game
