// The bake at scene load takes the static solid colliders and nothing else.
#include <functional>
#include <string>

#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "tests/engine/nav/NavFixture.hpp"

namespace lh {
namespace {

Object& BoxAt(Scene& s, const std::string& name, Vec3 at, Vec3 size) {
  Object& o = s.Create(name);
  o.transform.localPosition = at;
  o.AddComponent<BoxCollider>(size);
  return o;
}

// 10 x 6 floor; a wall across x = 0 leaves one gap at z 1.5 .. 3, where the candidate goes.
void Room(Scene& s) {
  BoxAt(s, "Floor", {0, -0.1f, 0}, {10, 0.2f, 6});
  BoxAt(s, "Wall", {0, 1, -0.75f}, {0.2f, 2, 4.5f});
}

bool GapOpen(Scene& s) {
  return s.system<NavMesh>().CalculatePath({-3, 0, 2.25f}, {3, 0, 2.25f}, nullptr);
}

TEST(NavColliders, SceneLoadBakesOnlyStaticSolids) {
  struct Case {
    const char* name;
    std::function<void(Object&)> make;
    bool blocks;
  };
  const Case cases[] = {
      {"static box", [](Object&) {}, true},
      {"kinematic body", [](Object& o) { o.AddComponent<Rigidbody>().isKinematic = true; }, true},
      {"dynamic body", [](Object& o) { o.AddComponent<Rigidbody>().isKinematic = false; }, false},
      {"trigger", [](Object& o) { o.GetComponent<BoxCollider>()->isTrigger = true; }, false},
      {"inactive", [](Object& o) { o.SetActive(false); }, false},
      {"collider disabled", [](Object& o) { o.GetComponent<BoxCollider>()->setEnabled(false); },
       false},
      {"obstacle switched off",
       [](Object& o) { o.AddComponent<NavMeshObstacle>().setEnabled(false); }, false},
      {"unbaked layer", [](Object& o) { o.layer = 9; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.AddScene(0, "room", [&c](Scene& s) {
      s.system<NavMesh>().settings.layerMask = ~(1u << 9);
      Room(s);
      c.make(BoxAt(s, "Candidate", {0, 1, 2.25f}, {0.4f, 2, 1.5f}));
    });
    engine.LoadScene(0);
    Scene& s = *engine.scene();
    ASSERT_TRUE(s.system<NavMesh>().baked());
    EXPECT_EQ(!GapOpen(s), c.blocks);
  }
}

TEST(NavColliders, AgentsOfTheSceneArePlacedAtLoadAndRebakeSeesMovedScenery) {
  Engine engine;
  engine.AddScene(0, "room", [](Scene& s) {
    Room(s);
    Object& a = s.Create("Chaser");
    a.transform.localPosition = {-3, 0, -2};
    a.AddComponent<NavMeshAgent>();
  });
  engine.LoadScene(0);
  Scene& s = *engine.scene();
  auto* agent = s.Find("Chaser")->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(GapOpen(s));
  ASSERT_TRUE(agent->SetDestination({3, 0, -2}));
  for (int i = 0; i < 10; ++i) engine.Frame(1.f / 60.f);

  // A cupboard pushed into the gap by the scene: only a rebake knows.
  Object& cupboard = BoxAt(s, "Cupboard", {0, 1, 2.25f}, {0.4f, 2, 1.5f});
  (void)cupboard;
  EXPECT_TRUE(GapOpen(s));
  ASSERT_TRUE(s.system<NavMesh>().Rebake());
  EXPECT_FALSE(GapOpen(s));
  EXPECT_TRUE(agent->isOnNavMesh());
  // Still heading for the destination, which it can no longer reach: it stays on its side.
  EXPECT_TRUE(agent->hasPath());
  for (int i = 0; i < 300; ++i) engine.Frame(1.f / 60.f);
  EXPECT_LT(agent->transform().position().x, 0.f);
  EXPECT_GT(s.system<NavMesh>().lastBakeMs(), 0.0);
}

}  // namespace
}  // namespace lh
