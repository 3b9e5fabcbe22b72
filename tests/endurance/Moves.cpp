// Walking as a player does: face the next corner of the mesh path and hold the stick forward.
// The mesh is the chasers' and ignores closed doors (they open them), so the walk meets what
// stops a player: a closed door (opened with its prompt), a prop (stepped round), an armed
// bear trap (the route bends round it; one that catches him anyway is pried open with the
// trap's hold control).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr float kArrive = 1.f;                      // m from the target, horizontally
constexpr float kCorner = 0.35f;                    // m from a corner before turning to the next
constexpr float kStuckTime = 0.75f;                 // s without progress that count as stopped
constexpr float kStuckMove = 0.15f;                 // m of progress expected in that time
constexpr float kHeapLanes[] = {0.f, 0.5f, -0.5f};  // m across the corridor, off its middle
// s he waits for a way out of the chasers' sight (a patrol passes, or parks, within a minute)
constexpr double kPatience = 60.0;
constexpr float kTrapClear = 0.9f;  // m a route keeps from an armed trap's middle

// Horizontal distance from p to the segment a-b.
float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(ap - ab * t);
}

}  // namespace

// Whether the route runs through door n's doorway (the middle of its leaf when shut) and on
// beyond it; one that ends at the door (to unlock it) does not.
static bool RunsThrough(Scene& scene, const std::vector<Vec3>& route, int n) {
  Object* leaf = scene.FindAny("Door" + std::to_string(n) + "Leaf");
  if (!leaf || route.empty()) return false;
  const Vec3 c = leaf->transform.position() - Vec3(0.f, 1.05f, 0.f);
  for (size_t i = 0; i + 1 < route.size(); ++i)
    if (std::abs(route[i].y - c.y) < 1.f && SegmentDistance(c, route[i], route[i + 1]) < 0.7f)
      return Flat(route.back(), c) > 1.2f;
  return false;
}

// The mesh path through the volumes that keep only the chasers out (the garage corridor, the
// car's bay: agents-only obstacles, walked by a query over every area); the doors' leaves
// and the jail's bars carve for him too.
static std::vector<Vec3> MeshRoute(Scene& scene, Vec3 from, Vec3 to) {
  NavMesh& nav = scene.system<NavMesh>();
  // "Obs" stands behind the nailed planks: until they are down it is their wall to him too.
  Object* plank = scene.FindAny("Plank1");
  const bool nailed = plank && plank->tag != "Untagged";
  std::vector<Vec3> corners;
  const bool complete =
      nav.CalculatePath(from, to, &corners, nailed ? NavAreas::Agents : NavAreas::All);
  if (!complete || corners.empty() ||
      (Flat(corners.back(), to) > kArrive && Flat(from, to) > kArrive))
    return {};
  return corners;
}

// The hall's ramp has no rails: a path that cuts its corner runs the player off its edge. Up
// or down it he walks its middle, from a step before its foot to a step past its top.
// A step before the stair's foot and a step past its top, on the mesh (the stair is a slab
// tilted along its length).
static bool StairEnds(Scene& scene, const char* name, Vec3& foot, Vec3& top) {
  Object* stair = scene.FindAny(name);
  if (!stair) return false;
  const Vec3 mid = stair->transform.position();
  Vec3 axis = stair->transform.rotation() * Vec3(0.f, 0.f, 1.f);
  Vec3 a = mid + axis * (stair->transform.localScale.z * 0.5f);
  Vec3 b = mid - axis * (stair->transform.localScale.z * 0.5f);
  if (a.y > b.y) std::swap(a, b);  // a: the foot, b: the top
  const Vec3 flat = glm::normalize(Vec3(b.x - a.x, 0.f, b.z - a.z));
  NavMesh& nav = scene.system<NavMesh>();
  return nav.SamplePosition(a - flat * 0.8f, 0.6f, &foot) &&
         nav.SamplePosition(b + flat * 0.8f, 0.6f, &top);
}

