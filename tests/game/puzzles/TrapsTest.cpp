// Bear traps (catching the player, the hold bar that frees him, items springing them) and
// creaking floor planks.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/JoyStick.hpp"
#include "game/puzzles/BearTrap.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "tests/game/puzzles/PuzzleRig.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Springs bear traps with a player and with dropped items, and lets a second fixture below do the
// same for a creaking plank. Two traps share one hold control, one fill image and the same player,
// chasers and screen parts, so the tests can tell what belongs to a single trap from what is
// common. Walking into a trigger catches the player, and pressing the hold control fills the bar
// until that trap is destroyed. Tests that go so far must keep Ref handles, as plain references to
// the trap dangle afterwards.
class TrapsTest : public PuzzleRig {
 protected:
  void SetUp() override {
    PuzzleRig::SetUp();
    auto guard = scene().DeferLifecycle();
    // The player's own components and the chasers only carry flags here.
    Object& brains = Obj("Brains", false);
    control = &scene().Create("Control", &brains).AddComponent<CharacterControl>();
    // Starts false so that finding it true after the release shows that the release set it.
    control->canMove = false;
    stick = &scene().Create("Stick", &brains).AddComponent<JoyStick>();
    vorla = &scene().Create("Vorla", &brains).AddComponent<Vorla>();
    nos = &scene().Create("NOS", &brains).AddComponent<NOS>();
    // Five metres off in z, clear of both triggers until WalkInto moves him.
    player = &Body("Player", {0.f, 1.f, -5.f}, "Player").object();
    marker = &Obj("NoiseMarker");

    Object& ui = ui::MakeCanvas(scene(), "Canvas").object();
    joystick = &Obj("Joystick", true, &ui);
    knob = &ui::MakeImage(ui, "Knob", ui::Place::Centre({0, 0}, {50, 50}), Vec4(1.f));
    // Pushed off centre so that the catch has something to reset to zero.
    knob->rectTransform().anchoredPosition = {30.f, -20.f};
    blood = &Obj("Blood", false, &ui);
    pause = &Obj("PauseButton", true, &ui);
    fill = &ui::MakeImage(ui, "Fill", ui::Place::Centre({0, 0}, {300, 30}), Vec4(1.f));
    fill->filled = true;
    Image& holdImage =
        ui::MakeImage(ui, "Hold", ui::Place::Centre({0, -100}, {200, 80}), Vec4(1.f));
    hold = &holdImage.object().AddComponent<BearTrap>();
    hold->removeBar = Ref<Image>(fill);
    // Trap() copies the joystick, knob, fill, blood and other members into the new trap and looks
    // up the canvas, so it has to run after all of them exist.
    traps[0] = &Trap("BearTrap", {0.f, 0.f, 0.f});
    traps[1] = &Trap("BearTrap2", {8.f, 0.f, 0.f});
    // Only the first trap is named here, yet the same control later frees the second one too; both
    // hold the same fill image.
    hold->BearTrapp = Ref<EnterBearTrap>(traps[0]);
  }

