// The escape locks: the prompt table, each lock with and without its item, the shared
// need-message timer and the plate routines.
#include <gtest/gtest.h>

#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "game/flow/CutsceneManager.hpp"
#include "game/flow/Escape.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/puzzles/Planks.hpp"
#include "tests/game/puzzles/PuzzleRig.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

// Builds one scene with every collaborator of Locks wired in, then drives the locks as play would:
// a tagged target in front of the eye for the prompts, item flags on the inventory, direct calls
// for the buttons. Results are read from tags, active flags, kinematic flags, animator states and
// routine counts. Prompts, message timing and plate falls advance only as frames run, so tests
// step the engine between an action and its check. Most tests run a frame before the first call.
class LocksTest : public PuzzleRig {
 protected:
  // The base rig must run first, because it creates the engine, the scene and the floor that
  // everything below is added to. The lifecycle guard then lives to the end of this method,
  // spanning the wiring of the references.
  void SetUp() override {
    PuzzleRig::SetUp();
    auto guard = scene().DeferLifecycle();
    // Components that only hold flags or messages here sit on an inactive holder, so their
    // own frame steps stay out of the way.
    Object& holder = Obj("Holder", false);
    inv = &scene().Create("Inventory", &holder).AddComponent<Interact>();
    planks = &scene().Create("Planks", &holder).AddComponent<Planks>();
    garage = &scene().Create("Garage", &holder).AddComponent<LeverUPGarageRoom>();
    // These two messages and CantEscapeyet belong to other components, but Locks::NoText hides
    // them too, so they need real objects behind them.
    planks->NeedHammerText = Ref<Object>(&Obj("NeedHammerText", false));
    garage->NeedBatteryText = Ref<Object>(&Obj("NeedBatteryText", false));
    escape = &scene().Create("Escape", &holder).AddComponent<Escape>();
    escape->CantEscapeyet = Ref<Object>(&Obj("CantEscapeyet", false));
    // The lever cutscene runs for real up to its first wait.
    cutscenes = &Obj("Cutscenes").AddComponent<CutsceneManager>();
    cutscenes->HandItems = Ref<handObjectMoves>(&Obj("HandItems").AddComponent<handObjectMoves>());
    // Starts active so that the lever test can see the cutscene switch it off.
    cutscenes->Enemies = Ref<Object>(&Obj("Enemies"));

    eye = &Obj("SeeRay");
    eye->transform.localPosition = {0.f, 1.f, 0.f};  // looks along +z
    target = &Obj("Target");
    target->transform.localPosition = {0.f, 1.f, 2.f};
    // Centred 2 units ahead with an edge of 1, the box has its near face 1.5 units from the eye,
    // well within the 3-unit look range.
    target->AddComponent<BoxCollider>(Vec3(1.f));

    // L has to be set before UiRefs is called below, since that table holds addresses of fields
    // inside this component.
    L = &Obj("Locks").AddComponent<Locks>();
    Locks& l = *L;
    l.SeeRay = Ref<Object>(eye);
    l.Inventory = Ref<Interact>(inv);
    l.PlankScript = Ref<Planks>(planks);
    l.LeverUp = Ref<LeverUPGarageRoom>(garage);
    l.EscapeScript = Ref<Escape>(escape);
    l.Cutsceme = Ref<CutsceneManager>(cutscenes);
    for (auto [ref, name] : UiRefs()) *ref = Ref<Object>(&Obj(name, false));
    l.Dust = Ref<Object>(&Obj("Dust", false));
    // The placed lever starts hidden while the hand and drop levers start shown, so a test sees
    // each of them flip. The book objects further down follow the same pattern.
    l.AnimatedLever = Ref<Object>(&Obj("AnimatedLever", false));
    l.HandLever = Ref<Object>(&Obj("HandLever"));
    l.DropLever = Ref<Object>(&Obj("DropLever"));
    l.PanelCol = Ref<Collider>(&Obj("LeverPlace").AddComponent<BoxCollider>());
    // No state is needed beyond the default Idle: the jail is checked through its JAIL bool, not
    // through a state.
    l.Jail = Ref<Animator>(&Anim("Jail", {}));
    l.PlacedBook = Ref<Object>(&Obj("PlacedBook", false));
    l.HandBook = Ref<Object>(&Obj("HandBook"));
    l.DropBook = Ref<Object>(&Obj("DropBook"));
    l.PlacedBookTrigger = Ref<Collider>(&Obj("BookPlace").AddComponent<BoxCollider>());
    l.BookShelfAnim = Ref<Animator>(&Anim("BookShelf", {"BookShelfMove"}));
    l.NOSPARENT = Ref<Object>(&Obj("NOSPARENT", false));
    Object& nospos = Obj("nospos");
    nospos.transform.localPosition = {5.f, 0.f, -3.f};
    l.nospos = Ref<Object>(&nospos);
    // Starts kinematic and above the floor, so it hangs still until Locks releases it and a drop
    // in height proves the release.
    l.LockRig = Ref<Rigidbody>(&Body("Padlock", {3.f, 1.5f, 0.f}, "lock"));
    l.BlockerRig = Ref<Rigidbody>(&Body("Blocker", {3.f, 1.f, 2.f}));
    l.Navv = Ref<NavMeshObstacle>(&Obj("Navv").AddComponent<NavMeshObstacle>());
    l.PlatformAnim = Ref<Animator>(&Anim("Platform", {"Platform"}));
    l.RopeRig = Ref<Rigidbody>(&Body("RopeRig", {-3.f, 2.f, 0.f}));
    Object& torus = Obj("Torus");
    torus.tag = "torus";
    l.TagBro = Ref<Object>(&torus);
    l.PianodoorAnim = Ref<Animator>(&Anim("PianoDoor", {"Piano"}));
    l.PianodoorAnim->object().tag = "pianodoor";
    l.PianoSound = Ref<AudioSource>(&Sound("PianoSound"));
    l.PlayPianoCol = Ref<Object>(&Obj("PlayPianoCol", false));
    l.BoxAnim = Ref<Animator>(&Anim("Box", {"Box"}));
    l.BoxAnim->object().tag = "startbox";
    // The two plates fall by different means: this one is a body that stops being kinematic, while
    // Plate below is an animator that enters its fall state.
    l.Panel = Ref<Rigidbody>(&Body("Plate1", {-3.f, 1.5f, 3.f}));
    l.Screw1Anim = Ref<Animator>(&Anim("Screw1", {"Screw1"}));
    l.Screw2Anim = Ref<Animator>(&Anim("Screw2", {"Screw2"}));
    l.Screw1Anim->object().tag = "screw1";
    l.Screw2Anim->object().tag = "screw2";
    l.Screws1 = Ref<Object>(&Obj("Screws1"));
    l.Screws2 = Ref<Object>(&Obj("Screws2"));
    l.Screwing = Ref<AudioSource>(&Sound("Screwing"));
    l.Plate = Ref<Animator>(&Anim("Plate2", {"fall"}));
    l.Screw1MineAnim = Ref<Animator>(&Anim("Screw11", {"Screw1Mine"}));
    l.Screw2MineAnim = Ref<Animator>(&Anim("Screw22", {"Screw2Mine"}));
    l.Screw1MineAnim->object().tag = "screw11";
    l.Screw2MineAnim->object().tag = "screw22";
    l.Screws1Mine = Ref<Object>(&Obj("Screws1Mine"));
    l.Screws2Mine = Ref<Object>(&Obj("Screws2Mine"));
    Object& chain = Obj("Chain");
    chain.tag = "trig";
    l.RopeTrigger = Ref<Object>(&chain);
    l.Cut = Ref<AudioSource>(&Sound("Cut"));
    l.RH1 = Ref<Animator>(&Anim("RH1", {"R1H"}));
    l.Carel = Ref<Animator>(&Anim("Carel", {"PlatFormer"}));
    l.RH2 = Ref<Animator>(&Anim("RH2", {"R2H"}));
  }