static void StraightenRamps(Scene& scene, Vec3 from, Vec3 to, std::vector<Vec3>& corners,
                            int depth) {
  Object* ramp = scene.FindAny("StairRamp");
  Vec3 foot, top;
  if (!ramp || depth > 1 || !StairEnds(scene, "StairRamp", foot, top)) return;
  const Vec3 mid = ramp->transform.position();
  bool crosses = false;
  for (size_t i = 0; i + 1 < corners.size() && !crosses; ++i) {
    const Vec3 p = corners[i], q = corners[i + 1];
    crosses = std::min(p.y, q.y) < mid.y && std::max(p.y, q.y) > mid.y &&
              SegmentDistance(mid, p, q) < 2.f;
  }
  if (!crosses) return;
  const bool up = from.y < mid.y;
  std::vector<Vec3> before = MeshRoute(scene, from, up ? foot : top);
  std::vector<Vec3> after = MeshRoute(scene, up ? top : foot, to);
  if (before.empty() || after.empty()) return;
  StraightenRamps(scene, up ? top : foot, to, after, depth + 1);
  before.insert(before.end(), after.begin(), after.end());
  corners = std::move(before);
}

// The hammered planks lie in a heap across the garage corridor; he gets over it straight
// across its middle, not along a wall where the heap piles up.
static void CrossPlankHeap(Scene& scene, std::vector<Vec3>& corners, float lane) {
  Object* obs = scene.FindAny("Obs");
  Object* plank = scene.FindAny("Plank1");
  if (!obs || !plank || plank->tag != "Untagged") return;  // still nailed up
  const Vec3 c = obs->transform.position() + Vec3(-0.5f, 0.f, 0.f);
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const Vec3 a = corners[i], b = corners[i + 1];
    if ((a.x - c.x) * (b.x - c.x) >= 0.f || std::max(a.y, b.y) > c.y + 1.f) continue;
    const float t = (c.x - a.x) / (b.x - a.x);
    const float z = a.z + (b.z - a.z) * t;
    if (std::abs(z - c.z) > 1.f) continue;
    const float dir = b.x > a.x ? 1.f : -1.f;
    const Vec3 in(c.x - dir * 0.9f, c.y, c.z + lane), out(c.x + dir * 0.9f, c.y, c.z + lane);
    corners.insert(corners.begin() + long(i) + 1, {in, out});
    return;
  }
}

std::vector<Vec3> Bot::Route(Vec3 from, Vec3 to) {
  std::vector<Vec3> corners = MeshRoute(scene(), from, to);
  if (corners.empty()) return corners;
  // Door 4 is locked until he has unlocked it with the old key: no way of his through it (the
  // chasers' mesh runs through every door).
  if (Active("DoorlockedCol") && RunsThrough(scene(), corners, 4)) return {};
  StraightenRamps(scene(), from, to, corners, 0);
  CrossPlankHeap(scene(), corners, kHeapLanes[heapLane_ % 3]);
  NavMesh& nav = scene().system<NavMesh>();
  // Bend the route round armed traps: a corner beside the trap, on the walkable side.
  for (game::EnterBearTrap* t : scene().FindComponents<game::EnterBearTrap>()) {
    if (!t->object().activeInHierarchy() || t->PlayerStucked || !t->TrapCol ||
        !t->TrapCol->enabled())
      continue;
    const Vec3 c = t->object().transform.position();
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
      const Vec3 a = corners[i], b = corners[i + 1];
      if (std::abs(a.y - c.y) > 1.f || SegmentDistance(c, a, b) >= kTrapClear) continue;
      Vec2 d(b.x - a.x, b.z - a.z);
      if (glm::length(d) < 1e-3f) continue;
      d = glm::normalize(d);
      const Vec3 side(-d.y, 0.f, d.x);
      for (float s : {1.f, -1.f}) {
        const Vec3 via = c + side * (s * (kTrapClear + 0.15f));
        Vec3 hit;
        if (nav.SamplePosition(via, 0.3f, &hit) && Flat(hit, via) < 0.1f) {
          corners.insert(corners.begin() + long(i) + 1, hit);
          break;
        }
      }
      break;
    }
  }
  return corners;
}