  // One trap as the house builds it: parts and jaws with box colliders, a trigger volume
  // carrying the component, and its own hidden bar for presses on the trap itself.
  EnterBearTrap& Trap(const std::string& name, Vec3 at) {
    Object& root = Obj(name);
    root.transform.localPosition = at;
    // Each part gets its own box collider, because a trap sprung by an item must switch every one
    // of them off.
    auto part = [&](const std::string& n) -> Object& {
      Object& o = Obj(n, true, &root);
      o.AddComponent<BoxCollider>(Vec3(0.3f, 0.1f, 0.3f));
      return o;
    };
    Object& jaws = part("Jaws");
    auto& clip = jaws.AddComponent<AnimationClipPlayer>();
    AnimationClip snap;
    // The tests ask for the clip by exactly this name.
    snap.name = "Beartrap";
    snap.length = 0.3f;
    clip.AddClip(snap);
    Object& trigger = Obj("TrapTrigger", true, &root);
    // With a 1 m cube centred at 0.5, the trigger reaches from the floor to y = 1.
    trigger.transform.localPosition = {0.f, 0.5f, 0.f};
    auto& volume = trigger.AddComponent<BoxCollider>(Vec3(1.f));
    volume.isTrigger = true;
    auto& t = trigger.AddComponent<EnterBearTrap>();
    t.Trap = Ref<Object>(&root);
    t.BearTrapAnim = Ref<AnimationClipPlayer>(&clip);
    t.Joystic = Ref<Object>(joystick);
    t.Player = Ref<CharacterControl>(control);
    t.Blood = Ref<Object>(blood);
    t.TrapCol = Ref<Collider>(&volume);
    t.jOYSCRIPT = Ref<JoyStick>(stick);
    t.PlayerAnim = Ref<Animator>(&Anim(name + "Arms", {"Idleee"}));
    t.TrapPart1 = Ref<Object>(&part("Part1"));
    t.TrapPart2 = Ref<Object>(&part("Part2"));
    t.TrapPart3 = Ref<Object>(&part("Part3"));
    t.TrapPart1->tag = "beartrap";  // the trap starts every part untagged itself
    Object& base = Obj("Base", true, &root);
    t.TrapRig = Ref<Rigidbody>(&base.AddComponent<Rigidbody>());
    // Nothing holds the base in place until the trap springs and makes it kinematic; with gravity
    // on it would fall before then.
    t.TrapRig->useGravity = false;
    t.Handler = Ref<Image>(knob);
    t.FillBar = Ref<Image>(fill);
    t.RemovedTrap = Ref<AudioSource>(&Sound(name + "Removed"));
    t.TrapSound = Ref<AudioSource>(&Sound(name + "Snap"));
    // The collider part() gave the jaws, so the check on BearTrapCol and the one on the jaws' box
    // look at the same component.
    t.BearTrapCol = Ref<Collider>(jaws.GetComponent<BoxCollider>());
    Object& ownBar = Obj("OwnBar", false, scene().FindAny("Canvas"));
    ownBar.AddComponent<RectTransform>();
    t.removeBar = Ref<Image>(&ownBar.AddComponent<Image>());
    t.VorlaAI = Ref<Vorla>(vorla);
    t.nosAI = Ref<NOS>(nos);
    t.ItemLastSeen = Ref<Object>(marker);
    t.Settings = Ref<Object>(pause);
    return t;
  }
  void WalkInto(EnterBearTrap& t) {
    // Puts him at the centre of the trigger, then gives the overlap two frames to be noticed and
    // handled.
    player->transform.localPosition = t.Trap->transform.position() + Vec3(0.f, 0.5f, 0.f);
    Frames(2);
  }
  // Three parts and the jaws, hence the Tagged(4, ...) lists it is compared with.
  std::vector<std::string> Tags(EnterBearTrap& t) {
    return {t.TrapPart1->tag, t.TrapPart2->tag, t.TrapPart3->tag, t.BearTrapAnim->object().tag};
  }

  CharacterControl* control = nullptr;
  JoyStick* stick = nullptr;
  Vorla* vorla = nullptr;
  NOS* nos = nullptr;
  Object* player = nullptr;
  Object* marker = nullptr;
  Object* joystick = nullptr;
  Object* blood = nullptr;
  Object* pause = nullptr;
  Image* knob = nullptr;
  Image* fill = nullptr;
  BearTrap* hold = nullptr;
  EnterBearTrap* traps[2] = {};
};

using Tagged = std::vector<std::string>;

TEST_F(TrapsTest, PlayerWalkingInIsCaughtAndTheChasersAreCalled) {
  // The fixture tagged Part1 "beartrap"; this frame lets the trap clear it, which the next line
  // proves.
  Frames(1);
  EXPECT_EQ(Tags(*traps[0]), Tagged(4, "Untagged"));
  EnterBearTrap& t = *traps[0];
  WalkInto(t);
  EXPECT_TRUE(t.PlayerStucked);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(joystick->activeSelf());
  EXPECT_TRUE(blood->activeSelf());
  EXPECT_TRUE(stick->Idle);
  EXPECT_TRUE(vorla->goitem);
  EXPECT_TRUE(nos->goitem);
  // The noise marker moves to the jaws, giving the called chasers the place of the catch.
  EXPECT_EQ(marker->transform.position(), t.BearTrapAnim->object().transform.position());
  EXPECT_TRUE(t.BearTrapAnim->IsPlaying("Beartrap"));
  EXPECT_TRUE(t.TrapSound->isPlaying());
  EXPECT_TRUE(t.PlayerAnim->IsInState("Idleee"));
  EXPECT_EQ(Tags(t), Tagged(4, "beartrap"));
  EXPECT_TRUE(t.TrapRig->isKinematic);
  EXPECT_EQ(knob->rectTransform().anchoredPosition, Vec2(0.f));
  EXPECT_EQ(traps[1]->PlayerStucked, false);
  // Much longer than the 0.3 s snap, so the animation has ended by the time it is found disabled.
  Seconds(1.05f);
  EXPECT_FALSE(t.BearTrapAnim->enabled());
  EXPECT_FALSE(t.BearTrapCol->enabled());
  EXPECT_FALSE(t.TrapSound->enabled());
  EXPECT_TRUE(t.PlayerStucked);  // only the bar lets him go
}

