// Hiding places, crouch-only zones and map limits on the real player rig, and what the
// controller's resume does with them.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/player/MapLimits.hpp"
#include "game/player/handObjectMoves.hpp"
#include "tests/game/player/PlayerRig.hpp"

namespace lh::test {
namespace {

// Runs hiding places, crouch zones and map limits on the player rig, either by calling their
// trigger handlers directly or by walking the player through real trigger boxes. SetUp wires every
// zone to one shared set of controls, so what one zone switches off is what the others and the
// controller's resume see. Tests then read the active state of those objects and the flags on the
// zones and chasers. The shared state is not reset inside a test, so the order of steps matters.
class ZonesTest : public PlayerRig {
 protected:
  // The base SetUp comes first: the scene, the rig and the lists of hiding places and crouch zones
  // used below are its work.
  void SetUp() override {
    PlayerRig::SetUp();
    Scene& s = scene();
    // The chasers only carry the flag here: their own frame logic stays off.
    Object& enemies = s.Create("Enemies");
    vorla = &enemies.AddComponent<Vorla>();
    tobrek = &enemies.AddComponent<Tobrek>();
    nos = &enemies.AddComponent<NOS>();
    // The casts give the braced list a single element type; three different pointer types would
    // not deduce.
    for (Component* c : {static_cast<Component*>(vorla), static_cast<Component*>(tobrek),
                         static_cast<Component*>(nos)})
      c->setEnabled(false);
    // Not switched off here, unlike the buttons below, so the first Hide has something to turn
    // off. UnHide does not bring it back, so it stays off in later rounds.
    shootButtons = &s.Create("ShootButtons");
    handhold = rig.handHolder->GetComponent<handObjectMoves>();
    // Buttons and hidden view are separate for each place, while chasers, stick, hands and camera
    // are shared. A check on h.hideButton therefore tells which place answered.
    for (int i = 0; i < 3; ++i) {
      HidePlayer& h = *hides[i];
      const std::string n = std::to_string(i + 1);
      Object& hideBtn = s.Create("HideButton" + n);
      hideBtn.SetActive(false);
      Object& leaveBtn = s.Create("LeaveButton" + n);
      leaveBtn.SetActive(false);
      Object& view = s.Create("HiddenView" + n);
      view.SetActive(false);
      h.hideButton = Ref<Object>(&hideBtn);
      h.stopHideButton = Ref<Object>(&leaveBtn);
      h.normalPlayer = Ref<Object>(camera);
      h.hidingPlayer = Ref<Object>(&view);
      h.VorlaScript = Ref<Vorla>(vorla);
      h.TobrekScript = Ref<Tobrek>(tobrek);
      h.NosAI = Ref<NOS>(nos);
      h.Joystick = Ref<Object>(rig.joystick);
      h.DropButton = Ref<Object>(&Need(scene().Find("DropButtons")));
      h.HandItems = Ref<Object>(rig.hands);
      h.JoystickScript = Ref<JoyStick>(stick);
      h.CSC = Ref<Object>(crouchStand);
      h.PlayerAcript = Ref<CharacterControl>(control);
      h.Handler = Ref<Image>(knob);
      h.ShootButtons = Ref<Object>(shootButtons);
      h.Handhold = Ref<handObjectMoves>(handhold);
    }
    // All crouch zones switch the same object, so entering any one of them hides the crouch
    // buttons for the whole rig.
    for (CrouchBlock* b : blockers) b->CrouchBlockk = Ref<Object>(crouchStand);
    Frames(1);
  }
  Collider& PlayerCollider() { return *mover; }
  bool ChasersKnow() const { return vorla->HidingCheck && tobrek->HidingCheck && nos->HidingCheck; }
  // Not the negation of ChasersKnow: if only two of the three flags are set, both functions return
  // false, so a chaser left out fails either check.
  bool ChasersForget() const {
    return !vorla->HidingCheck && !tobrek->HidingCheck && !nos->HidingCheck;
  }
  void PauseAndResume() {
    control->Stop();
    control->Visible();
  }

