// The look pass and its prompt table, and picking up, swapping and dropping the hand items.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/player/CharacterControl.hpp"
#include "tests/game/interaction/ItemRig.hpp"

namespace lh::test {
namespace {

// Moves a tagged target in front of the rig's player to exercise the look pass, then presses
// pick-up and drop operations and reads the flags, hand objects, buttons and copies they leave.
// Prompts persist between frames: a hit rewrites them and a miss leaves them, so the look tests
// run a frame after moving something. The hand tests go through kItemDefs, where one index stands
// for an item's operations and objects. Picking with something in hand is a swap, which spawns a
// copy of the old item; a drop also spawns one, but raises Drop and moves the noise marker.
class LookTest : public ItemRig {
 protected:
  // Which prompt objects are up, row by row.
  std::vector<std::vector<bool>> Shown() {
    // The result keeps the order of PromptRows(), so its first index can be compared with the row
    // numbers in the test table.
    std::vector<std::vector<bool>> out;
    for (auto& row : PromptRows()) {
      out.emplace_back();
      for (ObjField f : row) out.back().push_back(Field(f).activeSelf());
    }
    return out;
  }
  // Shows every prompt, so a test sees what the pass hides.
  void ShowAll() {
    for (auto& row : PromptRows())
      for (ObjField f : row) Field(f).SetActive(true);
    // The flag is not one of the prompt objects, so it is raised separately; otherwise the pass
    // clearing it could not be seen.
    trap->seeTrap = true;
  }
};

TEST_F(LookTest, EachTagShowsExactlyItsOwnRowAndHidesTheRest) {
  struct Case {
    std::string tag;
    int row;  // -1: no row matches
  } cases[] = {{"Battery", 0},     {"chaincutter", 1}, {"oldkey", 2},     {"secretkey", 3},
               {"screwdriver", 4}, {"padlock", 5},     {"teddy", 6},      {"hammer", 7},
               {"shotgun", 8},     {"lever", 9},       {"microdoor", 10}, {"beartrap", 11},
               {"toilet", 12},     {"tb", 13},         {"battery", -1},   {"Untagged", -1},
               {"Door1", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ShowAll();
    target->tag = c.tag;
    PlaceAhead(*target, 2.9f);
    Frames(1);
    auto shown = Shown();
    // A whole row must come up together. With row -1 no index matches, so all prompts must be
    // down; lower-case "battery" expects this, which shows that tags are compared with case.
    for (size_t r = 0; r < shown.size(); ++r)
      for (bool up : shown[r]) EXPECT_EQ(up, int(r) == c.row) << "row " << r;
    EXPECT_EQ(trap->seeTrap, c.row == 11);
  }
}

TEST_F(LookTest, OnlyHitsWithinThreeUnitsCountAndAMissKeepsThePrompts) {
  target->tag = "Battery";
  // 3.1 lies just past the reach of 3 and 2.9 just inside it, so the two placements bracket the
  // limit.
  PlaceAhead(*target, 3.1f);
  Frames(1);
  EXPECT_FALSE(pickup->BatteryButton->activeSelf());

  PlaceAhead(*target, 2.9f);
  Frames(1);
  EXPECT_TRUE(pickup->BatteryButton->activeSelf());
  EXPECT_TRUE(pickup->BatteryText->activeSelf());
  EXPECT_TRUE(pickup->RingBattery->activeSelf());

  // Turning into open space, or to something just out of reach, changes nothing.
  PlaceAhead(*target, 3.1f);
  Frames(3);
  EXPECT_TRUE(pickup->BatteryButton->activeSelf());
  MoveAway(*target);
  Frames(3);
  EXPECT_TRUE(pickup->RingBattery->activeSelf());
}

TEST_F(LookTest, TrapFlagFollowsHitsOnlyAndLayerEightIsSeenThrough) {
  PlaceAhead(trap->object(), 2.f);
  Frames(1);
  EXPECT_TRUE(trap->seeTrap);
  EXPECT_TRUE(pickup->Fill->activeSelf() && pickup->Hold->activeSelf());
  MoveAway(trap->object());
  Frames(1);  // a miss: all stays
  EXPECT_TRUE(trap->seeTrap);
  EXPECT_TRUE(pickup->Hold->activeSelf());

  // A wall on layer 8 in front of the battery does not hide it; on layer 0 it does.
  target->tag = "Battery";
  PlaceAhead(*target, 2.5f);
  Object& wall = Box("Glass", "Untagged", 1.f);
  wall.layer = 8;
  Frames(2);
  // The battery behind the layer 8 wall is a new hit, so the trap's flag and prompts, kept through
  // the miss, are cleared now.
  EXPECT_FALSE(trap->seeTrap);
  EXPECT_FALSE(pickup->Fill->activeSelf());
  EXPECT_TRUE(pickup->BatteryButton->activeSelf());
  wall.layer = 0;
  // The wall's layer changes after frames have already run with it, so its collider is refreshed
  // before the next cast.
  wall.GetComponent<BoxCollider>()->Refresh();
  Frames(2);
  EXPECT_FALSE(pickup->BatteryButton->activeSelf());
}

TEST_F(LookTest, PlayerTakenFreezesEveryPrompt) {
  pickup->playerTaken = true;
  target->tag = "hammer";
  PlaceAhead(*target, 1.f);
  Frames(2);
  EXPECT_FALSE(pickup->HammerButton->activeSelf());
  // Clearing the flag is enough: the target has not moved, and the next frame's pass shows its
  // prompt.
  pickup->playerTaken = false;
  Frames(1);
  EXPECT_TRUE(pickup->HammerButton->activeSelf());
}

TEST_F(LookTest, MicroDoorOpensOnceAndThenOffersNothing) {
  Object& micro = pickup->Microdoor->object();
  PlaceAhead(micro, 1.f);
  Frames(1);
  ASSERT_TRUE(pickup->Microdoorbutton->activeSelf());
  pickup->Microdooor();
  EXPECT_TRUE(microClip->IsPlaying("MicroDoorOpen"));
  // Losing its tag is what makes the door a one-time offer: the ray still hits it, matches no row,
  // and so hides its own button too.
  EXPECT_EQ(micro.tag, "Untagged");
  Frames(1);
  for (auto& row : Shown())
    for (bool up : row) EXPECT_FALSE(up);
}

TEST_F(LookTest, ToiletSoundsEveryPressAndTheCollectibleIsTakenOnce) {
  pickup->Toilet();
  EXPECT_TRUE(pickup->ToiletSound->isPlaying());
  pickup->Toilet();
  EXPECT_TRUE(pickup->ToiletSound->isPlaying());

  Object& tb = *pickup->TBItem;
  PlaceAhead(tb, 1.f);
  Frames(1);
  ASSERT_TRUE(pickup->TBButton->activeSelf());
  pickup->TB();
  // The reference tests empty once the collectible is taken, so the tb variable above must not be
  // used from here on.
  EXPECT_FALSE(pickup->TBItem);
  EXPECT_TRUE(pickup->TBPanel->activeSelf());
  EXPECT_EQ(engine.settings().GetInt("TB"), 1);
  // The next hit on anything takes the button away.
  target->tag = "Untagged";
  // An untagged target is still a hit, and a hit is needed: looking into open space would leave
  // the button up.
  PlaceAhead(*target, 2.f);
  Frames(1);
  EXPECT_FALSE(pickup->TBButton->activeSelf());
}

// --- hands ---

class HandsTest : public ItemRig {
 protected:
  void Pick(int item) { Press(*pickup, kItemDefs[item].pick); }
  void DropItem(int item) { Press(*pickup, kItemDefs[item].drop); }
  bool Up(int item, ObjField f) { return Field(item, f).activeSelf(); }
  bool DropUp(int item) { return Up(item, kItemDefs[item].dropButton); }
  bool HandUp(int item) { return Up(item, kItemDefs[item].hand); }
  // Each bool adds 0 or 1, so a count of 1 together with DropUp for the picked item means that no
  // other drop button is up.
  int DropButtonsUp() {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += DropUp(i);
    return n;
  }
  // Summing over the ten items catches a copy of the wrong item, which a check on one item's
  // copies would miss.
  int AllCopies() {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += int(Copies(i).size());
    return n;
  }
};

TEST_F(HandsTest, PickingWithEmptyHandsTakesTheItemAndSpawnsNothing) {
  // All ten prompts start shown, so the test can tell hiding the picked item's own prompt from
  // hiding them all.
  for (int i = 0; i < 10; ++i) Field(i, kItemDefs[i].button).SetActive(true);
  Pick(kBatteryIdx);
  EXPECT_TRUE(pickup->HasBattery);
  EXPECT_EQ(HeldCount(), 1);
  EXPECT_TRUE(HandUp(kBatteryIdx));
  EXPECT_TRUE(DropUp(kBatteryIdx));
  EXPECT_EQ(DropButtonsUp(), 1);
  EXPECT_FALSE(pickup->BatteryButton->activeSelf());
  EXPECT_TRUE(pickup->ChainCutterButton->activeSelf());  // only its own prompt goes
  // Hidden before the name look-up, so the look-up finds another active "BatteryObj" only.
  EXPECT_FALSE(pickup->Battery->activeSelf());
  EXPECT_FALSE(pickup->BatteryRig->isKinematic);
  EXPECT_TRUE(pickup->BatterySound->isPlaying());
  EXPECT_FALSE(pickup->Drop);
  EXPECT_EQ(AllCopies(), 0);
  EXPECT_FALSE(pickup->ShootButton->activeSelf());
}

TEST_F(HandsTest, SwappingPutsTheHeldItemDownAtTheDropPoint) {
  Pick(kBatteryIdx);
  const Vec3 markerBefore = marker->transform.position();
  Pick(kChainIdx);

  auto copies = Copies(kBatteryIdx);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NEAR(glm::distance(copies[0]->transform.position(), dropPoint->transform.position()), 0.f,
              1e-5f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared:
  // 1 means equal, whichever sign it has.
  EXPECT_NEAR(std::abs(glm::dot(copies[0]->transform.rotation(), dropPoint->transform.rotation())),
              1.f, 1e-5f);
  EXPECT_EQ(copies[0]->tag, "Battery");  // the look ray offers it again
  EXPECT_TRUE(copies[0]->activeInHierarchy());
  EXPECT_FALSE(pickup->HasBattery);
  EXPECT_FALSE(HandUp(kBatteryIdx));
  EXPECT_FALSE(DropUp(kBatteryIdx));
  EXPECT_TRUE(pickup->HasChainCutter);
  EXPECT_TRUE(HandUp(kChainIdx));
  EXPECT_TRUE(DropUp(kChainIdx));
  EXPECT_EQ(DropButtonsUp(), 1);
  EXPECT_EQ(HeldCount(), 1);
  // A swap is not a drop: no noise, no Drop flag.
  EXPECT_EQ(marker->transform.position(), markerBefore);
  EXPECT_FALSE(pickup->Drop);
}

TEST_F(HandsTest, PickingACopyOffTheFloorRemovesIt) {
  Pick(kHammerIdx);
  DropItem(kHammerIdx);
  ASSERT_EQ(Copies(kHammerIdx).size(), 1u);
  Pick(kHammerIdx);
  // The copy count is read a frame after the pick-up, not straight after it.
  Frames(1);
  EXPECT_TRUE(Copies(kHammerIdx).empty());
  EXPECT_TRUE(pickup->HasHammer);
}

TEST_F(HandsTest, TwoCopyLookUpsPerPickUpAndTheBookLooksForAnOlderName) {
  Scene& s = scene();
  // Three clones and one plain BatteryObj stand here. Picking the battery removes two clones, one
  // per look-up, and the plain one, which leaves 1 and 0.
  for (int n = 0; n < 3; ++n) s.Create("BatteryObj(Clone)");
  s.Create("BatteryObj");
  for (int n = 0; n < 2; ++n) s.Create("BookObj(Clone)");
  s.Create("Book(Clone)");
  Pick(kBatteryIdx);
  EXPECT_EQ(ActiveNamed("BatteryObj(Clone)"), 1);
  EXPECT_EQ(ActiveNamed("BatteryObj"), 0);
  // The teddy's look-ups use two names, so one of the two BookObj(Clone) goes and the single
  // Book(Clone) goes. The swap adds a battery copy to the one left over, which makes 2.
  Pick(kTeddyIdx);  // the battery copy this swap spawns is not removed by the book
  EXPECT_EQ(ActiveNamed("BookObj(Clone)"), 1);
  EXPECT_EQ(ActiveNamed("Book(Clone)"), 0);
  EXPECT_EQ(ActiveNamed("BatteryObj(Clone)"), 2);
}

TEST_F(HandsTest, ShotgunShowsItsTwoButtonsAndOnlyTheFireButtonGoesAgain) {
  Pick(kShotgunIdx);
  EXPECT_TRUE(pickup->ShootButtonX->activeSelf());
  EXPECT_TRUE(pickup->ShootButton->activeSelf());
  EXPECT_TRUE(pickup->HasShootgun);

  Pick(kLeverIdx);
  EXPECT_EQ(Copies(kShotgunIdx).size(), 1u);
  EXPECT_FALSE(pickup->DropShotgun->activeSelf());
  EXPECT_FALSE(pickup->ShootButton->activeSelf());
  // ShootButtonX stays up once the shotgun has been picked, through both a swap and a drop;
  // ShootButton follows the gun in hand.
  EXPECT_TRUE(pickup->ShootButtonX->activeSelf());

  Pick(kShotgunIdx);
  DropItem(kShotgunIdx);
  EXPECT_FALSE(pickup->ShootButton->activeSelf());
  EXPECT_TRUE(pickup->ShootButtonX->activeSelf());
}

TEST_F(HandsTest, DropSpawnsACopyMovesTheNoiseMarkerAndClearsEveryDropButton) {
  Pick(kOldKeyIdx);
  pickup->BatteryDropButton->SetActive(true);  // a stray button is cleared too
  DropItem(kOldKeyIdx);
  EXPECT_FALSE(pickup->HasOldKey);
  EXPECT_FALSE(HandUp(kOldKeyIdx));
  EXPECT_EQ(DropButtonsUp(), 0);
  EXPECT_TRUE(pickup->Drop);
  ASSERT_EQ(Copies(kOldKeyIdx).size(), 1u);
  EXPECT_EQ(Copies(kOldKeyIdx)[0]->transform.position(), dropPoint->transform.position());
  // The marker is compared with newOldKey as it stands after the drop, so this holds only if both
  // end in the same place.
  EXPECT_EQ(marker->transform.position(), pickup->newOldKey->transform.position());

  // A drop never tests its own flag.
  DropItem(kOldKeyIdx);
  // HasOldKey is already false here, yet a second copy appears; a caller that must not duplicate
  // an item has to check the flag itself.
  EXPECT_EQ(Copies(kOldKeyIdx).size(), 2u);
}

TEST_F(HandsTest, HandLeftUpWithoutItsFlagHidesThatItemsWorldObjects) {
  // A consumer cleared the hammer's flag but left its hand object up.
  pickup->HandHammer->SetActive(true);
  Pick(kLeverIdx);
  // The lever pick finds the hammer's hand object up with HasHammer false, and hides the hammer's
  // two world objects. The lever's own newLeverOG, checked below, stays.
  EXPECT_FALSE(pickup->Hammer->activeSelf());
  EXPECT_FALSE(pickup->newHammerOG->activeSelf());
  EXPECT_TRUE(pickup->newLeverOG->activeSelf());
  // The battery is checked only by its own pick-up.
  pickup->BatteryHand->SetActive(true);
  Pick(kChainIdx);
  // The battery is in the same state as the hammer was, hand up and flag down, but picking the
  // chain cutter leaves its world objects alone.
  EXPECT_TRUE(pickup->Battery->activeSelf());
  EXPECT_TRUE(pickup->newBatteryOG->activeSelf());
}

TEST_F(HandsTest, AMissingTemplateEndsTheSwapAfterTheOldFlagIsCleared) {
  Pick(kHammerIdx);
  scene().Destroy(*pickup->newHammer);
  // Guard returns false because the swap fails on the destroyed template. The flags have changed
  // hands by then, the lever's set and the hammer's cleared, so the failure leaves exactly one
  // item held.
  EXPECT_FALSE(Scene::Guard("test", [&] { Pick(kLeverIdx); }));
  EXPECT_TRUE(pickup->HasLever);
  EXPECT_FALSE(pickup->HasHammer);
  EXPECT_EQ(HeldCount(), 1);
}

TEST_F(HandsTest, RandomPressesNeverLeaveMoreThanOneItemInHand) {
  // The fixed seed gives the same presses on each run, so a failing step number can be reproduced.
  std::mt19937 rng(7);
  for (int step = 0; step < 400; ++step) {
    const int item = int(rng() % 10);
    // About one press in three is a drop, aimed at a random item whether or not it is held, so
    // drops with empty or other hands are covered as well.
    if (rng() % 3 == 0)
      DropItem(item);
    else
      Pick(item);
    ASSERT_LE(HeldCount(), 1) << "step " << step;
    // Checked after each press, not just at the end: a hand object must be up exactly when its
    // item's flag is set, or a later pick would treat it as a leftover.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(HandUp(i), Held(i)) << "step " << step << " item " << i;
    if (step % 50 == 0) Frames(1);
  }
}

TEST_F(HandsTest, DropAllWithTheSecretKeyDropsExactlyOneCopy) {
  Object& ctl = scene().Create("Controller");
  auto& control = ctl.AddComponent<CharacterControl>();
  control.Pickup = Ref<Interact>(pickup);
  // Pointers to the ten members let one loop give each its own prop.
  for (Ref<AddforceItems>* a :
       {&control.Addforce1, &control.Addforce2, &control.Addforce3, &control.Addforce4,
        &control.Addforce5, &control.Addforce6, &control.Addforce7, &control.Addforce8,
        &control.Addforce9, &control.Addforce10}) {
    Object& prop = scene().Create("Prop");
    auto& push = prop.AddComponent<AddforceItems>();
    // The component is switched off, so it is there for the controller to refer to without running
    // its own frame logic.
    push.setEnabled(false);
    *a = Ref<AddforceItems>(&push);
  }
  ctl.SetActive(false);  // its frame logic is not part of this test

  Pick(kSecretIdx);
  // DropAll is called directly, so it runs although its object is inactive.
  control.DropAll();
  EXPECT_EQ(Copies(kSecretIdx).size(), 1u);
  // One secret key copy and one copy in total together show that DropAll spawned nothing for the
  // nine items not held.
  EXPECT_EQ(AllCopies(), 1);
  EXPECT_EQ(HeldCount(), 0);
  EXPECT_EQ(DropButtonsUp(), 0);
}

}  // namespace
}  // namespace lh::test