TEST_F(TrapsTest, HoldingTheControlForTwoAndAHalfSecondsFreesThePlayer) {
  EnterBearTrap& t = *traps[0];
  WalkInto(t);
  // The trap (and this component) is gone once he is free: keep handles, not pointers.
  Ref<Object> trapRoot = t.Trap;
  Ref<AudioSource> removed = t.RemovedTrap, snap = t.TrapSound;
  hold->OnPointerDown(PointerEvent{});
  // At 0.4 a second the bar needs 2.5 s. After 2.4 s it stands near 0.96; the 0.15 s below carries
  // it past 1 and frees him.
  Seconds(2.4f);
  EXPECT_TRUE(t.PlayerStucked);
  EXPECT_LT(fill->fillAmount(), 1.f);
  Seconds(0.15f);
  EXPECT_FALSE(trapRoot);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_TRUE(joystick->activeSelf());
  EXPECT_FALSE(blood->activeSelf());
  EXPECT_TRUE(control->canMove);
  EXPECT_TRUE(removed->isPlaying());
  // The catch had switched this sound off, as the test above shows; the release must switch it on
  // again.
  EXPECT_TRUE(snap->enabled());
}

TEST_F(TrapsTest, LettingGoDrainsTheBarAtAQuarterOfTheFillSpeed) {
  EnterBearTrap& t = *traps[0];
  Ref<EnterBearTrap> handle(&t);
  WalkInto(t);
  hold->OnPointerDown(PointerEvent{});
  Seconds(2.f);
  hold->OnPointerUp(PointerEvent{});
  const float held = fill->fillAmount();
  EXPECT_NEAR(held, 0.8f + 2 * kDt, 1e-3f);  // 2 s at 0.4, plus a frame for press and release
  // One second costs 0.1, against the 0.4 a second that holding adds.
  Seconds(1.f);
  EXPECT_NEAR(fill->fillAmount(), held - 0.1f, 1e-3f);
  // Pressing again resumes from the drained level: 0.3 left at 0.4 a second.
  hold->OnPointerDown(PointerEvent{});
  // From a little over 0.7, this adds 0.24 and stays short of full. The 0.2 s that follow add 0.08
  // more, and 0.7 + 0.32 = 1.02 completes the bar.
  Seconds(0.6f);
  EXPECT_TRUE(t.PlayerStucked);
  Seconds(0.2f);
  EXPECT_FALSE(handle);
}

TEST_F(TrapsTest, FreeingOneTrapLeavesTheOthersAndTheNextCatchHoldsUntilHeldAgain) {
  Ref<EnterBearTrap> first(traps[0]), second(traps[1]);
  WalkInto(*traps[0]);
  hold->OnPointerDown(PointerEvent{});
  Seconds(2.6f);
  ASSERT_FALSE(first);
  EXPECT_TRUE(second);  // the bar is shared, the release is not
  // The bar stays full after the release, so the second trap starts with a value that must not
  // count as a finished hold.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.f);
  // The trap is gone, so the look pass hides the control under the finger: the release
  // never reaches it.
  hold->object().SetActive(false);
  Frames(2);
  WalkInto(*traps[1]);
  hold->object().SetActive(true);  // he looks at the new trap
  // Longer than the 2.5 s a full hold takes, so a press still counted from the first trap would
  // have freed him by now.
  Seconds(3.f);
  EXPECT_TRUE(traps[1]->PlayerStucked);  // neither the full bar nor the lost release frees him
  EXPECT_TRUE(blood->activeSelf());
  hold->OnPointerDown(PointerEvent{});
  Seconds(2.6f);
  EXPECT_FALSE(second);
}