  // Every button, ring and need message: scene objects that start hidden.
  std::vector<std::pair<Ref<Object>*, const char*>> UiRefs() {
    Locks& l = *L;
    return {{&l.CantOpenLeverText, "CantOpenLeverText"},
            {&l.LeverButton, "LeverButton"},
            {&l.RingLever, "RingLever"},
            {&l.NeedBookText, "NeedBookText"},
            {&l.BookButton, "BookButton"},
            {&l.RingBook, "RingBook"},
            {&l.HammerButton1, "HammerButton1"},
            {&l.HammerButton2, "HammerButton2"},
            {&l.HammerButton3, "HammerButton3"},
            {&l.HammerButton4, "HammerButton4"},
            {&l.RingPlank1, "RingPlank1"},
            {&l.RingPlank2, "RingPlank2"},
            {&l.RingPlank3, "RingPlank3"},
            {&l.RingPlank4, "RingPlank4"},
            {&l.NeedPadlockText, "NeedPadlockText"},
            {&l.PadlockButton, "PadlockButton"},
            {&l.RingLock, "RingLock"},
            {&l.NeedRopeText, "NeedRopeText"},
            {&l.RopeButton, "RopeButton"},
            {&l.RingRope, "RingRope"},
            {&l.PainodoorButton, "PainodoorButton"},
            {&l.PianoButton, "PianoButton"},
            {&l.BoxButt0on, "BoxButt0on"},
            {&l.PanelButton, "PanelButton"},
            {&l.NeedShotButton, "NeedShotButton"},
            {&l.Screw1Button, "Screw1Button"},
            {&l.Screw2Button, "Screw2Button"},
            {&l.Ring1, "Ring1"},
            {&l.Ring2, "Ring2"},
            {&l.NeedScrewdriverButton, "NeedScrewdriverButton"},
            {&l.ScrewMine1Button, "ScrewMine1Button"},
            {&l.ScrewMine2Button, "ScrewMine2Button"},
            {&l.RingMine1, "RingMine1"},
            {&l.RingMine2, "RingMine2"},
            {&l.ChainnButton, "ChainnButton"},
            {&l.RingChainn, "RingChainn"}};
  }
  // Names of the UI objects now shown.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    // Reads each object's own active flag, which is enough because these objects are created
    // without a parent.
    for (auto [ref, name] : UiRefs())
      if ((*ref)->activeSelf()) out.push_back(name);
    return out;
  }
  // Runs an operation by name, as its button does.
  void Press(const std::string& op) { Registry::instance().find("Locks")->ops.at(op)(*L); }
  void Look(const std::string& tag) {
    // The tag is only read during a frame step, so a frame has to pass before the prompts match
    // it. The tag stays on the target until the next Look.
    target->tag = tag;
    Frames(1);
  }

  // Plain pointers to components and objects created in the scene, which the fixture does not own.
  // Each test gets a fresh fixture, so no flag carries over from one test to another.
  Locks* L = nullptr;
  Interact* inv = nullptr;
  Planks* planks = nullptr;
  LeverUPGarageRoom* garage = nullptr;
  Escape* escape = nullptr;
  CutsceneManager* cutscenes = nullptr;
  Object* eye = nullptr;
  Object* target = nullptr;
};

