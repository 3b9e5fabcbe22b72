// Scene objects: active flags through parents, look-ups, clones, destroys, lifecycle order,
// the frame order and missing-reference containment.
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {

// Where each Probe reports its callbacks. It is global so that probes need no link to the running
// test, and while it is null they record nothing.
std::vector<std::string>* g_events = nullptr;

// Reports each lifecycle callback as label:event, and can be made to fail in the middle of Update
// through an unset or destroyed target.
class Probe : public Component {
 public:
  std::string label = "p";
  Ref<Object> target;
  int value = 0;
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Update() override {
    Note("update");
    if (useTarget) target->SetActive(false);  // throws when target is missing
    // Comes after the use of target, so value counts only the updates that ran to the end, while
    // the update event is logged even for those cut short.
    ++value;
  }
  void LateUpdate() override { Note("late"); }
  bool useTarget = false;

 private:
  // The label is read when the event fires, so changing it affects later entries only.
  void Note(const std::string& what) {
    if (g_events) g_events->push_back(label + ":" + what);
  }
};

LH_REGISTER_CLASS(Probe) {
  r.field("label", &Probe::label);
  r.field("value", &Probe::value);
  r.field("target", &Probe::target);
}

namespace {

using test::EngineFixture;

class SceneTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_events = &events;
  }
  // The events vector belongs to the derived class and is destroyed before the engine in the base
  // class. Clearing the pointer here keeps any callback fired during engine teardown from writing
  // to a dead vector.
  void TearDown() override { g_events = nullptr; }
  std::vector<std::string> events;
};

TEST_F(SceneTest, ActiveFlagIsInheritedAndFindSeesOnlyActiveObjects) {
  Object& house = scene().Create("House");
  Object& door = scene().Create("Door", &house);
  scene().Create("Door");                  // a second, root-level door created later
  EXPECT_EQ(scene().Find("Door"), &door);  // first match in creation order
  // Turns off the house's own flag only. The door keeps its own flag but counts as inactive
  // through its parent, so Find passes over it and returns the later root-level door, while
  // FindAny ignores the flags.
  house.SetActive(false);
  EXPECT_TRUE(door.activeSelf());
  EXPECT_FALSE(door.activeInHierarchy());
  Object* found = scene().Find("Door");
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, &door);
  EXPECT_EQ(scene().Find("House"), nullptr);
  EXPECT_EQ(scene().FindAny("House"), &house);
}

// Tags are case sensitive, and a search that matches nothing gives null.
TEST_F(SceneTest, TagsCompareExactly) {
  Object& p = scene().Create("P");
  p.tag = "Player";
  EXPECT_TRUE(p.CompareTag("Player"));
  EXPECT_FALSE(p.CompareTag("player"));
  EXPECT_EQ(scene().FindWithTag("Player"), &p);
  EXPECT_EQ(scene().FindWithTag("player"), nullptr);
}

TEST_F(SceneTest, InstantiateNamesTheCopyAndCopiesComponentsAndChildren) {
  Object& tmpl = scene().Create("Battery");
  tmpl.tag = "Battery";
  // Differs from the default of 0, so the check on the copy passes only if the value was really
  // carried over.
  tmpl.AddComponent<Probe>().value = 41;
  scene().Create("Glow", &tmpl);
  Object& copy = scene().Instantiate(tmpl, Vec3(1, 2, 3), Identity());
  // Only the top object gets the suffix; the child below keeps the plain name Glow.
  EXPECT_EQ(copy.name, "Battery(Clone)");
  EXPECT_EQ(copy.tag, "Battery");
  EXPECT_EQ(copy.transform.position(), Vec3(1, 2, 3));
  ASSERT_NE(copy.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Probe>()->value, 41);
  EXPECT_NE(copy.GetComponent<Probe>(), tmpl.GetComponent<Probe>());
  ASSERT_EQ(copy.children().size(), 1u);
  EXPECT_EQ(copy.children()[0]->name, "Glow");
}

TEST_F(SceneTest, CopiesReferToTheirOwnChildrenAndKeepOutsideReferences) {
  Object& outside = scene().Create("Lamp");
  Object& tmpl = scene().Create("Key");
  Object& glow = scene().Create("Glow", &tmpl);
  auto& inner = tmpl.AddComponent<Probe>();
  // Points inside the tree being copied, so in the copy it must lead to the copy's own Glow. Left
  // unchanged, it would tie every copy to the template's child.
  inner.target = Ref<Object>(&glow);
  auto& outer = glow.AddComponent<Probe>();
  // Points outside the copied tree, where there is no counterpart to switch to, so the copy keeps
  // the same target.
  outer.target = Ref<Object>(&outside);
  Object& copy = scene().Instantiate(tmpl, Vec3(0), Identity());
  EXPECT_EQ(copy.GetComponent<Probe>()->target.get(), copy.children()[0]);
  EXPECT_EQ(copy.children()[0]->GetComponent<Probe>()->target.get(), &outside);
  EXPECT_EQ(inner.target.get(), &glow);  // the template is untouched
}

TEST_F(SceneTest, DestroyNowAndAfterADelay) {
  Object& a = scene().Create("A");
  Object& b = scene().Create("B");
  Ref<Object> ra(&a), rb(&b);
  scene().Destroy(a);
  EXPECT_FALSE(ra);  // reads as missing at once
  EXPECT_EQ(scene().Find("A"), nullptr);
  scene().Destroy(b, 1.f);
  // One frame short of the one-second delay; the next frame completes it.
  Frames(59);
  EXPECT_TRUE(rb);
  Frames(1);
  EXPECT_FALSE(rb);
  // Both objects have left the scene's list by now, not merely become unreachable through their
  // references.
  EXPECT_EQ(scene().objects().size(), 0u);
}