TEST_F(TrapsTest, DroppedItemSpringsTheTrapWhichIgnoresThePlayerAndGoesAMinuteLater) {
  EnterBearTrap& t = *traps[0];
  Ref<Object> trapRoot = t.Trap;
  Frames(1);
  Rigidbody& other = Body("Stone", {0.f, 0.5f, 0.f}, "other");
  other.isKinematic = false;
  Frames(3);
  EXPECT_TRUE(t.TrapCol->enabled());  // not an item: nothing happens
  scene().Destroy(other.object());

  // Dropped from above the trigger's top at y = 1, so it has to fall in as a thrown item would.
  Rigidbody& hammer = Body("Hammer", {0.f, 2.f, 0.f}, "hammer");
  hammer.isKinematic = false;
  // The trigger switching itself off marks the moment the trap springs; 120 frames bound the wait
  // if it never does.
  for (int i = 0; i < 120 && t.TrapCol->enabled(); ++i) Frames(1);
  // The fall takes an unknown number of frames, so the minute is counted from here.
  const double sprung = Now();
  EXPECT_TRUE(t.BearTrapAnim->IsPlaying("Beartrap") || t.BearTrapAnim->time() > 0.f);
  EXPECT_FALSE(t.TrapCol->enabled());
  EXPECT_TRUE(t.TrapRig->isKinematic);
  EXPECT_TRUE(t.TrapSound->isPlaying());
  // The player's catch tags these parts "beartrap"; an item must leave them untagged.
  EXPECT_EQ(Tags(t), Tagged(4, "Untagged"));
  for (Object* p : {&*t.TrapPart1, &*t.TrapPart2, &*t.TrapPart3, &t.BearTrapAnim->object()})
    EXPECT_FALSE(p->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(vorla->goitem);

  WalkInto(t);
  EXPECT_FALSE(t.PlayerStucked);
  EXPECT_TRUE(joystick->activeSelf());
  // Subtracts the frames WalkInto used, landing 59.9 s after the spring. The next 0.15 s reach
  // 60.05 s, so the minute is checked from both sides.
  Seconds(59.9f - float(Now() - sprung));
  EXPECT_TRUE(trapRoot);
  Seconds(0.15f);
  EXPECT_FALSE(trapRoot);
}

// Sets up one plank with a trigger, a player and two chasers that only carry flags; Step does one
// crossing and reports the sound.
class CreakFloorTest : public PuzzleRig {
 protected:
  void SetUp() override {
    PuzzleRig::SetUp();
    auto guard = scene().DeferLifecycle();
    Object& brains = Obj("Brains", false);
    vorla = &scene().Create("Vorla", &brains).AddComponent<Vorla>();
    nos = &scene().Create("NOS", &brains).AddComponent<NOS>();
    player = &Body("Player", {0.f, 1.f, -5.f}, "Player").object();
    marker = &Obj("NoiseMarker");
    Object& plank = Obj("CreackFloor1");
    plank.transform.localPosition = {2.f, 0.1f, 3.f};
    auto& volume = plank.AddComponent<BoxCollider>(Vec3(1.f, 0.4f, 1.f));
    volume.isTrigger = true;
    creak = &plank.AddComponent<CreakFloor>();
    creak->Creak = Ref<AudioSource>(&Sound("Creak"));
    creak->Trigger = Ref<Collider>(&volume);
    creak->VorlaAI = Ref<Vorla>(vorla);
    creak->NosferatuAI = Ref<NOS>(nos);
    creak->Lastseen = Ref<Object>(marker);
  }
  // Steps onto the plank and off again; true when it creaked.
  bool Step(Object& who) {
    creak->Creak->Stop();
    // Cleared on each crossing, so a flag read afterwards was raised by this step and not by an
    // earlier one.
    vorla->goitem = nos->goitem = false;
    who.transform.localPosition = {2.f, 0.2f, 3.f};
    Frames(2);
    const bool creaked = creak->Creak->isPlaying();
    // Leaving the volume makes the next call a fresh entry.
    who.transform.localPosition = {2.f, 0.5f, -5.f};
    Frames(2);
    return creaked;
  }
  Vorla* vorla = nullptr;
  NOS* nos = nullptr;
  Object* player = nullptr;
  Object* marker = nullptr;
  CreakFloor* creak = nullptr;
};

TEST_F(CreakFloorTest, PlankCreaksAndCallsVorlaAndNosOnceUntilItsCooldownEnds) {
  Frames(1);
  ASSERT_TRUE(Step(*player));
  EXPECT_TRUE(vorla->goitem);
  EXPECT_TRUE(nos->goitem);
  EXPECT_EQ(marker->transform.position(), Vec3(2.f, 0.1f, 3.f));
  EXPECT_FALSE(Step(*player));  // within 2 s
  EXPECT_FALSE(vorla->goitem);
  // Two seconds on top of the frames spent stepping carry the wait past the cooldown.
  Seconds(2.f);
  EXPECT_TRUE(Step(*player));
  EXPECT_TRUE(nos->goitem);
}

TEST_F(CreakFloorTest, OnlyThePlayerMakesItCreak) {
  // A hammer springs a bear trap, which makes it a sharper check here than an ordinary prop.
  Object& crate = Body("Crate", {2.f, 0.5f, -5.f}, "hammer").object();
  Frames(1);
  EXPECT_FALSE(Step(crate));
  EXPECT_FALSE(vorla->goitem);
  // Still armed: the crate has not used up the plank's next creak.
  EXPECT_TRUE(creak->Trigger->enabled());
}

}  // namespace
}  // namespace lh::test
