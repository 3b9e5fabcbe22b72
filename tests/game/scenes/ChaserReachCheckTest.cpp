// The house at every difficulty, read from its components: every place a chaser is sent can be
// reached by its path agent from where it starts the day and comes back after a knock-down,
// and the rule that ends its walk can hold where the path ends.
//
// - Route points nav1 ... nav9 of each chaser: it counts as at a point within 1 m of it (its
//   stopping distance grows to 1.2 there), so the path must end within 1 m.
// - The noise marker wherever a noise source puts it (a creaking plank, a trap's jaws, the
//   piano, a falling prop, and where it lies at the start), for Vorla and NOS, who run to it:
//   the investigation ends within 2 m of it once the path is walked, so the path must end
//   within 2 m.
// - The respawn points and the ghost's return points lie on the mesh.
//
// The piano is heard only once its door is open, so its noise is checked with the door open.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/ObjectFallSound.hpp"
#include "game/interaction/PianoSound.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/puzzles/Locks.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

constexpr float kAtPoint = 1.f;   // m: a route point counts as reached
constexpr float kAtNoise = 2.f;   // m: the investigation ends with the path walked
constexpr float kOnMesh = 0.35f;  // m from a point to the mesh under it

std::string At(Vec3 p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return s.str();
}

class ChaserReachCheckTest : public HouseGame, public ::testing::WithParamInterface<int> {
 protected:
  ChaserReachCheckTest() : HouseGame(3) {}
  void SetUp() override {
    Load(House::Difficulty(GetParam()).Nos().Ghost());
    Frames(1);
  }
  NavMesh& nav() { return scene().system<NavMesh>(); }
  // Where a chaser stands when it sets off: its object at the day start, its spawn point.
  std::vector<Vec3> StartsOf(const Chaser& c) {
    std::vector<Vec3> out{c.transform().position()};
    for (ChaserRespawner* r : scene().FindComponents<ChaserRespawner>())
      if (r->AI && &r->AI->object() == &c.object() && r->SpawnPoint)
        out.push_back(r->SpawnPoint->transform.position());
    return out;
  }
  // "" when the path from `from` toward `to` ends within `within` m of it (straight line, as
  // the chasers measure), else what is wrong.
  std::string Reach(Vec3 from, Vec3 to, float within) {
    nav().UpdateObstacles();
    std::vector<Vec3> corners;
    nav().CalculatePath(from, to, &corners);
    if (corners.empty()) return "no path from " + At(from);
    const float left = glm::distance(corners.back(), to);
    if (left <= within) return "";
    return "the path from " + At(from) + " ends " + std::to_string(left) + " m off, at " +
           At(corners.back());
  }
};

TEST_P(ChaserReachCheckTest, EveryPlaceAChaserIsSentIsReachedAndItsArrivalCanHold) {
  ASSERT_TRUE(nav().baked());
  // The piano is played with its door open.
  if (Locks* locks = scene().FindComponent<Locks>()) {
    locks->PianoDoor();
    Frames(180);
  }
  // Every chaser the house holds, on or off at this difficulty (the enemy choice can bring
  // any of them in).
  std::vector<Chaser*> chasers;
  for (auto& o : scene().objects())
    for (auto& c : o->components())
      if (auto* chaser = dynamic_cast<Chaser*>(c.get())) chasers.push_back(chaser);
  ASSERT_FALSE(chasers.empty());

  // Route points.
  for (Chaser* c : chasers) {
    const Ref<Object>* navs[] = {&c->nav1, &c->nav2, &c->nav3, &c->nav4, &c->nav5,
                                 &c->nav6, &c->nav7, &c->nav8, &c->nav9};
    for (Vec3 from : StartsOf(*c))
      for (const Ref<Object>* n : navs) {
        ASSERT_TRUE(*n) << c->object().name;
        EXPECT_EQ(Reach(from, (*n)->transform.position(), kAtPoint), "")
            << c->object().name << " to " << (*n)->name;
      }
  }

  // The noise marker's places, for the two who hear.
  struct Noise {
    std::string what;
    Vec3 at;
  };
  std::vector<Noise> noises;
  auto live = [](const Component* c) { return c->object().activeInHierarchy(); };
  for (CreakFloor* f : scene().FindComponents<CreakFloor>())
    if (live(f) && f->Trigger)
      noises.push_back({f->object().name, f->Trigger->transform().position()});
  for (EnterBearTrap* t : scene().FindComponents<EnterBearTrap>())
    if (live(t) && t->BearTrapAnim)
      noises.push_back(
          {t->Trap ? t->Trap->name : "a trap", t->BearTrapAnim->object().transform.position()});
  for (PianoSound* p : scene().FindComponents<PianoSound>())
    if (live(p) && p->Piano) noises.push_back({"the piano", p->Piano->transform.position()});
  for (ObjectFallSound* o : scene().FindComponents<ObjectFallSound>())
    if (live(o)) noises.push_back({o->object().name, o->transform().position()});
  ASSERT_FALSE(noises.empty());
  int listeners = 0;
  for (Chaser* c : chasers) {
    if (!dynamic_cast<Vorla*>(c) && !dynamic_cast<NOS*>(c)) continue;
    ++listeners;
    ASSERT_TRUE(c->Itemlastseen);
    noises.push_back({"the marker at the start", c->Itemlastseen->transform.position()});
    for (Vec3 from : StartsOf(*c))
      for (const Noise& n : noises)
        EXPECT_EQ(Reach(from, n.at, kAtNoise), "") << c->object().name << " to " << n.what;
    noises.pop_back();
  }
  EXPECT_GT(listeners, 0);

  // Where chasers and the ghost come back to stand on the mesh.
  std::vector<std::pair<std::string, Object*>> spots;
  for (ChaserRespawner* r : scene().FindComponents<ChaserRespawner>())
    spots.push_back({r->object().name + "'s spawn point", r->SpawnPoint.get()});
  if (DaysManager* d = scene().FindComponent<DaysManager>())
    for (Object* o : {d->RespawnPointVorla.get(), d->RespawnPointTobrek.get(),
                      d->RespawnPointNOS.get(), d->QuillethRespawn.get()})
      spots.push_back({o ? o->name : "a day-start point", o});
  if (QuillethAI* g = scene().FindComponent<QuillethAI>())
    spots.push_back({"the ghost's return point", g->teleportDestinations2.get()});
  for (const auto& [what, o] : spots) {
    ASSERT_NE(o, nullptr) << what;
    Vec3 hit;
    EXPECT_TRUE(nav().SamplePosition(o->transform.position(), kOnMesh, &hit))
        << what << " at " << At(o->transform.position()) << " is off the mesh";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, ChaserReachCheckTest, ::testing::Range(0, 6));

}  // namespace
}  // namespace lh::test
