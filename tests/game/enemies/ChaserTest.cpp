// The chasers: patrol draw and successor tables, sight, the chase timer, noise investigation,
// captures, hiding places, crouch zones and a missing reference.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/enemies/EnemyFixture.hpp"

namespace lh::test {
namespace {

class ChaserTest : public EnemyFixture {
 protected:
  // Index 1..9 of the patrol point a reference names, 0 for anything else.
  int NavIndex(const Ref<Object>& r) const {
    for (int i = 0; i < 9; ++i)
      if (r.get() == nav[i]) return i + 1;
    return 0;
  }
  Vec3 Pos(const Component& c) const { return c.object().transform.position(); }
};

TEST_F(ChaserTest, RandomDrawMapsTwoNumbersToEachPatrolPointAndEachIsDrawn) {
  Vorla& v = AddChaser<Vorla>("Vorla", NavPos(5));
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(NavIndex(v.NavForNumber(n)), (n + 1) / 2) << n;
  EXPECT_FALSE(v.NavForNumber(0));
  EXPECT_FALSE(v.NavForNumber(19));

  Frames(1);  // the first destination is drawn before the first frame
  EXPECT_GE(v.number, 1.f);
  EXPECT_LE(v.number, 18.f);
  EXPECT_EQ(NavIndex(v.currentDest), (static_cast<int>(v.number) + 1) / 2);

  std::vector<int> hits(10, 0);
  for (int i = 0; i < 900; ++i) {
    v.RandomNav();
    ASSERT_EQ(NavIndex(v.currentDest), (static_cast<int>(v.number) + 1) / 2);
    ++hits[NavIndex(v.currentDest)];
  }
  for (int i = 1; i <= 9; ++i) EXPECT_GT(hits[i], 50) << "nav" << i;  // about 100 each
}

TEST_F(ChaserTest, SuccessorTablesOfVorlaAndTobrek) {
  Vorla& v = AddChaser<Vorla>("Vorla", NavPos(5));
  Tobrek& t = AddChaser<Tobrek>("Tobrek", NavPos(5));
  struct Case {
    std::vector<int> near;  // points within 1 m
    int current;
    int vorla, tobrek;
  } cases[] = {
      {{1}, 1, 2, 2},    {{2}, 2, 3, 3}, {{3}, 3, 4, 4}, {{4}, 4, 5, 5},
      {{5}, 5, 6, 6},    {{6}, 6, 7, 7}, {{7}, 7, 7, 7},  // no row: parked at nav7
      {{8}, 8, 9, 1},                                     // Tobrek sends nav8 back to nav1
      {{9}, 9, 1, 9},                                     // Tobrek has no row for nav9
      {{}, 3, 3, 3},                                      // away from every point: destination kept
      {{2, 5}, 5, 6, 6},                                  // two points near: the later row wins
      {{1, 9}, 9, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "near " << (c.near.empty() ? 0 : c.near[0]) << " current " << c.current);
    for (Chaser* ch : {static_cast<Chaser*>(&v), static_cast<Chaser*>(&t)}) {
      float* dis[] = {&ch->Dis1, &ch->Dis2, &ch->Dis3, &ch->Dis4, &ch->Dis5,
                      &ch->Dis6, &ch->Dis7, &ch->Dis8, &ch->Dis9};
      for (float* d : dis) *d = 4.f;
      for (int n : c.near) *dis[n - 1] = 0.5f;
      ch->currentDest = Ref<Object>(nav[c.current - 1]);
    }
    EXPECT_EQ(NavIndex(v.SuccessorDest()), c.vorla);
    EXPECT_EQ(NavIndex(t.SuccessorDest()), c.tobrek);
  }
}

TEST_F(ChaserTest, PatrolFollowsTheChainAndStaysParkedAtNav7) {
  Vorla& v = AddChaser<Vorla>("Vorla", NavPos(1));
  v.detectionDistance = 3.f;
  Frames(1);
  v.currentDest = Ref<Object>(nav[0]);  // start the chain at nav1 instead of the draw
  std::vector<int> visited{1};
  float pausedAt7 = 0.f;
  for (int f = 0; f < 60 * 110; ++f) {
    Frames(1);
    const int d = NavIndex(v.currentDest);
    if (d != visited.back()) visited.push_back(d);
    if (d == 7 && glm::length(Pos(v) - NavPos(7)) < 1.3f) pausedAt7 += 1.f / 60.f;
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_GT(pausedAt7, 30.f);  // reached nav7 well before the end and never left it
  EXPECT_LT(glm::length(Pos(v) - NavPos(7)), 1.3f);
  EXPECT_FALSE(v.chasing);
}

TEST_F(ChaserTest, SightNeedsAClearLineWithinRangeAndIgnoresLayer8) {
  struct Case {
    const char* what;
    Vec3 player;
    int playerLayer;
    bool layer8Screen;  // a layer-8 box between the two
    bool seen;
  } cases[] = {
      {"clear line", {-5, 0, -3}, kActorLayer, false, true},
      {"behind the wall", {5, 0, 7}, kActorLayer, false, false},
      {"out of range", {-5, 0, -15}, kActorLayer, false, false},  // 22 m, range 20
      {"through a layer-8 volume", {-5, 0, -3}, kActorLayer, true, true},
      {"player on layer 8", {-5, 0, -3}, 8, false, false},
      {"same spot", {-5, 0, 7}, kActorLayer, false, false},
  };
  Object& screen = scene().Create("Zone");
  screen.layer = 8;
  screen.transform.localPosition = {-5.f, 1.f, 2.f};
  auto& box = screen.AddComponent<BoxCollider>(Vec3(4.f, 4.f, 0.5f));
  box.isTrigger = true;
  Vorla& v = AddChaser<Vorla>("Vorla", {-5, 0, 7});
  v.chaseSpeed = 0.f;
  v.walkSpeed = 0.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    v.chasing = false;
    v.object().transform.setPosition({-5, 0, 7});
    player->layer = c.playerLayer;
    screen.SetActive(c.layer8Screen);
    PlacePlayer(c.player);
    Frames(1);
    EXPECT_EQ(v.chasing, c.seen);
    v.StopAllRoutines();
  }
}

TEST_F(ChaserTest, TheGhostsTagIsSeenToo) {
  Object& ghost = scene().Create("Ghost");
  ghost.tag = "quil";
  ghost.layer = kActorLayer;
  ghost.transform.localPosition = {-5.f, 0.f, -1.f};
  ghost.AddComponent<CapsuleCollider>(0.4f, 3.f, Vec3(0.f, 1.5f, 0.f));
  Vorla& v = AddChaser<Vorla>("Vorla", {-5, 0, 7});
  PlacePlayer({-5, 0, -6});  // straight behind the ghost
  Frames(1);
  EXPECT_TRUE(v.chasing);
}

TEST_F(ChaserTest, ChaseEnds15SecondsAfterTheLastSightingAndRestartsOnTheNext) {
  Vorla& v = AddChaser<Vorla>("Vorla", {-15, 0, 5});
  v.chaseSpeed = 0.5f;
  PlacePlayer({-15, 0, -5});
  Frames(1);
  ASSERT_TRUE(v.chasing);
  EXPECT_TRUE(v.MomSkin->enabled());
  EXPECT_FALSE(v.walking);
  PlacePlayer({18, 0, 18});  // 40 m off: out of sight from here on
  Seconds(14.8f);
  EXPECT_TRUE(v.chasing);
  Seconds(0.4f);
  EXPECT_FALSE(v.chasing);
  EXPECT_EQ(v.RoutineCount("chaseRoutine"), 0);
  EXPECT_EQ(v.RoutineCount("AfterChase"), 1);
  EXPECT_FALSE(v.MomSkin->enabled());
  // After the 5-s pause a voice line plays and the patrol resumes.
  Seconds(5.f);
  EXPECT_GE(v.RandomVoice, 1.f);
  EXPECT_TRUE(v.walking);
  EXPECT_TRUE(v.WaitingToPatrol);
}

TEST_F(ChaserTest, TheNewDaysResetEndsAChaseStillRunning) {
  // Another chaser caught the player while this one was chasing too: at the reset the chase is
  // over, and with the player untagged through the blackout it does not start again.
  Vorla& v = AddChaser<Vorla>("Vorla", {-15, 0, 5});
  v.chaseSpeed = 0.5f;
  PlacePlayer({-15, 0, -5});
  Frames(1);
  ASSERT_TRUE(v.chasing);
  player->tag = "Untagged";
  ASSERT_TRUE(v.StartRoutine("ResetAI"));
  EXPECT_FALSE(v.chasing);
  Seconds(2.1f);
  EXPECT_FALSE(v.chasing);
  EXPECT_TRUE(v.walking);
}

TEST_F(ChaserTest, APlayerKeptInSightIsChasedOnWithOneFrameGapsAndNoVoiceLine) {
  Vorla& v = AddChaser<Vorla>("Vorla", {-15, 0, 5});
  v.chaseSpeed = 0.f;
  PlacePlayer({-15, 0, -5});
  int gaps = 0;
  for (int f = 0; f < 60 * 32; ++f) {
    Frames(1);
    if (!v.chasing) ++gaps;
  }
  EXPECT_EQ(gaps, 2);                   // at 15 s and 30 s, each for one frame
  EXPECT_FLOAT_EQ(v.RandomVoice, 0.f);  // every pause found the chase on again
  EXPECT_EQ(days->starts, 0);
}

TEST_F(ChaserTest, NoiseSendsVorlaAndNosToTheMarkerButNotTobrek) {
  Vorla& v = AddChaser<Vorla>("Vorla", NavPos(3));
  NOS& n = AddChaser<NOS>("NOS", NavPos(4));
  Tobrek& t = AddChaser<Tobrek>("Tobrek", NavPos(6));
  for (Chaser* c : {static_cast<Chaser*>(&v), static_cast<Chaser*>(&n), static_cast<Chaser*>(&t)})
    c->detectionDistance = 3.f;
  Frames(2);
  marker->transform.setPosition({-6.f, 0.f, -2.f});
  v.goitem = n.goitem = t.goitem = true;
  Frames(2);
  for (Chaser* c : {static_cast<Chaser*>(&v), static_cast<Chaser*>(&n)}) {
    SCOPED_TRACE(c->object().name);
    EXPECT_FALSE(c->walking);
    EXPECT_FLOAT_EQ(c->ai->speed, c->chaseSpeed);
  }
  EXPECT_TRUE(t.goitem);  // never heard
  bool arrivedV = false, arrivedN = false;
  for (int f = 0; f < 60 * 8 && !(arrivedV && arrivedN); ++f) {
    Frames(1);
    arrivedV = arrivedV || !v.goitem;
    arrivedN = arrivedN || !n.goitem;
  }
  ASSERT_TRUE(arrivedV && arrivedN);
  for (Chaser* c : {static_cast<Chaser*>(&v), static_cast<Chaser*>(&n)}) {
    SCOPED_TRACE(c->object().name);
    EXPECT_LT(glm::length(Pos(*c) - Vec3(-6.f, 0.f, -2.f)), 2.1f);
    EXPECT_GE(c->RoutineCount("AfterChase"), 1);
  }
  EXPECT_TRUE(t.goitem);
  EXPECT_GT(glm::length(Pos(t) - Vec3(-6.f, 0.f, -2.f)), 5.f);
}

TEST_F(ChaserTest, ANoiseDuringAChaseIsIgnored) {
  Vorla& v = AddChaser<Vorla>("Vorla", {-10, 0, 0});
  PlacePlayer({-10, 0, -8});
  v.chaseSpeed = 0.f;
  Frames(1);
  ASSERT_TRUE(v.chasing);
  v.goitem = true;
  Frames(1);
  EXPECT_FALSE(v.goitem);
  EXPECT_TRUE(v.chasing);
}

TEST_F(ChaserTest, CaptureWithinTheCatchDistanceHandsTheDayOver) {
  struct Case {
    float distance;
    bool inCrouchZone;
    bool caught;
  } cases[] = {{2.4f, false, true}, {2.6f, false, false}, {0.45f, true, true}, {1.f, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " m, crouch zone " << c.inCrouchZone);
    SetUp();  // a fresh level for every case
    Vorla& v = AddChaser<Vorla>("Vorla", {-10, 0, 0});
    v.chaseSpeed = 0.f;
    crouch[1]->Inhole = c.inCrouchZone;
    PlacePlayer({-10.f, 0.f, -c.distance});
    Frames(1);
    EXPECT_EQ(days->starts, c.caught ? 1 : 0);
    EXPECT_FLOAT_EQ(v.catchDistance, c.inCrouchZone ? 0.5f : 2.5f);
    if (!c.caught) {
      EXPECT_TRUE(v.chasing);
      continue;
    }
    EXPECT_FALSE(v.chasing);
    EXPECT_TRUE(v.HitbyVorla);
    EXPECT_TRUE(v.aiAnim->GetBool("Jumpscare"));
    EXPECT_TRUE(ui["JumpscareCam"]->activeSelf());
    EXPECT_TRUE(ui["Canvas"]->activeSelf());
    EXPECT_FALSE(ui["Joystick"]->activeSelf());
    EXPECT_FALSE(ui["hideText"]->activeSelf());
    EXPECT_FALSE(control->canMove);
    EXPECT_FLOAT_EQ(control->lookXLimit, 0.f);
    EXPECT_FALSE(v.enabled());  // switched off by the day manager in the same frame
    EXPECT_TRUE(camRig->isKinematic);
    Seconds(1.1f);  // the aftermath goes on with the chaser switched off
    EXPECT_FALSE(camRig->isKinematic);
    EXPECT_EQ(days->starts, 1);
  }
}

TEST_F(ChaserTest, TobrekCaptureStartsTheDayDirectly) {
  Tobrek& t = AddChaser<Tobrek>("Tobrek", {-10, 0, 0});
  t.chaseSpeed = 0.f;
  pickup->HasBattery = true;
  PlacePlayer({-10.f, 0.f, -2.f});
  Frames(1);
  EXPECT_EQ(days->starts, 1);
  EXPECT_FALSE(t.searching);
  EXPECT_FALSE(pickup->HasBattery);
  EXPECT_EQ(pickup->batteryDrops, 1);
  EXPECT_TRUE(t.seesound->activeSelf());
}

TEST_F(ChaserTest, BedFoundWithin04MetresEndsTheDayAfterThreeSeconds) {
  Vorla& v = AddChaser<Vorla>("Vorla", {-10, 0, 0});
  v.chaseSpeed = 0.f;
  bed1->hiding = true;
  v.HidingCheck = true;
  player->layer = 8;  // hidden: not seen by the ray
  PlacePlayer({-10.f, 0.f, -0.3f});
  Frames(1);
  v.chasing = true;
  Frames(1);
  EXPECT_GE(v.RoutineCount("UnderbedJumpscare"), 1);
  EXPECT_FLOAT_EQ(v.ai->speed, 0.f);
  Seconds(2.8f);
  EXPECT_EQ(days->starts, 0);
  Seconds(0.3f);
  EXPECT_EQ(days->starts, 1);  // the first instance stops all the others
  EXPECT_EQ(v.RoutineCount("UnderbedJumpscare"), 0);
  EXPECT_TRUE(blackScreen->object().activeSelf());
  EXPECT_EQ(blackScreen->currentState(), "blackL");
  EXPECT_FLOAT_EQ(hideCam1->lookSpeed, 0.f);
  EXPECT_FLOAT_EQ(hideCam2->lookSpeed, 0.f);
  const Quat r1 = hideCam1->object().transform.rotation();
  EXPECT_NEAR(std::abs(glm::dot(r1, ui["StopDisBed1"]->transform.rotation())), 1.f, 1e-5f);
  EXPECT_FALSE(control->canMove);
  EXPECT_FALSE(ui["UnhideButton1"]->activeSelf());
  Seconds(4.f);
  EXPECT_EQ(days->starts, 1);
}

TEST_F(ChaserTest, BedHidingFarAwayEndsTheChaseNearerItGoesOn) {
  struct Case {
    float distance;
    bool chaseEnds;
  } cases[] = {{16.f, true}, {10.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    SetUp();
    Vorla& v = AddChaser<Vorla>("Vorla", {-10, 0, 0});
    v.chaseSpeed = 0.f;
    player->layer = 8;
    PlacePlayer({-10.f, 0.f, -c.distance});
    Frames(1);
    v.chasing = true;
    bed2->hiding = true;
    v.HidingCheck = true;
    Frames(1);
    EXPECT_EQ(v.chasing, !c.chaseEnds);
    EXPECT_EQ(v.RoutineCount("AfterChase"), c.chaseEnds ? 1 : 0);
    EXPECT_EQ(days->starts, 0);
  }
}

TEST_F(ChaserTest, HiddenPlayerWithinTheCatchDistanceGetsTheBedJumpscareNotTheCapture) {
  Vorla& v = AddChaser<Vorla>("Vorla", {-10, 0, 0});
  v.chaseSpeed = 0.f;
  player->layer = 8;
  PlacePlayer({-10.f, 0.f, -2.f});
  Frames(1);
  v.chasing = true;
  v.HidingCheck = true;  // hidden in a place other than the beds
  Frames(1);
  EXPECT_FALSE(v.HitbyVorla);
  EXPECT_GE(v.RoutineCount("UnderbedJumpscare"), 1);
  Seconds(3.1f);
  EXPECT_EQ(days->starts, 1);
  EXPECT_FALSE(v.HitbyVorla);
}

TEST_F(ChaserTest, PlayerInTheCarIsPulledOutWithin3MetresAndCaughtWithin25) {
  Vorla& v = AddChaser<Vorla>("Vorla", {-10, 0, 0});
  v.chaseSpeed = 0.f;
  PlacePlayer({-10.f, 0.f, -2.8f});
  car->hiding = true;
  v.HidingCheck = true;
  Frames(1);
  ASSERT_TRUE(v.chasing);
  EXPECT_FALSE(v.HidingCheck);
  EXPECT_EQ(days->starts, 0);  // 2.8 m: out of the car, not caught yet
  v.chaseSpeed = 3.f;
  Seconds(1.f);
  EXPECT_EQ(days->starts, 1);
  EXPECT_TRUE(v.HitbyVorla);
}

TEST_F(ChaserTest, NosDragsThePlayerOutOfTheBedThenCatchesHimIfStillChasing) {
  NOS& n = AddChaser<NOS>("NOS", {-10, 0, 0});
  n.chaseSpeed = 0.f;
  hideCam1->object().SetActive(true);
  bed1->hiding = true;
  n.HidingCheck = true;
  player->layer = 8;
  PlacePlayer({-10.f, 0.f, -0.3f});
  Frames(1);
  n.chasing = true;
  Frames(1);
  ASSERT_GE(n.RoutineCount("UnderbedJumpscare"), 1);
  Seconds(3.f);
  EXPECT_EQ(days->starts, 0);  // the routine itself never ends the day
  EXPECT_FALSE(bed1->hiding);
  EXPECT_FALSE(bed2->hiding);
  EXPECT_FALSE(hideCam1->object().activeSelf());
  EXPECT_FALSE(ui["UnhideButton1"]->activeSelf());
  EXPECT_TRUE(n.VorlaV5->isPlaying());
  EXPECT_TRUE(n.chasing);
  EXPECT_FALSE(n.HidingCheck);  // leaving the bed told every chaser
  Frames(1);                    // still chasing and within reach: the ordinary capture

  EXPECT_EQ(days->starts, 1);
  EXPECT_TRUE(n.HitbyVorla);
}

TEST_F(ChaserTest, TobrekSensesThePlayerThroughAWallExceptInACrouchZone) {
  struct Case {
    const char* what;
    int zone;  // 0 none, else 1..5
    Vec3 player;
    bool chased;
  } cases[] = {
      {"behind the wall, 1.5 m", 0, {0.6f, 0, 7}, true},
      {"zone 2", 2, {0.6f, 0, 7}, false},
      {"zone 1 within 4 m", 1, {0.6f, 0, 7}, false},
      {"3 m away", 0, {2.1f, 0, 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Tobrek& t = AddChaser<Tobrek>("Tobrek", {-0.9f, 0, 7});
    Vorla& v = AddChaser<Vorla>("Vorla", {-0.9f, 0, 8});
    t.walkSpeed = v.walkSpeed = 0.f;
    if (c.zone) crouch[c.zone - 1]->Inhole = true;
    PlacePlayer(c.player);
    Frames(1);
    EXPECT_EQ(t.chasing, c.chased);
    EXPECT_FALSE(v.chasing);  // Vorla needs a clear line
  }
}

TEST_F(ChaserTest, CrouchZoneReleaseAtAPauseGatesOnlyTheFirstZoneByDistance) {
  struct Case {
    int zone;  // 0 none, else 1..5
    float distance;
    bool released;
  } cases[] = {{2, 30.f, true}, {5, 30.f, true}, {1, 30.f, false}, {1, 3.f, true}, {0, 3.f, false}};
  Vorla& v = AddChaser<Vorla>("Vorla", {5, 0, 7});
  v.chaseSpeed = v.walkSpeed = 0.f;
  player->layer = 8;  // never seen: only the release touches the flag
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone << " at " << c.distance);
    for (CrouchBlock* z : crouch) z->Inhole = false;
    if (c.zone) crouch[c.zone - 1]->Inhole = true;
    v.aiDistance = c.distance;
    v.chasing = true;
    v.StartRoutine("stayIdle");  // the pause starts with the release
    EXPECT_EQ(v.chasing, !c.released);
    EXPECT_FALSE(v.walking);
    v.StopAllRoutines();
  }
}

TEST_F(ChaserTest, AMissingPatrolPointStopsOnlyThatChaserUntilItIsBack) {
  // Both stand between points, 6 m short of their destinations.
  Vorla& broken = AddChaser<Vorla>("Broken", NavPos(2) + Vec3(0, 0, 6));
  Vorla& fine = AddChaser<Vorla>("Fine", NavPos(6) + Vec3(0, 0, 6));
  broken.detectionDistance = fine.detectionDistance = 3.f;
  scene().Destroy(*nav[4]);  // nav5 removed from the scene: the broken one's step ends early
  fine.nav5 = Ref<Object>(&Point("nav5b", NavPos(5)));
  Frames(1);
  broken.currentDest = Ref<Object>(nav[1]);
  fine.currentDest = Ref<Object>(nav[5]);
  Seconds(4.f);
  EXPECT_LT(glm::length(Pos(fine) - NavPos(6)), 1.3f);
  EXPECT_GT(glm::length(Pos(broken) - NavPos(2)), 5.f);
  // Give it a point back: the next frames run in full again.
  broken.nav5 = fine.nav5;
  Seconds(4.f);

  EXPECT_LT(glm::length(Pos(broken) - NavPos(2)), 1.3f);
}

}  // namespace
}  // namespace lh::test