using Names = std::vector<std::string>;

// The cases share one Locks, so the exact comparison also proves that the prompt of the previous
// case was hidden. An untagged hit must clear the trig prompt left just before it.
TEST_F(LocksTest, LookedAtTagShowsItsOwnPromptAndRingOnly) {
  struct Case {
    const char* tag;
    Names shown;
  } cases[] = {
      {"LeverPlace", {"LeverButton", "RingLever"}},
      {"BookPlace", {"BookButton", "RingBook"}},
      {"plank", {"HammerButton1", "RingPlank1"}},
      {"plank2", {"HammerButton2", "RingPlank2"}},
      {"plank3", {"HammerButton3", "RingPlank3"}},
      {"plank4", {"HammerButton4", "RingPlank4"}},
      {"lock", {"PadlockButton", "RingLock"}},
      {"torus", {"RopeButton", "RingRope"}},
      {"piano", {"PianoButton"}},
      {"pianodoor", {"PainodoorButton"}},
      {"startbox", {"BoxButt0on"}},
      {"itempanel", {"PanelButton"}},
      {"screw1", {"Screw1Button", "Ring1"}},
      {"screw2", {"Screw2Button", "Ring2"}},
      {"screw11", {"ScrewMine1Button", "RingMine1"}},
      {"screw22", {"ScrewMine2Button", "RingMine2"}},
      {"trig", {"ChainnButton", "RingChainn"}},
      {"Untagged", {}},
      {"Lock", {}},  // tags are case-sensitive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Look(c.tag);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// A miss differs from a hit on an untagged object: the hit clears the prompts, the miss leaves
// them as they were.
TEST_F(LocksTest, PromptStaysWhenTheRayHitsNothingOrOnlyLayerEight) {
  Look("lock");
  ASSERT_EQ(Shown(), (Names{"PadlockButton", "RingLock"}));
  target->layer = 8;  // left out of the look ray
  Frames(2);
  EXPECT_EQ(Shown(), (Names{"PadlockButton", "RingLock"}));
  target->layer = 0;
  // The near face is now 3.5 units away, so the ray ends before it.
  target->transform.localPosition = {0.f, 1.f, 4.f};  // beyond 3 units
  Frames(2);
  EXPECT_EQ(Shown(), (Names{"PadlockButton", "RingLock"}));
  // The prompt that stayed still works.
  inv->HasPadlock = true;
  L->Padlock();
  EXPECT_TRUE(L->RemovedBlocker);
}

TEST_F(LocksTest, PlayerTakenSkipsPromptsAndPlateChecks) {
  Frames(1);
  L->playerTaken = true;
  // Both screws out is what normally starts the first plate's fall. The 1.5 s wait below outlasts
  // its 1 s delay, so a plate that still hangs was really held back by playerTaken.
  L->Screw1Removed = L->Screw2Removed = true;
  Look("lock");
  Seconds(1.5f);
  EXPECT_TRUE(Shown().empty());
  // A zero count shows that the routine was never started, not just that it is still waiting.
  EXPECT_EQ(L->RoutineCount("BothFalled"), 0);
  EXPECT_TRUE(L->Panel->isKinematic);
}

// Covers the refusal path of ten operations. Two messages are shared: the rope and the chain ask
// for the same tool, and the four screws for the same screwdriver.
TEST_F(LocksTest, EachLockWithoutItsItemShowsItsMessageAndStaysShut) {
  struct Case {
    const char* op;
    const char* message;
  } cases[] = {
      {"ActivateLever", "CantOpenLeverText"},  {"PlaceBook", "NeedBookText"},
      {"Padlock", "NeedPadlockText"},          {"Rope", "NeedRopeText"},
      {"ERopeChain", "NeedRopeText"},          {"panel", "NeedShotButton"},
      {"Screw1", "NeedScrewdriverButton"},     {"Screw2", "NeedScrewdriverButton"},
      {"Screw1Mine", "NeedScrewdriverButton"}, {"Screw2Mine", "NeedScrewdriverButton"},
  };
  Frames(1);
  // Holding some other item changes nothing.
  inv->HasOldKey = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Press(c.op);
    EXPECT_EQ(Shown(), Names{c.message});
    EXPECT_TRUE(L->textTimerOnOff);
    // 3.1 s is 186 frames, past the 180 of the message time. The timer is shared, so it must run
    // out here or the next case would start with part of its time already used.
    Seconds(3.1f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(L->textTimerOnOff);
    EXPECT_FLOAT_EQ(L->textTimer, 0.f);
  }
  // Checked once after the loop, so a flag set by any refused operation would show up here.
  EXPECT_FALSE(L->SetLever || L->SetBook || L->RemovedBlocker || L->CarOnGround || L->ChainCutted ||
               L->Screw1Removed || L->Screw2Removed || L->Screw1MineRemoved ||
               L->Screw2MineRemoved);
  EXPECT_TRUE(L->LockRig->isKinematic);
  EXPECT_TRUE(L->RopeRig->isKinematic);
  EXPECT_EQ(L->TagBro->tag, "torus");
  // The reference tests true while its object exists; the plate tests see it turn false once the
  // screws are gone.
  EXPECT_TRUE(L->Screws1);
  EXPECT_TRUE(inv->HasOldKey);
}

TEST_F(LocksTest, PadlockMessageGoesBetweenThreeSecondsAndOneFrameLater) {
  Frames(1);
  L->Padlock();
  ASSERT_TRUE(L->NeedPadlockText->activeSelf());
  const int framesIn3s = 180;  // 3 s at 60 frames a second
  // Frame 179 must still show the message and frame 181 must not. Frame 180 is left unchecked,
  // because a sum of 180 float steps of 1/60 can land just below or above 3.
  Frames(framesIn3s - 1);
  EXPECT_TRUE(L->NeedPadlockText->activeSelf());
  Frames(2);
  EXPECT_FALSE(L->NeedPadlockText->activeSelf());
}

// A second message neither restarts nor extends the running timer. Frames 120 and 63 add up to
// 183, past the limit of 180, although the rope message has had only 63 of them.
TEST_F(LocksTest, SecondMessageIsHiddenWithTheFirst) {
  Frames(1);
  L->Padlock();
  Seconds(2.f);
  L->Rope();
  EXPECT_EQ(Shown(), (Names{"NeedPadlockText", "NeedRopeText"}));
  Seconds(1.05f);  // the first message's 3 s are up; the second showed only 1 s
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LocksTest, NoTextHidesEveryNeedMessageOfTheHouse) {
  Frames(1);
  for (auto* ref : {&L->NeedBookText, &L->CantOpenLeverText, &L->NeedPadlockText, &L->NeedRopeText,
                    &L->NeedShotButton, &L->NeedScrewdriverButton, &planks->NeedHammerText,
                    &garage->NeedBatteryText, &escape->CantEscapeyet})
    (*ref)->SetActive(true);
  L->NoText();
  EXPECT_TRUE(Shown().empty());
  // The last three messages are not in the UiRefs table, so the Shown check above cannot see them.
  EXPECT_FALSE(planks->NeedHammerText->activeSelf());
  EXPECT_FALSE(garage->NeedBatteryText->activeSelf());
  EXPECT_FALSE(escape->CantEscapeyet->activeSelf());
}

TEST_F(LocksTest, LeverPlacedHoldsTheJailOpenAndKeepsOtherItems) {
  Frames(1);
  inv->HasLever = true;
  inv->HasScrew = true;
  L->ActivateLever();
  EXPECT_TRUE(L->AnimatedLever->activeSelf());
  EXPECT_FALSE(L->HandLever->activeSelf());
  EXPECT_FALSE(L->DropLever->activeSelf());
  EXPECT_FALSE(inv->HasLever);
  EXPECT_TRUE(inv->HasScrew);
  EXPECT_FALSE(L->PanelCol->enabled());
  EXPECT_TRUE(L->SetLever);
  // The cutscene starts inside the call itself: its routine is counted and the enemies are already
  // hidden before another frame runs.
  EXPECT_EQ(cutscenes->RoutineCount("Cutscene"), 1);
  EXPECT_FALSE(cutscenes->Enemies->activeSelf());
  // The jail bool is set by the frame step, not by ActivateLever, so it needs one more frame.
  Frames(1);
  EXPECT_TRUE(L->Jail->GetBool("JAIL"));
  // Clearing the bool by hand tells a value written every frame from one written once: only the
  // former comes back.
  L->Jail->SetBool("JAIL", false);
  Frames(1);
  EXPECT_TRUE(L->Jail->GetBool("JAIL"));  // held every frame
}

TEST_F(LocksTest, BookOpensTheShelfAndLetsNosOutOnlyWhenChosen) {
  for (int nos : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "Nos " << nos);
    engine.settings().SetInt("Nos", nos);
    // With Nos at 1 the object starts hidden and must appear; with 0 it starts shown and must be
    // hidden. Starting from the expected value would let a call that does nothing pass.
    L->NOSPARENT->SetActive(nos == 0);  // the opposite of what the book must leave
    // Both passes share one Locks, so the flag left by the first placement is cleared before the
    // second.
    L->SetBook = false;
    Frames(1);
    inv->HasTeddy = true;
    L->PlaceBook();
    EXPECT_FALSE(inv->HasTeddy);
    EXPECT_FALSE(L->HandBook->activeSelf());
    EXPECT_FALSE(L->PlacedBookTrigger->enabled());
    EXPECT_TRUE(L->PlacedBook->activeSelf());
    EXPECT_EQ(L->NOSPARENT->activeSelf(), nos == 1);
    if (nos == 1) {
      // The position is that of the nospos marker from SetUp, so the object must be moved there as
      // well as shown.
      EXPECT_EQ(L->NOSPARENT->transform.position(), Vec3(5.f, 0.f, -3.f));
    }
  }
}

TEST_F(LocksTest, BookshelfSlideGoesOnThoughAskedEveryFrame) {
  Frames(1);
  inv->HasTeddy = true;
  L->PlaceBook();
  Seconds(1.f);
  EXPECT_TRUE(L->BookShelfAnim->IsInState("BookShelfMove"));
  // After 60 frames the state time is near 1 s. If the repeated request restarted the state, the
  // time would stay near zero.
  EXPECT_NEAR(L->BookShelfAnim->stateTime(), 1.f, 0.05f);
}

TEST_F(LocksTest, PadlockOpenedDropsBlockerAndPadlockAndOpensTheBay) {
  Look("lock");
  inv->HasPadlock = true;
  // Taken before the padlock is released, as the fall is measured against it. Both bodies are only
  // required to drop clearly, not to reach an exact height.
  const float y0 = L->LockRig->transform().position().y;
  L->Padlock();
  EXPECT_TRUE(L->RemovedBlocker);
  EXPECT_FALSE(L->Navv->enabled());
  EXPECT_EQ(L->LockRig->object().tag, "Untagged");
  EXPECT_TRUE(inv->HasPadlock);  // the key stays in the hand
  Seconds(0.5f);
  EXPECT_LT(L->LockRig->transform().position().y, y0 - 0.3f);
  EXPECT_LT(L->BlockerRig->transform().position().y, 0.9f);
}

TEST_F(LocksTest, RopeLowersTheCarAndLeavesThePromptTable) {
  // The rope's object is what the ray sees.
  L->TagBro = Ref<Object>(target);
  Look("torus");
  ASSERT_EQ(Shown(), (Names{"RopeButton", "RingRope"}));
  inv->HasChainCutter = true;
  L->Rope();
  EXPECT_TRUE(L->CarOnGround);
  // Rope and chain share the cutter and the rope body but keep separate flags. The next test
  // checks the opposite pair.
  EXPECT_FALSE(L->ChainCutted);
  EXPECT_FALSE(L->RopeRig->isKinematic);
  EXPECT_TRUE(L->Dust->activeSelf());
  EXPECT_TRUE(L->Cut->isPlaying());
  EXPECT_TRUE(L->PlatformAnim->IsInState("Platform"));
  EXPECT_TRUE(L->Carel->IsInState("PlatFormer"));
  Frames(1);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LocksTest, ChainCutFreesTheRopeEndButNotTheCar) {
  Frames(1);
  inv->HasChainCutter = true;
  L->ERopeChain();
  EXPECT_TRUE(L->ChainCutted);
  EXPECT_FALSE(L->CarOnGround);
  EXPECT_EQ(L->RopeTrigger->tag, "Untagged");
  EXPECT_FALSE(L->RopeRig->isKinematic);
  EXPECT_TRUE(L->RH1->IsInState("R1H"));
  EXPECT_TRUE(L->RH2->IsInState("R2H"));
  // Still in Idle, the platform has not been lowered, and the torus tag below is kept, so the rope
  // itself can still be used.
  EXPECT_TRUE(L->PlatformAnim->IsInState("Idle"));
  EXPECT_EQ(L->TagBro->tag, "torus");
}

TEST_F(LocksTest, PianoDoorBoxAndPianoNeedNothing) {
  Frames(1);
  L->PianoDoor();
  EXPECT_TRUE(L->PianodoorAnim->IsInState("Piano"));
  EXPECT_EQ(L->PianodoorAnim->object().tag, "Untagged");
  EXPECT_TRUE(L->PlayPianoCol->activeSelf());
  L->Box();
  EXPECT_TRUE(L->BoxAnim->IsInState("Box"));
  EXPECT_EQ(L->BoxAnim->object().tag, "Untagged");
  for (int i = 0; i < 3; ++i) {
    // Without the stop, the sound from the previous press would still be playing and the check
    // would pass even if the new press did nothing.
    L->PianoSound->Stop();
    L->Pianooo();
    EXPECT_TRUE(L->PianoSound->isPlaying());
  }
  // No item was given, so an empty list shows that none of the calls above asked for one.
  EXPECT_TRUE(Shown().empty());
}

TEST_F(LocksTest, FirstPlateFallsOneSecondAfterTheSecondScrew) {
  Frames(1);
  inv->HasScrew = true;
  L->Screw1();
  EXPECT_TRUE(L->Screw1Removed);
  EXPECT_EQ(L->Screw1Anim->object().tag, "Untagged");
  EXPECT_TRUE(L->Screw1Anim->IsInState("Screw1"));
  EXPECT_TRUE(L->Screwing->isPlaying());
  Seconds(0.75f);
  EXPECT_TRUE(L->Screws1);
  Seconds(0.1f);
  EXPECT_FALSE(L->Screws1);  // gone 0.8 s after the turn
  Seconds(1.f);
  // About 1.85 s after the first screw the plate still hangs, well past the 1 s delay, so one
  // screw alone does not start the fall.
  EXPECT_TRUE(L->Panel->isKinematic);  // one screw holds it
  L->Screw2();
  // 57 frames after the second screw the plate is still held; 6 more bring it to 63, past the 60
  // frames of the delay.
  Seconds(0.95f);
  EXPECT_TRUE(L->Panel->isKinematic);
  Seconds(0.1f);
  EXPECT_FALSE(L->Panel->isKinematic);
  EXPECT_FALSE(L->Screws2);
  EXPECT_TRUE(inv->HasScrew);
}

TEST_F(LocksTest, SecondPlateWaitsForTheChainThenFallsHalfASecondLater) {
  Frames(1);
  inv->HasScrew = true;
  L->Screw1Mine();
  L->Screw2Mine();
  EXPECT_TRUE(L->Screw1MineAnim->IsInState("Screw1Mine"));
  EXPECT_TRUE(L->Screw2MineAnim->IsInState("Screw2Mine"));
  // Long enough for the screws to be removed and for any fall delay to pass, so the idle plate
  // shows that both screws are not enough while the chain is uncut.
  Seconds(2.f);
  EXPECT_FALSE(L->Screws1Mine);
  EXPECT_FALSE(L->Screws2Mine);
  EXPECT_TRUE(L->Plate->IsInState("Idle"));
  // The screwdriver is swapped for the cutter, which shows that the fall depends on the screws
  // already removed, not on what is held now.
  inv->HasScrew = false;
  inv->HasChainCutter = true;
  L->ERopeChain();
  // 27 frames fall short of the half second and 33 pass it, so the two checks bracket the 30-frame
  // delay.
  Seconds(0.45f);
  EXPECT_TRUE(L->Plate->IsInState("Idle"));
  Seconds(0.1f);
  EXPECT_TRUE(L->Plate->IsInState("fall"));
  // Started again every frame, the fall must still run its course.
  Seconds(1.f);
  // The fall began about 1.05 s earlier and its state lasts 2 s, so a time above 0.9 means it was
  // not restarted on the way.
  EXPECT_GT(L->Plate->stateTime(), 0.9f);
}

}  // namespace
}  // namespace lh::test
