// The day routine from a capture to the next day: what holds at each mark of its timeline,
// the per-day differences, a second capture during the blackout, the game-over branch on the
// fifth capture, and a missing scene reference cutting the routine short.
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "tests/game/flow/DaysRig.hpp"

namespace lh::test {
namespace {

constexpr float kEps = 1e-4f;

// Agents and the mover settle what they carry by a few millimetres.
bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 0.02f; }
// The player stands on the floor wherever he is put: compare where, not how high.
bool NearXZ(Vec3 a, Vec3 b) { return Near(Vec3(a.x, 0.f, a.z), Vec3(b.x, 0.f, b.z)); }
bool Near(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-5f; }

class DaysCycle : public DaysRig {
 protected:
  // Day 1 as the house starts it: the opening camera has run its course and the player walks.
  void PlayDayOne() {
    Frames(1);
    RunTo(9.0);
    ASSERT_FALSE(startCamera->activeSelf());
    player->transform.setPosition({-3.f, 0.1f, 2.f});
    for (Object* c : jsCam) c->transform.setPosition({70.f, 30.f, 70.f});
    jsRig[0]->isKinematic = false;
    jsRig[4]->isKinematic = false;  // the blast's camera tumbled too
    jsCam[4]->SetActive(true);
    camRig->isKinematic = false;
    camCol->setEnabled(true);
    ghost->playerHealth = 20.f;
    ghostSound->setVolume(1.f);
    shake->SetBool("Shake", true);
    shake->Play("Shake");
    // What the catching part does before handing over.
    control->canMove = false;
    control->lookXLimit = 0.f;
  }
  bool ControlsShown() const {
    return control->Joystick->activeSelf() && control->SettingsButton->activeSelf() &&
           control->CrouchStandController->activeSelf();
  }
};

TEST_F(DaysCycle, CaptureRunsTheWholeTimelineToTheNextDay) {
  Key(game::SettingsKeys::Nos, 1);
  PlayDayOne();
  EXPECT_TRUE(days->Day1);
  Capture();

  // 0 s: the day is counted and the house goes dark; nothing may react to the player.
  EXPECT_FLOAT_EQ(days->DaysCounter, 2.f);
  EXPECT_FALSE(days->Day1);
  EXPECT_TRUE(days->Day2);
  EXPECT_FALSE(days->GameOver);
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_FALSE(footSteps->activeSelf());
  EXPECT_EQ(player->tag, "Untagged");
  for (Component* c :
       {static_cast<Component*>(vorla), static_cast<Component*>(tobrek),
        static_cast<Component*>(nos), static_cast<Component*>(ghost), static_cast<Component*>(ray),
        static_cast<Component*>(stick), static_cast<Component*>(bridge),
        static_cast<Component*>(handItems), static_cast<Component*>(rig.crouchAnim),
        static_cast<Component*>(rig.handsAnim)})
    EXPECT_FALSE(c->enabled()) << c->object().name;
  EXPECT_FALSE(ray->detected);
  for (Object* b : hideButtons) EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(mainCam->activeSelf());
  EXPECT_FALSE(camObj->activeSelf());
  EXPECT_FALSE(startButton->activeSelf());
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(days->RoutineCount("newDay"), 1);

  // Just before 10 s nobody has been moved yet.
  RunTo(9.95);
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_TRUE(NearXZ(player->transform.position(), {-3.f, 0.1f, 2.f}));
  EXPECT_EQ(player->tag, "Untagged");

  // 10 s: everyone back at the day start, the house reset, the opening camera running.
  RunTo(10.0);
  EXPECT_FALSE(blackout->activeSelf());
  EXPECT_TRUE(titles[1]->activeSelf());
  EXPECT_TRUE(NearXZ(player->transform.position(), startPoint->transform.position()));
  EXPECT_TRUE(Near(player->transform.rotation(), startPoint->transform.rotation()));
  EXPECT_EQ(player->tag, "Player");
  EXPECT_TRUE(Near(vorlaObj->transform.position(), respawnPoints[0]->transform.position()));
  EXPECT_TRUE(Near(tobrekObj->transform.position(), respawnPoints[1]->transform.position()));
  EXPECT_TRUE(Near(nosObj->transform.position(), respawnPoints[2]->transform.position()));
  EXPECT_TRUE(Near(ghostObj->transform.position(), respawnPoints[3]->transform.position()));
  EXPECT_TRUE(floorBlood->activeSelf());
  EXPECT_TRUE(follower->enabled());
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(jsRig[i]->isKinematic);
    EXPECT_FALSE(jsCam[i]->activeSelf());
    EXPECT_TRUE(Near(jsCam[i]->transform.position(), jsTrans[i]->transform.position()));
    EXPECT_TRUE(Near(jsCam[i]->transform.rotation(), jsTrans[i]->transform.rotation()));
  }
  for (Component* c :
       {static_cast<Component*>(vorla), static_cast<Component*>(tobrek),
        static_cast<Component*>(nos), static_cast<Component*>(ghost), static_cast<Component*>(ray),
        static_cast<Component*>(stick), static_cast<Component*>(bridge),
        static_cast<Component*>(look), static_cast<Component*>(control),
        static_cast<Component*>(mover), static_cast<Component*>(rig.crouchAnim),
        static_cast<Component*>(rig.handsAnim)})
    EXPECT_TRUE(c->enabled()) << c->object().name;
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(rig.camera->activeSelf());
  EXPECT_TRUE(rig.body->isKinematic);
  EXPECT_TRUE(camRig->isKinematic);
  EXPECT_FALSE(camCol->enabled());
  EXPECT_FALSE(ghostCam->enabled());
  EXPECT_FLOAT_EQ(ghost->playerHealth, 100.f);
  EXPECT_FLOAT_EQ(ghostSound->volume(), 0.f);
  EXPECT_TRUE(shake->IsInState("Idle"));
  EXPECT_FALSE(shake->GetBool("Shake"));
  EXPECT_FALSE(ghostBlood->object().activeSelf());
  EXPECT_TRUE(control->Standing);
  EXPECT_TRUE(stick->Idle);
  EXPECT_FLOAT_EQ(engine.time().timeScale, 1.f);
  EXPECT_TRUE(startCamera->activeSelf());
  EXPECT_TRUE(blackScreen->activeSelf());
  EXPECT_EQ(startCam->RoutineCount("CameraNew"), 1);
  EXPECT_FALSE(mainCam->activeSelf());
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(reset->RoutineCount("ResetAnim"), 1);
  // Selection for "VorlaSelector" 0, "Nos" 1, "Quilleth" 0: both chasers and NOS on, and the
  // unchosen ghost switched on with a stopped agent until the day start turns it off.
  EXPECT_TRUE(vorlaObj->activeSelf());
  EXPECT_TRUE(tobrekObj->activeSelf());
  EXPECT_TRUE(nosObj->activeSelf());
  EXPECT_TRUE(ghostObj->activeSelf());
  EXPECT_FALSE(ghostAgent->enabled());
  EXPECT_FLOAT_EQ(ghostAgent->speed, 0.f);
  Frames(1);
  EXPECT_FALSE(ghostObj->activeSelf());
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);  // the day start frees the view without a ghost
  control->lookXLimit = 0.f;

  // 12 s: the reset's second pass restarts the chasers' patrol.
  vorla->searching = false;
  RunTo(11.95);
  EXPECT_FALSE(vorla->searching);
  RunTo(12.0);
  EXPECT_TRUE(vorla->searching);
  EXPECT_FLOAT_EQ(agents[0]->speed, 1.f);
  EXPECT_EQ(vorla->RoutineCount("ResetAI"), 1);
  EXPECT_EQ(nos->RoutineCount("ResetAI"), 1);

  // 13 s: the day-start check and the pitch limit.
  for (Object* c : hideCams) EXPECT_TRUE(c->activeSelf());
  RunTo(12.95);
  EXPECT_EQ(dayStart->RoutineCount("CheckDays"), 0);
  RunTo(13.0);
  EXPECT_EQ(dayStart->RoutineCount("CheckDays"), 1);
  for (Object* c : hideCams) EXPECT_FALSE(c->activeSelf());
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);
  EXPECT_EQ(days->RoutineCount("newDay"), 0);
  EXPECT_FALSE(day4Blood->activeSelf());

  // 18.6 s: the opening camera gives control back; 18.8 s: the world moves again.
  RunTo(18.55);
  EXPECT_FALSE(control->canMove);
  EXPECT_FALSE(ControlsShown());
  RunTo(18.65);
  EXPECT_TRUE(control->canMove);
  EXPECT_TRUE(ControlsShown());
  EXPECT_FALSE(follower->enabled() && agents[0]->enabled() && pushes[0]->enabled());
  RunTo(18.85);
  EXPECT_TRUE(agents[0]->enabled());
  EXPECT_TRUE(agents[1]->enabled());
  EXPECT_TRUE(agents[2]->enabled());
  EXPECT_TRUE(follower->enabled());
  for (AddforceItems* p : pushes) EXPECT_TRUE(p->enabled());
  EXPECT_TRUE(days->Day2);
}

