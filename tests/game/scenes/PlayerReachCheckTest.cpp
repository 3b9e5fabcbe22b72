// The house at every difficulty, read from its components: what the player must reach with
// his feet is reachable, and the floor things react when he steps on them.
//
// - Every active creaking plank, bear trap and crouch-only zone: he walks into it on his own
//   mover from open floor beside it, and it creaks, catches him, or takes his crouch buttons.
// - Every item of the active preset group and the noise marker lie within 1.5 m of floor he
//   can walk to from the day-start point (gates open: every one opens on the way).
// - Every lock prompt's fixture is seen by his look ray, within its 3 m, from such floor.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

using namespace lh::game;

constexpr float kEye = 1.6f;       // his eye over his feet
constexpr float kLook = 3.f;       // the look ray's reach
constexpr float kNearItem = 1.5f;  // m across from floor he stands on to an item or the marker

std::string At(Vec3 p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return s.str();
}

class PlayerReachCheckTest : public HouseGame, public ::testing::WithParamInterface<int> {
 protected:
  PlayerReachCheckTest() : HouseGame(5) {}
  void SetUp() override {
    Load(House::Difficulty(GetParam()).NoGhost().SkipOpening().ParkChasers());
    player = &Get("Player");
    start = player->transform.position();
    // Every gate open: no obstacle stands in the mesh.
    for (NavMeshObstacle* o : scene().FindComponents<NavMeshObstacle>()) o->setEnabled(false);
    nav().UpdateObstacles();
  }
  NavMesh& nav() { return scene().system<NavMesh>(); }
  // Floor he can walk to from the day start, within `across` m of p horizontally and at most
  // 2.5 m below it; the first of a ring of spots, nearest first.
  std::vector<Vec3> FloorNear(Vec3 p, float across) {
    std::vector<Vec3> out;
    for (float r = 0.f; r <= across + 1e-3f; r += 0.3f)
      for (int k = 0; k < (r == 0.f ? 1 : 12); ++k) {
        const float a = 6.2831853f * float(k) / 12.f;
        const Vec3 probe = p + Vec3(r * std::cos(a), -1.2f, r * std::sin(a));
        Vec3 hit;
        if (!nav().SamplePosition(probe, 1.4f, &hit)) continue;
        if (std::hypot(hit.x - p.x, hit.z - p.z) > across || hit.y > p.y + 0.3f) continue;
        std::vector<Vec3> corners;
        if (!nav().CalculatePath(start, hit, &corners)) continue;
        out.push_back(hit);
      }
    return out;
  }
  // The middle of what the look ray meets on the object.
  static Vec3 Aim(const Object& o) {
    if (const Collider* c = o.GetComponent<Collider>()) {
      const Aabb b = c->bounds();
      return (b.min + b.max) * 0.5f;
    }
    return o.transform.position();
  }
  bool SeenFrom(Vec3 feet, const Object& target) {
    const Vec3 eye = feet + Vec3(0.f, kEye, 0.f);
    const Vec3 to = Aim(target) - eye;
    if (glm::length(to) > kLook || glm::length(to) < 0.05f) return false;
    RaycastHit hit;
    if (!Physics::Raycast(scene(), eye, glm::normalize(to), kLook, ~256u, hit)) return false;
    for (const Object* o = hit.object; o; o = o->parent())
      if (o == &target) return true;
    return false;
  }
  // He walks from open floor beside `at` straight onto it until `reacted` holds (at most 2 s);
  // "" when it did, else where he tried from.
  template <class F>
  std::string StepOnto(Vec3 at, F reacted) {
    auto* mover = player->GetComponent<CharacterController>();
    std::string tried;
    for (int k = 0; k < 8; ++k) {
      const float a = 6.2831853f * float(k) / 8.f;
      const Vec3 dir{std::cos(a), 0.f, std::sin(a)};
      Vec3 from;
      if (!nav().SamplePosition(at + dir * 1.3f, 0.6f, &from)) continue;
      if (std::fabs(from.y - at.y) > 0.8f) continue;
      player->transform.setPosition(from + Vec3(0.f, 0.05f, 0.f));
      Frames(3);
      if (reacted()) return "";  // beside it already counts: he is on it
      Vec3 go = at - from;
      go.y = 0.f;
      if (glm::length(go) < 0.01f) continue;
      go = glm::normalize(go);
      for (int f = 0; f < 120; ++f) {
        mover->Move(go * (3.5f / 60.f) + Vec3(0.f, -0.05f, 0.f));
        Frames(1);
        if (reacted()) return "";
      }
      tried += " " + At(from);
    }
    return tried.empty() ? "no open floor beside it" : "walked in from" + tried;
  }
  Object* player = nullptr;
  Vec3 start{0.f};
};