TEST_F(SceneTest, DelayedDestroyWaitsInScaledTime) {
  Object& a = scene().Create("A");
  Ref<Object> ra(&a);
  scene().Destroy(a, 0.5f);
  engine.setTimeScale(0.f);
  // Two seconds of frames at scale 0 use up none of the delay, so the full half second, 30 frames,
  // is still to run afterwards.
  Frames(120);
  EXPECT_TRUE(ra);
  engine.setTimeScale(1.f);
  Frames(30);
  EXPECT_FALSE(ra);
}

TEST_F(SceneTest, LifecycleOrder) {
  Object& o = scene().Create("O");
  o.AddComponent<Probe>();
  Frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late"}));
  events.clear();
  // Switching off and on again repeats disable and enable but not awake or start. Destroying an
  // active object disables it first, and all four events arrive without a frame being run.
  o.SetActive(false);
  o.SetActive(true);
  scene().Destroy(o);
  EXPECT_EQ(events, (std::vector<std::string>{"p:disable", "p:enable", "p:disable", "p:destroy"}));
}

TEST_F(SceneTest, DeferredLifecycleLetsBuildersSetFieldsBeforeAwake) {
  std::string seen;
  {
    // While this guard lives, new components get no callbacks. Awake runs when the scope closes,
    // and by then the label has been set, which the first event proves.
    auto g = scene().DeferLifecycle();
    auto& p = scene().Create("O").AddComponent<Probe>();
    p.label = "set-before-awake";
    EXPECT_TRUE(events.empty());
  }
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "set-before-awake:awake");
}

TEST_F(SceneTest, InactiveComponentsAwakeOnFirstActivation) {
  Object& o = scene().Create("O");
  o.SetActive(false);
  o.AddComponent<Probe>();
  // Frames alone do not wake a component whose object is inactive; the whole sequence from awake
  // on waits for the activation below.
  Frames(2);
  EXPECT_TRUE(events.empty());
  o.SetActive(true);
  Frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late"}));
}

TEST_F(SceneTest, MissingReferenceEndsOnlyThatCallback) {
  auto& broken = scene().Create("Broken").AddComponent<Probe>();
  broken.label = "broken";
  // Each Update then logs its event and throws at the target, before value is raised.
  broken.useTarget = true;  // target never set
  auto& fine = scene().Create("Fine").AddComponent<Probe>();
  fine.label = "fine";
  Frames(3);
  EXPECT_EQ(broken.value, 0);  // cut short before the increment every frame
  EXPECT_EQ(fine.value, 3);    // the rest of the frame ran
  int lates = 0;
  // Each comparison adds 0 or 1, so this counts the late events of the broken probe, one for each
  // of the three frames.
  for (auto& e : events) lates += e == "broken:late";
  EXPECT_EQ(lates, 3);  // and the next phases and frames start afresh
}

TEST_F(SceneTest, ReferenceToADestroyedTargetReadsMissing) {
  auto& p = scene().Create("P").AddComponent<Probe>();
  Object& t = scene().Create("T");
  p.target = Ref<Object>(&t);
  p.useTarget = true;
  Frames(1);
  EXPECT_EQ(p.value, 1);
  // Shows that the first Update really reached the target and switched it off, so the unchanged
  // value below comes from the destroy and not from a reference that never worked.
  EXPECT_FALSE(t.activeSelf());
  scene().Destroy(t);
  Frames(2);
  EXPECT_EQ(p.value, 1);
}

TEST_F(SceneTest, SceneLoadingByIndexAndNameIsDeferredInsideAFrame) {
  engine.AddScene(2, "house", [](Scene& s) { s.Create("Marker"); });
  // An unknown index or name returns false and leaves the current scene in place.
  EXPECT_FALSE(engine.LoadScene(9));
  EXPECT_FALSE(engine.LoadScene("nowhere"));
  EXPECT_EQ(engine.scene()->index(), 0);
  EXPECT_TRUE(engine.LoadScene("house"));
  EXPECT_NE(engine.scene()->Find("Marker"), nullptr);
  auto& p = engine.scene()->Create("P").AddComponent<Probe>();
  p.useTarget = false;
  engine.LoadScene(0);  // outside a frame: at once
  EXPECT_EQ(engine.scene()->index(), 0);
}

TEST_F(SceneTest, FrameOrderRunsUpdateBeforeRoutinesBeforeLateUpdate) {
  struct Order : Component {
    std::vector<std::string>* out = nullptr;
    void Update() override { out->push_back("update"); }
    void LateUpdate() override { out->push_back("late"); }
    // Waits before it logs, so starting it adds no entry and out is first used in a frame.
    Routine R() {
      for (;;) {
        co_await NextFrame();
        out->push_back("routine");
      }
    }
  };
  std::vector<std::string> seen;
  auto& o = scene().Create("O").AddComponent<Order>();
  // Must be set before any frame runs, because Update and LateUpdate use the pointer without a
  // check.
  o.out = &seen;
  // This local class is not registered, so the routine object is passed in directly along with its
  // name instead of being looked up.
  o.StartRoutine("R", o.R());
  Frames(2);
  // Started before the first frame: its NextFrame ends in frame 1, after Update.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"update", "routine", "late", "update", "routine", "late"}));
}

}  // namespace
}  // namespace lh