std::vector<Vec3> Bot::RouteRoundParked(Vec3 from, Vec3 to, const std::vector<Vec3>& shortest) {
  if (std::abs(from.y - to.y) < 2.f || RouteClear(shortest, 0, true)) return {};
  const float limit = NavMesh::PathLength(shortest) * 2.f + 20.f;
  for (const char* stair : {"StairRamp", "BackStair"}) {
    Vec3 foot, top;
    if (!StairEnds(scene(), stair, foot, top)) continue;
    const Vec3 via = from.y > to.y ? foot : top;  // beyond the stair: he walks all of it
    std::vector<Vec3> way = Route(from, via);
    const std::vector<Vec3> on = Route(via, to);
    if (way.empty() || on.empty()) continue;
    way.insert(way.end(), on.begin() + 1, on.end());
    if (NavMesh::PathLength(way) < limit && RouteClear(way, 0, true)) return way;
  }
  return {};
}

float Bot::RouteLength(Vec3 from, Vec3 to) {
  const std::vector<Vec3> r = Route(from, to);
  return r.empty() ? 1e9f : NavMesh::PathLength(r);
}

bool Bot::Walk(Vec3 p, const std::string& what, double maxSeconds) {
  const double start = t_;
  Input& in = e_.service<Input>();
  for (int attempt = 0; attempt < 8; ++attempt) {
    WaitForControls();
    if (game::EnterBearTrap* trap = CaughtIn()) FreeFromTrap(*trap);
    const Vec3 from = player_->transform.position();
    if (Flat(from, p) <= kArrive && std::abs(from.y - p.y) < 1.6f) return true;
    std::vector<Vec3> route = Route(from, p);
    if (route.empty()) {
      // Off the mesh (in the open jail): back onto it first, straight at its nearest point.
      Vec3 onto{0.f};
      bool found = false;
      NavMesh& nav = scene().system<NavMesh>();
      for (float r = 1.f; r <= 3.f && !found && attempt == 0; r += 1.f)
        for (int k = 0; k < 8 && !found; ++k) {
          const float a = float(k) * 0.785f;
          Vec3 hit;
          found =
              nav.SamplePosition(from + Vec3(std::cos(a) * r, 0.f, std::sin(a) * r), 0.5f, &hit) &&
              std::abs(hit.y - from.y) < 0.5f && !Route(hit, p).empty();
          if (found) onto = hit;
        }
      if (found) {
        Log("walk to " + what + ": back onto the walkable floor first");
        for (int f = 0; f < 90 && Flat(player_->transform.position(), onto) > 0.3f; ++f) {
          Face(onto + Vec3(0.f, 1.6f, 0.f));
          in.SetKey("w", true);
          Tick();
        }
        ReleaseKeys();
        continue;
      }
      Log("walk to " + what + ": no path reaches it");
      return false;
    }
    // Unarmed and not in flight, he does not walk into a chaser's sight: he waits.
    // After a minute of that (two chasers can hold each other up for good at the top
    // of the ramp) he goes anyway and takes the chase.
    bool careful = !fleeing_ && !hunting_ && !dashing_ && !Has(kGun);
    // Before he sets off without a chase on: who is about.
    if (!fleeing_ && !hunting_) LookAround();
    if (careful && waitingSince_ >= 0.0 && t_ - waitingSince_ > kPatience) {
      Log("walk to " + what + ": waited long enough, going anyway");
      careful = false;
      waitingSince_ = -1.0;
    }
    if (careful)
      if (std::vector<Vec3> round = RouteRoundParked(from, p, route); !round.empty()) {
        Log("walk to " + what + ": by the other stair, out of sight of where they park");
        route = std::move(round);
      }
    if (careful && !RouteClear(route, 0)) {
      if (waitingSince_ < 0.0) waitingSince_ = t_;
      if (++waits_ % 20 == 1) {
        std::string who;
        for (game::Chaser* c : chasers_) {
          const Vec3 q = c->object().transform.position();
          char line[96];
          std::snprintf(line, sizeof line, " %s (%.1f %.1f %.1f)%s%s%s%s to %s speed %.1f v %.2f",
                        c->object().name.c_str(), q.x, q.y, q.z,
                        c->object().activeInHierarchy() ? "" : " down",
                        c->walking ? " walking" : "", c->chasing ? " chasing" : "",
                        c->goitem ? " goitem" : "",
                        c->currentDest ? c->currentDest->name.c_str() : "-",
                        c->ai ? c->ai->speed : -1.f, c->ai ? glm::length(c->ai->velocity()) : -1.f);
          who += line;
        }
        Log("walk to " + what + ": a chaser is in sight of the way, waiting;" + who);
      }
      Wait(0.5);
      return false;
    }
    size_t next = route.size() > 1 ? 1 : 0;
    const long stuckFrames = std::lround(kStuckTime / kDt);
    Vec3 mark = from;
    long sinceMark = 0;
    bool blocked = false;
    for (long i = 0; i < std::lround(30.0 / kDt); ++i) {
      const Vec3 at = player_->transform.position();
      // Only on the last leg: passing over (or under) the place on another storey is not there.
      if (next + 1 >= route.size() && Flat(at, p) <= kArrive && std::abs(at.y - p.y) < 1.6f) {
        ReleaseKeys();
        return true;
      }
      if (maxSeconds > 0.0 && t_ - start >= maxSeconds) {
        ReleaseKeys();
        return true;
      }
      while (next + 1 < route.size() && Flat(at, route[next]) < kCorner) ++next;
      const Vec3 aim = route[next];
      Face(Vec3(aim.x, at.y + 1.6f, aim.z));  // level along the way
      in.SetKey("w", true);
      Tick();
      if (CaughtIn()) break;
      if (careful && i == 30) waitingSince_ = -1.0;  // under way: the patience starts over
      if (careful && i % 30 == 29 && !RouteClear(route, next - (next > 0))) {
        ReleaseKeys();
        if (waitingSince_ < 0.0) waitingSince_ = t_;
        Log("walk to " + what + ": a chaser came near the way, waiting");
        Wait(0.5);
        return false;
      }
      if (++sinceMark >= stuckFrames) {
        if (Flat(player_->transform.position(), mark) < kStuckMove) {
          blocked = true;
          break;
        }
        mark = player_->transform.position();
        sinceMark = 0;
      }
    }
    ReleaseKeys();
    if (CaughtIn()) continue;
    if (!blocked) {
      Log("walk to " + what + ": did not arrive within 30 s");
      continue;
    }
    Object* by = InTheWay();
    const Vec3 at = player_->transform.position();
    char where[96];
    std::snprintf(where, sizeof where, " (at %.2f %.2f %.2f)", at.x, at.y, at.z);
    std::string under;
    bool onLoose = false;  // standing on a prop that rolls (a ball)
    for (const RaycastHit& hit :
         Physics::RaycastAll(scene(), at + Vec3(0.f, 0.3f, 0.f), Vec3(0.f, -1.f, 0.f), 1.f))
      if (hit.object && hit.collider && !hit.collider->isTrigger && hit.object != player_) {
        under = " on " + hit.object->name;
        onLoose = hit.rigidbody && !hit.rigidbody->isKinematic;
        break;
      }
    Log("walk to " + what + ": blocked by " + (by ? by->name : std::string("nothing in front")) +
        where + under);
    if (by && RoundOpenLeaf(*by)) continue;
    if (by && OpenDoor(by->name)) {
      // Careful, he looks before he goes through: a chaser in sight of the way beyond, and
      // he shuts the door again and waits behind it.
      const std::vector<Vec3> beyond = Route(player_->transform.position(), p);
      if (careful && !beyond.empty() && !RouteClear(beyond, 0)) {
        LookAt(by->name);
        Wait(0.05);
        if (Object* b = scene().FindAny("DoorButton" + lastDoor_); b && b->activeInHierarchy()) {
          lastDoorAt_ = t_;
          Tap(b);
        }
        Hold("s", 0.4);
        Log("walk to " + what + ": a chaser beyond the door, shut it again and waiting");
        if (waitingSince_ < 0.0) waitingSince_ = t_;
        Wait(0.5);
        return false;
      }
      continue;
    }
    // Up on a rolling prop: off it to one side or the other, whichever lets him down.
    if (onLoose) {
      for (const char* key : {"a", "d", "s"}) {
        Hold(key, 0.8);
        if (player_->transform.position().y < at.y - 0.2f) break;
      }
    }
    // Held on the plank heap (on a plank, or stopped where the heap lies): over it elsewhere
    // next time.
    Object* heap = PlanksGone() ? scene().FindAny("Obs") : nullptr;
    if (under.rfind(" on Plank", 0) == 0 || (by && by->name.rfind("Plank", 0) == 0) ||
        (heap && Flat(at, heap->transform.position()) < 2.f))
      ++heapLane_;
    if (OpenNearbyDoor()) continue;
    // Something else in the way or underfoot (a prop, a fallen plank, a chaser, a corner):
    // back off and sidestep, or push on at a slant.
    Input& keys = e_.service<Input>();
    const char* side = (attempt / 2) % 2 ? "a" : "d";
    // Wedged on the same spot again (on a ball, on the plank heap): a longer way back first.
    if (glm::length(at - lastBlocked_) < 0.2f) {
      Hold("s", 1.0);
      Hold(side, 0.8);
    }
    lastBlocked_ = at;
    if (attempt % 2 == 0) {
      Hold("s", 0.3);
      Hold(side, 0.4);
    } else {
      keys.SetKey("w", true);
      Hold(side, 0.6);
      keys.SetKey("w", false);
    }
  }
  return false;
}