  Vorla* vorla = nullptr;
  Tobrek* tobrek = nullptr;
  NOS* nos = nullptr;
  Object* shootButtons = nullptr;
  handObjectMoves* handhold = nullptr;
};

TEST_F(ZonesTest, EachHidingPlaceHidesAndLetsThePlayerOutAgain) {
  // The rounds share one scene, so each place starts from what the previous UnHide left behind.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    HidePlayer& h = *hides[i];
    // Walking in and out without pressing only shows and hides the button.
    h.OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(h.hideButton->activeSelf());
    h.OnTriggerExit(PlayerCollider());
    EXPECT_FALSE(h.hideButton->activeSelf());
    EXPECT_FALSE(h.hiding);
    EXPECT_TRUE(ChasersForget());

    h.OnTriggerEnter(PlayerCollider());
    // Puts the stick in use, with its knob off centre, so the checks for an idle stick and a knob
    // at zero can pass only if Hide resets both itself.
    stick->Idle = false;
    knob->rectTransform().anchoredPosition = {20.f, 10.f};
    h.Hide();
    EXPECT_TRUE(ChasersKnow());
    EXPECT_TRUE(h.hiding);
    EXPECT_FALSE(h.interactable);
    EXPECT_FALSE(control->canMove);
    EXPECT_TRUE(stick->Idle);
    EXPECT_EQ(knob->rectTransform().anchoredPosition, Vec2(0.f));
    EXPECT_FALSE(crouchStand->activeSelf());
    EXPECT_FALSE(rig.joystick->activeSelf());
    EXPECT_FALSE(rig.hands->activeSelf());
    EXPECT_FALSE(h.DropButton->activeSelf());
    EXPECT_FALSE(h.hideButton->activeSelf());
    EXPECT_FALSE(shootButtons->activeSelf());
    EXPECT_FALSE(handhold->enabled());
    // The two views swap: the hidden one comes on as the normal camera goes off, and UnHide must
    // swap them back.
    EXPECT_TRUE(h.hidingPlayer->activeSelf());
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(h.stopHideButton->activeSelf());

    // Leaving the trigger does not end hiding.
    h.OnTriggerExit(PlayerCollider());
    EXPECT_TRUE(h.hiding);

    // Called after the player's collider has left the trigger, so getting out must not depend on
    // still being inside it.
    h.UnHide();
    EXPECT_TRUE(ChasersForget());
    EXPECT_FALSE(h.hiding);
    EXPECT_TRUE(control->canMove);
    EXPECT_TRUE(crouchStand->activeSelf());
    EXPECT_TRUE(rig.joystick->activeSelf());
    EXPECT_TRUE(rig.hands->activeSelf());
    EXPECT_TRUE(h.DropButton->activeSelf());
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_FALSE(h.hidingPlayer->activeSelf());
    EXPECT_FALSE(h.stopHideButton->activeSelf());
    EXPECT_TRUE(handhold->enabled());
    EXPECT_FALSE(shootButtons->activeSelf());  // the shotgun brings its own back
  }
}

TEST_F(ZonesTest, OnlyThePlayerTagOpensAZone) {
  Object& ball = scene().Create("Ball");
  Collider& other = ball.AddComponent<BoxCollider>(Vec3(0.2f));
  hides[0]->OnTriggerEnter(other);
  blockers[0]->OnTriggerEnter(other);
  EXPECT_FALSE(hides[0]->hideButton->activeSelf());
  EXPECT_FALSE(blockers[0]->Inhole);
  EXPECT_TRUE(crouchStand->activeSelf());
  // During the blackout the player is untagged: walking out keeps the buttons hidden.
  blockers[0]->OnTriggerEnter(PlayerCollider());
  // The tag goes only after the entry. Without it at that point the zone would have ignored the
  // player and there would be nothing to keep hidden.
  player->tag = "Untagged";
  blockers[0]->OnTriggerExit(PlayerCollider());
  EXPECT_TRUE(blockers[0]->Inhole);
  EXPECT_FALSE(crouchStand->activeSelf());
}

TEST_F(ZonesTest, WalkingThroughACrouchZoneAndAMapLimit) {
  Scene& s = scene();
  Object& zone = s.Create("LowPassage");
  // The passage spans z 3 to 5 and the edge below spans 7.5 to 8.5. The stops at 4, 6, 8 and 10
  // are thus inside, past, inside and past.
  zone.transform.localPosition = {0.f, 1.f, 4.f};
  zone.AddComponent<BoxCollider>(Vec3(4.f, 2.f, 2.f)).isTrigger = true;
  CrouchBlock& block = zone.AddComponent<CrouchBlock>();
  block.CrouchBlockk = Ref<Object>(crouchStand);
  Object& edge = s.Create("Edge");
  edge.transform.localPosition = {0.f, 1.f, 8.f};
  edge.AddComponent<BoxCollider>(Vec3(4.f, 2.f, 1.f)).isTrigger = true;
  Object& text = s.Create("MapLimitText");
  text.SetActive(false);
  edge.AddComponent<MapLimits>().Text = Ref<Object>(&text);
  Settle();

  // With the bridge off, the axes written by hand below stay as they are set.
  bridge->setEnabled(false);
  // An idle stick would zero the walking speed, and the player would never reach the zones.
  stick->Idle = false;
  control->RunAxis = {0.f, 1.f};
  // The limit of 600 frames ends the walk if something blocks the player, so the checks fail
  // instead of the test hanging.
  auto walkTo = [&](float z) {
    for (int i = 0; i < 600 && PlayerPos().z < z; ++i) Frames(1);
  };
  walkTo(4.f);
  EXPECT_TRUE(block.Inhole);
  EXPECT_FALSE(crouchStand->activeSelf());
  walkTo(6.f);
  EXPECT_FALSE(block.Inhole);
  EXPECT_TRUE(crouchStand->activeSelf());
  walkTo(8.f);
  EXPECT_TRUE(text.activeSelf());
  walkTo(10.f);
  EXPECT_FALSE(text.activeSelf());
}

// Resume re-applies, in this order: hiding places, the bear trap, crouch zones.
TEST_F(ZonesTest, ResumeRestoresWhatHeldThePlayerInOrder) {
  // The first three flags are what holds the player, the last three what must stand after the
  // resume. In the third row hiding turns the crouch buttons off, then the trap turns them on
  // again and stops movement. In the fourth the crouch zone, coming last, takes them away once
  // more.
  struct Case {
    bool hidden, stuck, inHole;
    bool joystick, crouchButtons, canMove;
  } cases[] = {
      {false, false, false, true, true, true},
      {true, false, false, false, false, true},  // hiding: the leave button is the way out
      {true, true, false, false, true, false},   // the trap's rule comes after hiding's
      {false, true, true, false, false, false},  // and the crouch zone's after the trap's
      {false, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hidden << c.stuck << c.inHole);
    // Sets the flag without calling Hide, so the controls change through the resume and not
    // through hiding itself. The last row follows one that left canMove false, so its true has to
    // be restored within that row.
    hides[1]->hiding = c.hidden;
    trap->PlayerStucked = c.stuck;
    if (c.inHole)
      blockers[3]->OnTriggerEnter(PlayerCollider());
    else
      blockers[3]->OnTriggerExit(PlayerCollider());
    PauseAndResume();
    EXPECT_EQ(rig.joystick->activeSelf(), c.joystick);
    EXPECT_EQ(crouchStand->activeSelf(), c.crouchButtons);
    EXPECT_EQ(control->canMove, c.canMove);
  }
}

TEST_F(ZonesTest, AHiddenPlayerStaysHiddenThroughAPause) {
  hides[2]->OnTriggerEnter(PlayerCollider());
  // Uses the real Hide, unlike the table above, so the resume meets controls that are already off
  // and chasers that already know.
  hides[2]->Hide();
  PauseAndResume();
  EXPECT_FALSE(rig.joystick->activeSelf());
  EXPECT_FALSE(crouchStand->activeSelf());
  EXPECT_TRUE(hides[2]->hiding);
  EXPECT_TRUE(ChasersKnow());
}

// With the stick idle the controller zeroes its walking speed, so stale axes move nobody.
TEST_F(ZonesTest, AnIdleStickStopsWalkingWhateverTheAxesSay) {
  Settle();
  bridge->setEnabled(false);
  control->RunAxis = {0.f, 1.f};
  stick->Idle = true;
  // One frame lets the controller take in the idle stick before the starting position is read.
  Frames(1);
  const Vec3 start = PlayerPos();
  Frames(30);
  EXPECT_EQ(control->walkingSpeed, 0.f);
  EXPECT_NEAR(PlayerPos().z, start.z, 1e-4f);
  stick->Idle = false;
  // One frame more than the 30 counted below, leaving out the one in which the stick wakes up. At
  // a normalSpeed of 3 the distance would be 30 * 3 / 60 = 1.5.
  Frames(31);
  EXPECT_EQ(control->walkingSpeed, control->normalSpeed);
  EXPECT_NEAR(PlayerPos().z - start.z, 30.f * control->normalSpeed / 60.f, 0.05f);
}

}  // namespace
}  // namespace lh::test
