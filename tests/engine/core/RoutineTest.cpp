// Timed routines: inline start, scaled waits, expiry after the per-frame steps, stop by name,
// disabled components, deactivated objects and starts on inactive objects.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Registry.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {

// Records every step with the frame it ran in.
class Ticker : public Component {
 public:
  // Shared by Update and the routines, so the order of entries shows which ran first within a
  // frame.
  std::vector<std::string> log;
  int updates = 0;
  void Update() override {
    ++updates;
    log.push_back("update@" + std::to_string(time().frameCount));
  }
  // Started in frame 1 at normal speed this logs a@1, b@61 and c@62: one second is 60 frames, then
  // one frame more.
  Routine Seq() {
    log.push_back("a@" + std::to_string(time().frameCount));
    co_await Wait(1.f);
    log.push_back("b@" + std::to_string(time().frameCount));
    co_await NextFrame();
    log.push_back("c@" + std::to_string(time().frameCount));
  }
  // Logs before it waits, so each start adds a tick at once and another every 30 frames at normal
  // speed. It has no end of its own and must be stopped from outside.
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await Wait(0.5f);
    }
  }
  // The wait comes first so that the failure happens in a resumed step during a frame, not inside
  // the StartRoutine call.
  Routine UsesMissing() {
    log.push_back("before");
    co_await NextFrame();
    Ref<Object> gone;
    gone->SetActive(true);  // missing: ends this routine here
    log.push_back("after");
  }
};

LH_REGISTER_CLASS(Ticker) {
  r.routine("Seq", &Ticker::Seq);
  r.routine("Forever", &Ticker::Forever);
  r.routine("UsesMissing", &Ticker::UsesMissing);
}

namespace {

using test::EngineFixture;
using RoutineTest = EngineFixture;

// Counts exact matches; each comparison adds 0 or 1.
int Count(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (auto& x : v) n += x == s;
  return n;
}

TEST_F(RoutineTest, StartRunsInlineAndWaitsExpireAfterUpdate) {
  auto& t = scene().Create("T").AddComponent<Ticker>();
  Frames(1);  // frame 1
  ASSERT_TRUE(t.StartRoutine("Seq"));
  EXPECT_EQ(t.log.back(), "a@1");  // ran inside the call
  t.log.clear();
  // Update logs in every frame as well, so the last two entries after these frames are the ones
  // from frame 61 and show the order within it.
  Frames(60);  // 60 frames of 1/60 s: the 1 s wait expires on frame 61, after its Update
  ASSERT_GE(t.log.size(), 2u);
  EXPECT_EQ(t.log[t.log.size() - 2], "update@61");
  EXPECT_EQ(t.log.back(), "b@61");
  Frames(1);
  EXPECT_EQ(t.log.back(), "c@62");
  // A routine that has run to its end no longer counts as running.
  EXPECT_EQ(t.RoutineCount("Seq"), 0);
}

TEST_F(RoutineTest, WaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    int frames;
    bool resumed;
  };
  // The one-second wait needs 60 frames at full scale and 120 at half, so each pair checks the
  // frame before and the frame itself. At scale 0 the wait makes no progress, however many frames
  // run.
  for (const Case c : {Case{1.f, 59, false}, Case{1.f, 60, true}, Case{0.5f, 119, false},
                       Case{0.5f, 120, true}, Case{0.f, 600, false}}) {
    // gtest calls SetUp once per test, so each case repeats it by hand.
    SetUp();
    engine.setTimeScale(1.f);
    auto& t = scene().Create("T").AddComponent<Ticker>();
    t.StartRoutine("Seq");
    // Changed after the start, so the case shows that a wait already under way follows the new
    // scale.
    engine.setTimeScale(c.scale);
    Frames(c.frames);
    // No other entry starts with b, so the first letter is enough to tell that Seq got past its
    // wait.
    const bool resumed =
        std::any_of(t.log.begin(), t.log.end(), [](auto& s) { return s[0] == 'b'; });
    EXPECT_EQ(resumed, c.resumed) << "scale " << c.scale << " frames " << c.frames;
  }
  engine.setTimeScale(1.f);
}