// Per new day: which flag, which title and when the extra blood shows.
TEST_F(DaysCycle, EachNewDaySetsItsFlagTitleAndBlood) {
  Frames(1);
  RunTo(9.0);
  struct Row {
    int day;
    bool blood;
  };
  for (Row row : {Row{2, false}, Row{3, false}, Row{4, true}, Row{5, true}}) {
    SCOPED_TRACE(row.day);
    for (Object* t : titles) t->SetActive(false);
    day4Blood->SetActive(true);
    Capture();
    EXPECT_FLOAT_EQ(days->DaysCounter, float(row.day));
    const bool flags[] = {days->Day1, days->Day2, days->Day3, days->Day4, days->Day5};
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(flags[d - 1], d == row.day) << "Day" << d;
    // Days 2 and 3 take it off at once; days 4 and 5 leave it until their 13 s.
    EXPECT_EQ(day4Blood->activeSelf(), row.blood);
    day4Blood->SetActive(false);
    RunTo(10.0);
    for (int d = 2; d <= 5; ++d) EXPECT_EQ(titles[d - 1]->activeSelf(), d == row.day);
    EXPECT_FALSE(day4Blood->activeSelf());
    RunTo(12.95);
    EXPECT_FALSE(day4Blood->activeSelf());
    RunTo(13.0);
    EXPECT_EQ(day4Blood->activeSelf(), row.blood);
    RunTo(19.0);
  }
}