TEST_P(PlayerReachCheckTest, HisFeetReachWhatHeMustReachAndTheFloorThingsReact) {
  auto live = [](const Component* c) { return c->object().activeInHierarchy() && c->enabled(); };
  // Reach first: stepping on things moves him and springs traps.
  // Items of the active group, and the noise marker.
  const std::set<std::string> items = {"Battery",     "chaincutter", "oldkey", "secretkey",
                                       "screwdriver", "padlock",     "teddy",  "hammer",
                                       "shotgun",     "lever"};
  int itemCount = 0;
  for (auto& o : scene().objects()) {
    if (!items.count(o->tag) || !o->activeInHierarchy()) continue;
    bool held = false;  // the hand objects under the player
    for (const Object* p = o.get(); p; p = p->parent()) held = held || p == player;
    if (held) continue;
    ++itemCount;
    EXPECT_FALSE(FloorNear(o->transform.position(), kNearItem).empty())
        << o->name << " at " << At(o->transform.position()) << " is out of his reach";
  }
  EXPECT_GE(itemCount, 10);
  if (Object* marker = scene().FindAny("ItemLastSeen")) {
    EXPECT_FALSE(FloorNear(marker->transform.position(), kNearItem).empty())
        << "the noise marker at " << At(marker->transform.position());
  }
  // Lock prompts: the fixtures the look ray turns into a prompt.
  const std::set<std::string> locks = {"LeverPlace", "BookPlace", "plank",  "plank2", "plank3",
                                       "plank4",     "lock",      "torus",  "piano",  "pianodoor",
                                       "startbox",   "itempanel", "screw1", "screw2", "screw11",
                                       "screw22",    "trig"};
  std::set<std::string> seen;
  for (auto& o : scene().objects()) {
    if (!locks.count(o->tag) || !o->activeInHierarchy()) continue;
    if (o->tag == "piano") continue;  // seen once the piano door is open (the door is checked)
    bool ok = false;
    for (Vec3 spot : FloorNear(Aim(*o), kLook)) ok = ok || SeenFrom(spot, *o);
    EXPECT_TRUE(ok) << o->name << " (" << o->tag << ") at " << At(Aim(*o))
                    << " is seen from no floor he reaches";
    seen.insert(o->tag);
  }
  EXPECT_GE(seen.size(), 12u);

  // The floor things, stepped on.
  int floorThings = 0;
  for (CreakFloor* f : scene().FindComponents<CreakFloor>()) {
    if (!live(f) || !f->Trigger) continue;
    ++floorThings;
    f->Creak->Stop();
    EXPECT_EQ(StepOnto(f->Trigger->transform().position(), [&] { return f->Creak->isPlaying(); }),
              "")
        << f->object().name << " never creaked";
    Frames(150);  // its cooldown
  }
  for (CrouchBlock* z : scene().FindComponents<CrouchBlock>()) {
    if (!live(z)) continue;
    ++floorThings;
    const Collider* c = z->object().GetComponent<Collider>();
    ASSERT_NE(c, nullptr);
    const Aabb b = c->bounds();
    const Vec3 floor{(b.min.x + b.max.x) * 0.5f, b.min.y, (b.min.z + b.max.z) * 0.5f};
    EXPECT_EQ(StepOnto(floor, [&] { return z->Inhole; }), "")
        << z->object().name << " never took his crouch buttons";
    player->transform.setPosition(start + Vec3(0.f, 0.05f, 0.f));
    Frames(3);
  }
  for (EnterBearTrap* t : scene().FindComponents<EnterBearTrap>()) {
    if (!live(t) || !t->Trap) continue;
    ++floorThings;
    EXPECT_EQ(StepOnto(t->Trap->transform.position(), [&] { return t->PlayerStucked; }), "")
        << t->Trap->name << " never caught him";
    player->transform.setPosition(start + Vec3(0.f, 0.05f, 0.f));  // it lets go of him
    Frames(3);
  }
  EXPECT_GE(floorThings, 8);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, PlayerReachCheckTest, ::testing::Range(0, 6));

}  // namespace
}  // namespace lh::test