TEST_F(RoutineTest, EachStartIsAnInstanceAndStopByNameStopsAll) {
  auto& t = scene().Create("T").AddComponent<Ticker>();
  t.StartRoutine("Forever");
  t.StartRoutine("Forever");
  t.StartRoutine("Seq");
  EXPECT_EQ(t.RoutineCount("Forever"), 2);
  EXPECT_EQ(Count(t.log, "tick"), 2);
  t.StopRoutine("Forever");
  EXPECT_EQ(t.RoutineCount("Forever"), 0);
  EXPECT_EQ(t.RoutineCount("Seq"), 1);  // other names keep running
  // Two seconds let Seq finish, and would have given the two stopped instances four more ticks
  // each.
  Frames(120);
  EXPECT_EQ(Count(t.log, "tick"), 2);
  EXPECT_EQ(t.RoutineCount("Seq"), 0);
}

TEST_F(RoutineTest, KeepsRunningWhileDisabledEndsWhenDeactivated) {
  Object& o = scene().Create("T");
  auto& t = o.AddComponent<Ticker>();
  t.StartRoutine("Forever");
  t.setEnabled(false);
  // Half a second: one tick from the start and one when the wait expires. The component was
  // disabled before its first frame, so updates stays at 0.
  Frames(30);
  EXPECT_EQ(Count(t.log, "tick"), 2);  // disabled: still ticking
  EXPECT_EQ(t.updates, 0);
  o.SetActive(false);
  EXPECT_EQ(t.RoutineCount("Forever"), 0);
  o.SetActive(true);
  // Long enough for two more ticks if the routine had survived the deactivation.
  Frames(60);
  EXPECT_EQ(Count(t.log, "tick"), 2);  // reactivating does not bring it back
}

TEST_F(RoutineTest, DeactivatingAParentEndsRoutinesBelow) {
  Object& parent = scene().Create("P");
  Object& child = scene().Create("C", &parent);
  auto& t = child.AddComponent<Ticker>();
  t.StartRoutine("Forever");
  // Only the parent's own flag is changed, and the child's routine is gone as soon as the call
  // returns, with no frame in between.
  parent.SetActive(false);
  EXPECT_EQ(t.RoutineCount("Forever"), 0);
}

TEST_F(RoutineTest, StartOnInactiveObjectDoesNothing) {
  Object& o = scene().Create("T");
  auto& t = o.AddComponent<Ticker>();
  o.SetActive(false);
  EXPECT_FALSE(t.StartRoutine("Seq"));
  // An empty log shows that not even the first step, which normally runs inside the call, took
  // place.
  EXPECT_TRUE(t.log.empty());
  EXPECT_FALSE(t.StartRoutine("NoSuchRoutine"));
}

TEST_F(RoutineTest, MissingReferenceEndsOnlyThatRoutine) {
  auto& t = scene().Create("T").AddComponent<Ticker>();
  t.StartRoutine("UsesMissing");
  t.StartRoutine("Forever");
  // UsesMissing fails in the first of these frames. Forever ticks at its start and at frame 30,
  // and its next tick would be due at frame 60.
  Frames(31);
  EXPECT_EQ(Count(t.log, "before"), 1);
  EXPECT_EQ(Count(t.log, "after"), 0);
  EXPECT_EQ(t.RoutineCount("UsesMissing"), 0);
  EXPECT_EQ(Count(t.log, "tick"), 2);  // the other routine goes on
  EXPECT_GT(t.updates, 30);
}

// Calling Seq only creates the coroutine in a suspended state; the Routine is then dropped at the
// end of its scope without having run a step.
TEST_F(RoutineTest, CreatingARoutineWithoutStartingDoesNothing) {
  auto& t = scene().Create("T").AddComponent<Ticker>();
  { Routine r = t.Seq(); }
  Frames(5);
  EXPECT_EQ(Count(t.log, "a@0"), 0);
  // A match at position 0 means the entry begins with update, so nothing from Seq was logged in
  // any frame.
  for (auto& s : t.log) EXPECT_EQ(s.rfind("update", 0), 0u);
}

}  // namespace
}  // namespace lh