// Each capture runs its own instance: a second capture during the blackout counts a day more.
TEST_F(DaysCycle, SecondCaptureDuringTheBlackoutAdvancesTheDayAgain) {
  Frames(1);
  RunTo(9.0);
  Capture();
  const double first = tCapture;
  RunTo(5.0);
  Capture();
  EXPECT_FLOAT_EQ(days->DaysCounter, 3.f);
  EXPECT_TRUE(days->Day3);
  EXPECT_FALSE(days->Day2);
  EXPECT_EQ(days->RoutineCount("newDay"), 2);

  // The first instance still starts its own day at its 10 s with the day-2 title...
  tCapture = first;
  RunTo(10.0);
  EXPECT_TRUE(titles[1]->activeSelf());
  EXPECT_FALSE(titles[2]->activeSelf());
  EXPECT_EQ(startCam->RoutineCount("CameraNew"), 1);
  // ...and the second one 5 s later with the day-3 title and a second opening camera.
  RunTo(15.0);
  EXPECT_TRUE(titles[2]->activeSelf());
  EXPECT_EQ(startCam->RoutineCount("CameraNew"), 2);
  RunTo(17.9);
  EXPECT_EQ(days->RoutineCount("newDay"), 1);
  EXPECT_TRUE(days->Day3);
  EXPECT_FLOAT_EQ(days->DaysCounter, 3.f);
}