// The closed doors the route runs through (he sees which are shut, and the day start shuts
// them all): each costs a run a stop, a look and a tap.
int Bot::ClosedDoorsOn(const std::vector<Vec3>& route) {
  int n = 0;
  for (int k = 1; k <= 12; ++k) {
    Component* door = ComponentOf(scene().FindAny("Door" + std::to_string(k)), "Door");
    n += door && !BoolField(door, "doorOpen") && RunsThrough(scene(), route, k);
  }
  return n;
}

Object* Bot::InTheWay() {
  const Vec3 fwd = player_->transform.rotation() * Vec3(0.f, 0.f, 1.f);
  for (float h : {1.2f, 0.5f}) {
    for (const RaycastHit& hit : Physics::RaycastAll(
             scene(), player_->transform.position() + Vec3(0.f, h, 0.f), fwd, 1.2f)) {
      if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
      bool own = false;  // the player's own parts (camera, hands) are children of the rig
      for (const Object* q = hit.object; q; q = q->parent()) own = own || q == player_;
      if (!own) return hit.object;
    }
  }
  return nullptr;
}

// A closed door (or its leaf) stops the walk: look at it and press its prompt.
bool Bot::OpenDoor(const std::string& blocker) {
  Object* o = scene().FindAny(blocker);
  for (Object* d = o; d; d = d->parent()) {
    int n = 0;
    if (d->tag.rfind("Door", 0) != 0 || std::sscanf(d->tag.c_str() + 4, "%d", &n) != 1) continue;
    Component* door = ComponentOf(d, "Door");
    if (door && BoolField(door, "doorOpen")) return false;  // open already: not the door
    if (n == 4 && Active("DoorlockedCol") && !Has(kOldKey)) return false;
    LookAt(o->name);
    Wait(0.05);
    const std::string button = "DoorButton" + std::to_string(n);
    if (!Active(button)) return false;
    lastDoor_ = std::to_string(n);
    lastDoorAt_ = t_;
    Tap(button);
    Wait(0.8);
    return true;
  }
  return false;
}

