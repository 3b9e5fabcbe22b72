// Containment at the engine's boundary: scene loads never free running code, any exception
// ends only its callback, the game clock stays finite, faults are logged once naming where,
// and a class name can be registered only once.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {

// Loads scene 1 from a routine's first step and from an operation, then keeps using its own
// members: a load that freed the old scene at once would be a use after free here.
class Loader : public Component {
 public:
  int after = 0;
  Routine LoadFirst() {
    engine().LoadScene(1);
    ++after;
    co_await Wait(1.f);
  }
  void LoadNow() {
    engine().LoadScene(1);
    ++after;
  }
  void Update() override {
    if (loadInUpdate) LoadNow();
  }
  bool loadInUpdate = false;
};

LH_REGISTER_CLASS(Loader) {
  r.routine("LoadFirst", &Loader::LoadFirst);
  r.op("LoadNow", &Loader::LoadNow);
  r.field("after", &Loader::after);
}

// Throws whatever it is told to from Update, and counts the frames it saw.
class Thrower : public Component {
 public:
  enum Kind { None, Missing, Std, Int } kind = None;
  Ref<Object> target;
  int updates = 0;
  void Update() override {
    ++updates;
    if (kind == Missing) target->SetActive(false);
    if (kind == Std) throw std::runtime_error("boom");
    if (kind == Int) throw 42;
  }
  Routine UsesMissing() {
    target->SetActive(false);
    co_return;
  }
};

LH_REGISTER_CLASS(Thrower) {
  r.field("updates", &Thrower::updates);
  r.routine("UsesMissing", &Thrower::UsesMissing);
}

// Counts its wake-ups: a component of a scene that failed to build must never wake.
class Waker : public Component {
 public:
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

LH_REGISTER_CLASS(Waker) {}

namespace {

using test::EngineFixture;

class SafetyTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine.AddScene(1, "other", [](Scene& s) { s.Create("OtherMarker"); });
    Log::Clear();
  }
  long LogCount(const std::string& line) {
    return std::count(Log::Lines().begin(), Log::Lines().end(), line);
  }
};

TEST_F(SafetyTest, LoadFromARoutinesFirstStepOutsideAFrameWaitsForASafePoint) {
  Loader& l = scene().Create("L").AddComponent<Loader>();
  ASSERT_TRUE(l.StartRoutine("LoadFirst"));  // as a scenario press does, outside a frame
  EXPECT_EQ(l.after, 1);
  EXPECT_EQ(engine.scene()->index(), 0);
  EXPECT_TRUE(engine.loadPending());
  engine.ApplyPendingLoad();
  EXPECT_EQ(engine.scene()->index(), 1);
  EXPECT_NE(engine.scene()->Find("OtherMarker"), nullptr);
}

TEST_F(SafetyTest, LoadFromAGuardedOperationOutsideAFrameHappensAtTheNextFrame) {
  Loader& l = scene().Create("L").AddComponent<Loader>();
  const ClassInfo& info = *Registry::instance().find("Loader");
  Scene::Guard("press", [&] { info.ops.at("LoadNow")(l); });
  EXPECT_EQ(l.after, 1);
  EXPECT_EQ(engine.scene()->index(), 0);
  Frames(1);  // loads before the frame runs any of the old scene
  EXPECT_EQ(engine.scene()->index(), 1);
  EXPECT_FALSE(engine.loadPending());
}

TEST_F(SafetyTest, LoadInsideAFrameHappensAtItsEndAndTopLevelLoadsAtOnce) {
  Loader& l = scene().Create("L").AddComponent<Loader>();
  l.loadInUpdate = true;
  Frames(1);
  EXPECT_EQ(engine.scene()->index(), 1);
  engine.LoadScene(0);  // nothing of the scene on the stack: at once
  EXPECT_EQ(engine.scene()->index(), 0);
}

TEST_F(SafetyTest, ABuilderThatThrowsFailsTheLoadAndNothingOfItsSceneRuns) {
  engine.AddScene(2, "Broken", [](Scene& s) {
    s.Create("Early").AddComponent<Waker>();
    throw std::runtime_error("house: door 4 (hall): no leaf");
  });
  Waker::awakes = 0;
  EXPECT_TRUE(engine.LoadScene(2));  // a known scene: the load was made, and failed
  EXPECT_EQ(engine.scene(), nullptr);
  EXPECT_EQ(engine.loadError(), "scene 'Broken' did not load: house: door 4 (hall): no leaf");
  EXPECT_EQ(LogCount("error in scene build: house: door 4 (hall): no leaf"), 1);
  Frames(3);  // frames with no scene run nothing
  EXPECT_EQ(Waker::awakes, 0);
  // The next load that builds plays, and the error is gone.
  engine.LoadScene(1);
  ASSERT_NE(engine.scene(), nullptr);
  EXPECT_NE(engine.scene()->Find("OtherMarker"), nullptr);
  EXPECT_EQ(engine.loadError(), "");
}