TEST_F(DaysCycle, FifthCaptureHandsOverToGameOver) {
  Key(game::SettingsKeys::Quilleth, 0);
  days->DaysCounter = 5.f;
  Frames(1);
  RunTo(9.0);
  vorla->chasing = tobrek->chasing = nos->chasing = true;
  for (Object* t : titles) t->SetActive(false);  // day 5's own title has been shown
  Capture();

  // Immediately: the player is gone, the enemies frozen, no day flag left.
  EXPECT_FLOAT_EQ(days->DaysCounter, 6.f);
  EXPECT_TRUE(days->GameOver);
  const bool flags[] = {days->Day1, days->Day2, days->Day3, days->Day4, days->Day5};
  for (bool f : flags) EXPECT_FALSE(f);
  EXPECT_FALSE(canvasRoot->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  // The hand holder (torch and items) stands outside the player object and goes with him.
  EXPECT_FALSE(handItems->object().activeInHierarchy());
  EXPECT_EQ(player->tag, "Untagged");
  for (Rigidbody* rb : enemyRigs) EXPECT_TRUE(rb->isKinematic);
  EXPECT_FALSE(vorla->chasing || tobrek->chasing || nos->chasing);
  EXPECT_FALSE(vorla->enabled() || tobrek->enabled() || nos->enabled() || ghost->enabled());
  EXPECT_FALSE(stick->enabled() || bridge->enabled());
  EXPECT_FALSE(camObj->activeSelf() || startButton->activeSelf());

  // The day start no longer holds the ghost off once the game is over.
  ghostObj->SetActive(true);
  Frames(2);
  EXPECT_TRUE(ghostObj->activeSelf());

  // 10 s: the game-over scene.
  RunTo(9.95);
  EXPECT_FALSE(gameOverCam->activeSelf());
  RunTo(10.0);
  EXPECT_TRUE(gameOverCam->activeSelf());
  EXPECT_EQ(gameOver->RoutineCount("GameOverS"), 1);
  EXPECT_TRUE(Near(vorlaObj->transform.position(), overPoints[0]->transform.position()));
  EXPECT_TRUE(Near(tobrekObj->transform.rotation(), overPoints[1]->transform.rotation()));
  EXPECT_TRUE(Near(nosObj->transform.position(), overPoints[2]->transform.position()));
  EXPECT_TRUE(Near(ghostObj->transform.position(), overPoints[3]->transform.position()));
  EXPECT_FALSE(vorlaObj->activeSelf() || tobrekObj->activeSelf() || nosObj->activeSelf() ||
               ghostObj->activeSelf());
  EXPECT_FALSE(enemies->activeSelf());
  EXPECT_TRUE(gameOverEnemies->activeSelf());
  EXPECT_FALSE(blackout->activeSelf());
  EXPECT_FALSE(control->enabled());
  for (Object* t : titles) EXPECT_FALSE(t->activeSelf());
  EXPECT_EQ(startCam->RoutineCount("CameraNew"), 0);

  // 13 s: the last touches.
  EXPECT_FALSE(box->enabled());
  RunTo(13.0);
  EXPECT_TRUE(box->enabled());
  for (Object* c : hideCams) EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(days->RoutineCount("newDay"), 0);
}

// A missing reference ends the routine where it is used; the frame and the other components
// go on, and the next capture starts a fresh day routine.
TEST_F(DaysCycle, MissingReferenceEndsOnlyThatRoutine) {
  Key(game::SettingsKeys::Quilleth, 0);
  Frames(1);
  RunTo(9.0);
  days->Reset = nullptr;  // used at row 7 of the day start
  Capture();
  RunTo(10.0);
  EXPECT_EQ(days->RoutineCount("newDay"), 0);
  // Rows before the reset ran...
  EXPECT_TRUE(NearXZ(player->transform.position(), startPoint->transform.position()));
  EXPECT_TRUE(floorBlood->activeSelf());
  EXPECT_TRUE(Near(vorlaObj->transform.position(), respawnPoints[0]->transform.position()));
  // ...the ones after it did not.
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_FALSE(titles[1]->activeSelf());
  EXPECT_EQ(player->tag, "Untagged");
  EXPECT_EQ(startCam->RoutineCount("CameraNew"), 0);
  RunTo(14.0);
  EXPECT_EQ(dayStart->RoutineCount("CheckDays"), 0);
  // Everything else still runs: the day start keeps the unchosen ghost off.
  ghostObj->SetActive(true);
  Frames(1);
  EXPECT_FALSE(ghostObj->activeSelf());

  days->Reset = R(reset);
  Capture();
  EXPECT_FLOAT_EQ(days->DaysCounter, 3.f);
  EXPECT_TRUE(days->Day3);
  RunTo(10.0);
  EXPECT_TRUE(titles[2]->activeSelf());
  EXPECT_FALSE(blackout->activeSelf());
  EXPECT_EQ(player->tag, "Player");
}

// The new day only activates the chasers: a knock-down countdown running at the capture
// keeps its time and brings the chaser back by itself.
TEST_F(DaysCycle, NewDayLeavesAKnockDownCountdownRunning) {
  Frames(1);
  RunTo(9.0);
  vorlaObj->SetActive(false);
  vorlaSpawner->EnemyOnOf = true;
  vorlaSpawner->EnemyTimer = 5.f;
  Capture();
  RunTo(10.0);
  EXPECT_TRUE(vorlaObj->activeSelf());
  EXPECT_TRUE(Near(vorlaObj->transform.position(), respawnPoints[0]->transform.position()));
  EXPECT_EQ(vorlaSpawner->RoutineCount("RespawnVorla2"), 0);
  RunTo(10.5);
  EXPECT_TRUE(vorlaSpawner->EnemyOnOf);
  EXPECT_NEAR(vorlaSpawner->EnemyTimer, 15.5f, 0.05f);
  EXPECT_TRUE(Near(vorlaObj->transform.position(), respawnPoints[0]->transform.position()));
}

TEST_F(DaysCycle, CounterOutsideTheDaysEndsTheRoutineAfterTheBlackoutGoesUp) {
  days->DaysCounter = 7.f;
  Frames(1);
  Capture();
  EXPECT_FLOAT_EQ(days->DaysCounter, 8.f);
  EXPECT_TRUE(blackout->activeSelf());
  EXPECT_FALSE(days->GameOver);
  EXPECT_EQ(player->tag, "Player");
  EXPECT_EQ(days->RoutineCount("newDay"), 0);
}

}  // namespace
}  // namespace lh::test