// Stopped by an open door's leaf: the mesh runs past its hinge end (a chaser standing by the
// hinge jamb is not carved out), where he cannot pass; round its free end instead.
bool Bot::RoundOpenLeaf(Object& by) {
  for (Object* d = &by; d; d = d->parent()) {
    Component* door = ComponentOf(d, "Door");
    if (!door) continue;
    Object* leaf = scene().FindAny(d->name + "Leaf");
    if (!leaf || !BoolField(door, "doorOpen")) return false;
    const Vec3 hinge = d->transform.position();
    Vec3 along = leaf->transform.position() - hinge;
    along.y = 0.f;
    if (glm::length(along) < 1e-3f) return false;
    // Past its free end, then across to the doorway's side of it (away from where he stands);
    // from there the way in runs through the doorway.
    const Vec3 dir = glm::normalize(along);
    Vec3 across(-dir.z, 0.f, dir.x);
    const Vec3 start = player_->transform.position();
    if (glm::dot(across, start - hinge) > 0.f) across = -across;
    const Vec3 past = hinge + along * 2.f + dir * 0.6f;
    Log("round the open leaf of " + d->name);
    Input& in = e_.service<Input>();
    for (const Vec3 to : {past, past + across * 0.8f})
      for (int f = 0; f < 90 && Flat(player_->transform.position(), to) > 0.3f; ++f) {
        const Vec3 at = player_->transform.position();
        Face(Vec3(to.x, at.y + 1.6f, to.z));
        in.SetKey("w", true);
        Tick();
      }
    ReleaseKeys();
    return Flat(player_->transform.position(), start) > 0.3f;
  }
  return false;
}