TEST_F(SafetyTest, AnyExceptionEndsOnlyItsCallbackAndIsLoggedOnceNamingWhere) {
  struct Case {
    Thrower::Kind kind;
    const char* line;
  };
  for (Case c : {Case{Thrower::Missing, "missing reference in T0.Thrower.Update"},
                 Case{Thrower::Std, "error in T1.Thrower.Update: boom"},
                 Case{Thrower::Int, "error in T2.Thrower.Update: unknown exception"}}) {
    SCOPED_TRACE(c.line);
    Log::Clear();
    const std::string name = "T" + std::to_string(int(c.kind) - 1);
    Thrower& t = scene().Create(name).AddComponent<Thrower>();
    Thrower& bystander = scene().Create("B").AddComponent<Thrower>();
    t.kind = c.kind;
    Frames(3);
    EXPECT_EQ(t.updates, 3);  // every frame starts afresh
    EXPECT_EQ(bystander.updates, 3);
    EXPECT_EQ(LogCount(c.line), 1);
    // Once per class and callback: a second object of the class adds no line.
    Thrower& again = scene().Create("Again").AddComponent<Thrower>();
    again.kind = c.kind;
    Frames(2);
    EXPECT_EQ(again.updates, 2);
    EXPECT_EQ(Log::Lines().size(), 1u);
    t.kind = again.kind = Thrower::None;
  }
}

TEST_F(SafetyTest, MissingReferenceInARoutineNamesTheRoutine) {
  Thrower& t = scene().Create("R").AddComponent<Thrower>();
  EXPECT_TRUE(t.StartRoutine("UsesMissing"));
  EXPECT_EQ(LogCount("missing reference in R.Thrower.routine UsesMissing"), 1);
  EXPECT_FALSE(t.StartRoutine("NoSuchRoutine"));
  EXPECT_FALSE(t.StartRoutine("NoSuchRoutine"));
  EXPECT_EQ(LogCount("unknown routine Thrower.NoSuchRoutine (started on R)"), 1);
}

TEST_F(SafetyTest, NonFiniteTimeScaleAndFrameTimeNeverReachTheClock) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  engine.setTimeScale(0.5f);
  for (float bad : {nan, inf, -inf}) engine.setTimeScale(bad);
  EXPECT_EQ(engine.time().timeScale, 0.5f);  // refused, the scale unchanged
  engine.setTimeScale(-3.f);
  EXPECT_EQ(engine.time().timeScale, 0.f);
  engine.setTimeScale(1e30f);
  EXPECT_EQ(engine.time().timeScale, Engine::kMaxTimeScale);
  engine.setTimeScale(1.f);

  for (float bad : {nan, inf, -inf, -1.f}) engine.Frame(bad);
  EXPECT_EQ(engine.time().time, 0.0);
  engine.Frame(1e9f);
  EXPECT_EQ(engine.time().time, double(Engine::kMaxFrameTime));

  // Written straight into the clock's fields, a NaN scale is caught at the next frame.
  engine.time().timeScale = nan;
  engine.Frame(1.f / 60.f);
  EXPECT_TRUE(std::isfinite(engine.time().time));
  EXPECT_EQ(engine.time().timeScale, 0.f);

  // Delayed destroys still happen once the clock runs again.
  engine.setTimeScale(1.f);
  Object& o = scene().Create("Doomed");
  scene().Destroy(o, 0.5f);
  Frames(40);
  EXPECT_EQ(scene().FindAny("Doomed"), nullptr);
}

class Dup1 : public Component {};
class Dup2 : public Component {};

TEST(RegistryDeathTest, ASecondClassUnderATakenNameFailsAtStartUp) {
  EXPECT_DEATH(
      {
        ClassRegistrar<Dup1> a("DupName", [](ClassBuilder<Dup1>&) {});
        ClassRegistrar<Dup2> b("DupName", [](ClassBuilder<Dup2>&) {});
      },
      "class name 'DupName' registered twice");
  EXPECT_DEATH(Registry::instance().add("Loader", typeid(Dup1)),
               "class name 'Loader' registered twice");
}

}  // namespace
}  // namespace lh
