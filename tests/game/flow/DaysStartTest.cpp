// The day start: the difficulty table applied before the first frame, the run set-up (music,
// ghost, collectible), the per-frame rule and "CheckDays" at a new day.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "tests/game/flow/DaysRig.hpp"

namespace lh::test {
namespace {

using game::SettingsKeys::Difficulty;
using game::SettingsKeys::Nos;
using game::SettingsKeys::Quilleth;
using game::SettingsKeys::VorlaSelector;

constexpr float kUntouched = -1.f;  // what every written field holds before the set-up

class DaysStart : public DaysRig {
 protected:
  void SetUp() override {
    DaysRig::SetUp();
    RenderSettings::fog = true;  // as a scene with fog sets it
    for (Chaser* c : Chasers()) c->chaseSpeed = c->detectionDistance = kUntouched;
    ghost->m_speed = ghost->healthDecreaseRate = kUntouched;
  }
  void TearDown() override { RenderSettings::Reset(); }
  std::array<Chaser*, 3> Chasers() { return {vorla, tobrek, nos}; }
  // Zones 1..6 as a bit string, "100001" for zones 1 and 6 on.
  std::string Floors() const {
    std::string s;
    for (Object* f : creak) s += f->activeSelf() ? '1' : '0';
    return s;
  }
};

struct Row {
  int level;
  float vorlaSpeed, tobrekSpeed, nosSpeed;
  float vorlaSees, tobrekSees, nosSees;
  float ghostSpeed, ghostDrain;
  bool fog;  // as left after the set-up (the scene had it on)
  bool extremeLocks;
  const char* floors;
  bool chasersOn;
};

TEST_F(DaysStart, DifficultyTableRowByRow) {
  constexpr float U = kUntouched;
  const Row rows[] = {
      {0, 1.5f, 1.5f, 1.5f, 20.f, 20.f, 25.f, 2.f, 10.f, false, false, "000000", true},
      {1, 2.f, 2.f, 2.f, U, U, U, 3.f, 20.f, false, false, "100001", true},
      {2, 3.5f, 3.5f, 3.5f, U, U, U, 3.f, 30.f, false, false, "110011", true},
      {3, 5.f, 5.f, 5.f, U, U, U, 4.f, 50.f, true, true, "111111", true},
      {4, U, U, 2.f, U, U, U, 2.f, 20.f, false, false, "100001", false},
      {5, 7.f, 7.f, 7.f, 70.f, 70.f, 70.f, 5.f, 60.f, true, true, "111111", true},
      {6, U, U, U, U, U, U, U, U, true, false, "111111", true},  // unknown level: nothing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    TearDown();
    SetUp();
    Key(Difficulty, r.level);
    Key(Nos, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(vorla->chaseSpeed, r.vorlaSpeed);
    EXPECT_FLOAT_EQ(tobrek->chaseSpeed, r.tobrekSpeed);
    EXPECT_FLOAT_EQ(nos->chaseSpeed, r.nosSpeed);
    EXPECT_FLOAT_EQ(vorla->detectionDistance, r.vorlaSees);
    EXPECT_FLOAT_EQ(tobrek->detectionDistance, r.tobrekSees);
    EXPECT_FLOAT_EQ(nos->detectionDistance, r.nosSees);
    EXPECT_FLOAT_EQ(ghost->m_speed, r.ghostSpeed);
    EXPECT_FLOAT_EQ(ghost->healthDecreaseRate, r.ghostDrain);
    EXPECT_EQ(RenderSettings::fog, r.fog);
    EXPECT_EQ(extremeLocks->activeSelf(), r.extremeLocks);
    EXPECT_EQ(Floors(), r.floors);
    EXPECT_EQ(vorlaObj->activeSelf(), r.chasersOn);
    EXPECT_EQ(tobrekObj->activeSelf(), r.chasersOn);
    EXPECT_EQ(nosObj->activeSelf(), r.chasersOn);
  }
}

// A fresh install: every key reads 0.
TEST_F(DaysStart, RunSetUpFromUnwrittenKeys) {
  music->Play();
  Frames(1);
  EXPECT_EQ(QualitySettings::vSyncCount, 0);
  EXPECT_TRUE(vorlaObj->activeSelf());
  EXPECT_TRUE(tobrekObj->activeSelf());
  EXPECT_FALSE(nosObj->activeSelf());
  EXPECT_FALSE(ghostObj->activeSelf());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(musicToggle->isOn());
  EXPECT_TRUE(collectible->activeSelf());
  EXPECT_FLOAT_EQ(vorla->chaseSpeed, 1.5f);  // Easy
}

TEST_F(DaysStart, RunSetUpFromStoredChoices) {
  Key(VorlaSelector, 2);
  Key(Nos, 1);
  Key(Quilleth, 1);
  Key(game::SettingsKeys::Music, 1);
  Key(game::SettingsKeys::TB, 1);
  musicToggle->SetWithoutNotify(false);
  Frames(1);
  EXPECT_FALSE(vorlaObj->activeSelf());
  EXPECT_TRUE(tobrekObj->activeSelf());
  EXPECT_TRUE(nosObj->activeSelf());
  EXPECT_TRUE(ghostObj->activeSelf());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(musicToggle->isOn());
  EXPECT_FALSE(collectible->activeSelf());  // taken in an earlier run, gone for good
}

// During days 1 to 5 the day start keeps an unchosen ghost and, on Practice, the chasers off,
// whatever else switches them on; after game over it lets go.
TEST_F(DaysStart, PerFrameRuleHoldsDuringTheDaysOnly) {
  Key(Difficulty, 4);
  Key(Quilleth, 0);
  Frames(1);
  for (Object* o : {vorlaObj, tobrekObj, nosObj, ghostObj}) o->SetActive(true);
  control->lookXLimit = 0.f;
  Frames(1);
  for (Object* o : {vorlaObj, tobrekObj, nosObj, ghostObj}) EXPECT_FALSE(o->activeSelf());
  EXPECT_FLOAT_EQ(control->lookXLimit, 75.f);

  days->DaysCounter = 6.f;
  for (Object* o : {vorlaObj, tobrekObj, nosObj, ghostObj}) o->SetActive(true);
  Frames(2);
  for (Object* o : {vorlaObj, tobrekObj, nosObj, ghostObj}) EXPECT_TRUE(o->activeSelf());
}

// The new day's enemy selection (13 s after the capture), then the per-frame rule one frame on.
TEST_F(DaysStart, CheckDaysOnPracticeReappliesThePracticeRowThenTheSelection) {
  Key(Difficulty, 4);
  Key(VorlaSelector, 0);
  Frames(1);
  RunTo(9.0);
  nos->chaseSpeed = 9.f;
  ghost->m_speed = ghost->healthDecreaseRate = 9.f;
  RenderSettings::fog = true;
  for (Object* f : creak) f->SetActive(true);
  Capture();
  RunTo(12.95);
  EXPECT_FALSE(vorlaObj->activeSelf());
  RunTo(13.0);
  // The routine has just run in this frame's routine pass.
  EXPECT_TRUE(vorlaObj->activeSelf());
  EXPECT_TRUE(tobrekObj->activeSelf());
  EXPECT_FALSE(nosObj->activeSelf());
  EXPECT_FLOAT_EQ(nos->chaseSpeed, 2.f);
  EXPECT_FLOAT_EQ(ghost->m_speed, 2.f);
  EXPECT_FLOAT_EQ(ghost->healthDecreaseRate, 20.f);
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_EQ(Floors(), "100001");
  Frames(1);
  EXPECT_FALSE(vorlaObj->activeSelf());
  EXPECT_FALSE(tobrekObj->activeSelf());
}

// Edge cases of the selection at the day start (10 s), each read before the next frame.
TEST_F(DaysStart, SelectionAtTheDayStart) {
  struct Case {
    int selector, nos, difficulty;
    bool vorlaOn, tobrekOn, nosOn;
  };
  const Case cases[] = {
      {2, 0, 0, false, true, false},   // only Tobrek
      {1, 1, 2, true, false, true},    // Hard: Vorla and NOS
      {0, 1, 4, false, false, false},  // Practice: none, whatever the others hold
      {7, 1, 0, false, false,
       true},  // an unknown selector leaves them as the day start put them: off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selector << " " << c.nos << " " << c.difficulty);
    TearDown();
    SetUp();
    Key(VorlaSelector, 0);
    Key(Nos, 1);
    Frames(1);
    RunTo(9.0);
    Key(VorlaSelector, c.selector);
    Key(Nos, c.nos);
    Key(Difficulty, c.difficulty);
    Capture();
    RunTo(10.0);
    EXPECT_EQ(vorlaObj->activeSelf(), c.vorlaOn);
    EXPECT_EQ(tobrekObj->activeSelf(), c.tobrekOn);
    EXPECT_EQ(nosObj->activeSelf(), c.nosOn);
  }
}

}  // namespace
}  // namespace lh::test