// Stopped with nothing named in front (a door leaf at an angle): the nearest closed door
// within reach is the likely reason.
bool Bot::OpenNearbyDoor() {
  Object* best = nullptr;
  float bestD = 2.5f;
  for (int n = 1; n <= 12; ++n) {
    Object* d = scene().FindAny("Door" + std::to_string(n));
    Component* door = ComponentOf(d, "Door");
    if (!door || BoolField(door, "doorOpen") || !d->activeInHierarchy()) continue;
    if (n == 4 && Active("DoorlockedCol")) continue;
    Object* leaf = scene().FindAny("Door" + std::to_string(n) + "Leaf");
    const Vec3 at = (leaf ? leaf : d)->transform.position();
    const float dist = glm::length(at - player_->transform.position() - Vec3(0.f, 1.f, 0.f));
    if (dist < bestD) bestD = dist, best = d;
  }
  if (!best) return false;
  Object* leaf = scene().FindAny(best->name + "Leaf");
  LookAt(leaf ? leaf->name : best->name);
  Wait(0.05);
  if (!Active("DoorButton" + best->name.substr(4))) return false;
  lastDoor_ = best->name.substr(4);
  lastDoorAt_ = t_;
  Tap("DoorButton" + lastDoor_);
  Log("opened " + best->name + " nearby");
  Wait(0.8);
  return true;
}

// The trap that holds him. A trap that caught him before a capture keeps saying so after the
// new day has put him back in the bedroom (reported); only one at his feet counts.
game::EnterBearTrap* Bot::CaughtIn() {
  for (game::EnterBearTrap* t : scene().FindComponents<game::EnterBearTrap>())
    if (t->PlayerStucked && t->object().activeInHierarchy() &&
        Flat(t->object().transform.position(), player_->transform.position()) < 1.5f &&
        std::find(staleTraps_.begin(), staleTraps_.end(), t) == staleTraps_.end())
      return t;
  return nullptr;
}

// Caught: look down at the jaws until the hold control shows, then hold it until the bar
// is full and the trap lets go.
void Bot::FreeFromTrap(game::EnterBearTrap& trap) {
  ++trapped_;
  doing_ = "get out of " + (trap.Trap ? trap.Trap->name : std::string("a trap"));
  Log("caught in a bear trap: prying it open");
  // Freeing him destroys the trap, so it is looked up again after every try.
  for (int tries = 0; tries < 6; ++tries) {
    game::EnterBearTrap* t = CaughtIn();
    if (!t) {
      Log("free of the trap");
      return;
    }
    Object* part = t->TrapPart1 ? t->TrapPart1.get() : &t->object();
    Face(part->transform.position());
    Tick();
    if (Active("Hold")) {
      HoldControl("Hold", 3.0);
    } else {
      Wait(0.2);
    }
  }
  // A trap that still says it holds him though its hold control never shows (it caught him
  // before a capture; reported): if he can walk, it is left alone from now on.
  if (game::EnterBearTrap* t = CaughtIn()) {
    Log("the trap's hold control does not show: walking on");
    staleTraps_.push_back(t);
  }
}

}  // namespace lh::endurance
