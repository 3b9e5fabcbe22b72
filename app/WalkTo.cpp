#include "app/WalkTo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh {

namespace {

constexpr float kArrive = 1.f;       // m from the target, horizontally
constexpr float kCorner = 0.35f;     // m from a corner before turning to the next
constexpr float kStuckTime = 0.75f;  // s without progress that count as stopped
constexpr float kStuckMove = 0.15f;  // m of progress expected in that time
constexpr int kRetries = 5;          // back-off-and-step-aside tries before giving up
constexpr float kBackOff = 0.3f;     // s walking back
constexpr float kSideStep = 0.35f;   // s stepping aside

// How far a turning point is moved off the mesh's edge, the most the mesh allows first.
constexpr float kEdgeMargins[] = {0.25f, 0.15f, 0.08f};

// The floor under a target: it is searched from the target down to this depth, a little
// above it (an item lying on the floor sits just over the mesh) and this far to the side.
constexpr float kFloorDepth = 3.f;
constexpr float kFloorAbove = 0.25f;
constexpr float kFloorReach = 0.4f;
constexpr float kFloorStep = 0.25f;  // under twice kFloorReach, so no floor is missed
// m round the target searched, 8 spots each: within arm's reach, then farther off.
constexpr float kFloorRings[] = {0.45f, 0.8f, 1.3f, 1.8f};
constexpr float kFarReach = 2.f;  // m: a standing player's look reaches a prompt from there
constexpr float kEye = 1.6f;      // a standing player's eye over his feet
// m kept between a bear trap's centre and the player's: its trigger's half (0.3) across the
// corner, his radius and a margin.
constexpr float kTrapClear = 0.95f;
// A loose prop up to this half-size is walked round, by its half-size and this much more.
constexpr float kPropHalf = 0.45f;
constexpr float kPropClear = 0.5f;
constexpr int kClearTries = 16;     // points added round hazards before giving up on a way round
constexpr float kClearOut = 0.15f;  // m beyond the distance the added points lie, so legs clear

// A surface this steep or flatter is floor to walk on (a ramp, a step), not something in the
// way: the controller's slope limit.
constexpr float kFloorNormalY = 0.7f;

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// "x y z" to a tenth of a metre, as a `place` step takes it.
std::string Where(Vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f %.1f", double(p.x), double(p.y), double(p.z));
  return text;
}

bool IsDoor(const Object& o) { return o.tag.rfind("Door", 0) == 0; }

// An obstacle on a solid thing is that thing (a door's leaf, the jail's bars): it stops the
// player too. The others are volumes that keep the chasers out of places the player may
// still walk up to (the garage's "Obs" behind the planks, the car's bay).
bool OnASolid(const NavMeshObstacle& o) {
  for (Collider* c : o.object().GetComponents<Collider>())
    if (c->isActiveAndEnabled() && !c->isTrigger) return true;
  return false;
}

// At a turning point of the path: near it and on its floor (a cellar runs under the corridor
// above it: passing below a point is not being there).
bool AtCorner(Vec3 at, Vec3 corner) {
  return Flat(at, corner) < kCorner && std::abs(at.y - corner.y) < 1.f;
}

bool IsOwnPart(const Object* o, const Object& player) {
  for (; o; o = o->parent())
    if (o == &player) return true;
  return false;
}

// The bear traps lying in the house ("EnterBearTrap" on their trigger): a player sees them
// and walks round; walking into one holds him until he frees himself.
std::vector<Vec3> Traps(Scene& scene) {
  std::vector<Vec3> out;
  const ClassInfo* info = Registry::instance().find("EnterBearTrap");
  if (!info) return out;
  for (Component* c : scene.FindComponents<Component>())
    if (c->isActiveAndEnabled() && std::type_index(typeid(*c)) == info->type)
      out.push_back(c->transform().position());
  return out;
}

// A spot to walk to for a target; spots of one tier are as good as each other (the same
// floor, within reach), the walk takes the nearest of them by path.
struct Standpoint {
  Vec3 p;
  int tier = 0;
  bool spot = true;  // false: the target's own position, the last resort
};

// Plans on the mesh through the chasers-only volumes (agents-only obstacles: the query's
// own areas, no rebuild; any other obstacle on no solid is lifted for the query) with the
// ones the walk has learnt about (`known`: things that stopped the player, which the mesh
// ignores) carving: the first of the ends with a complete path, corners set; -1 when none
// has one.
int PlayerPath(Scene& scene, NavMesh& nav, Vec3 from, const std::vector<Standpoint>& ends,
               const std::vector<NavMeshObstacle*>& known, std::vector<Vec3>& corners) {
  std::vector<NavMeshObstacle*> lifted, added;
  for (NavMeshObstacle* o : scene.FindComponents<NavMeshObstacle>())
    if (o->isActiveAndEnabled() && !o->agentsOnly && !OnASolid(*o) &&
        std::find(known.begin(), known.end(), o) == known.end())
      lifted.push_back(o);
  for (NavMeshObstacle* o : known)
    if (!o->enabled()) added.push_back(o);
  const bool rebuild = !lifted.empty() || !added.empty();
  for (NavMeshObstacle* o : lifted) o->setEnabled(false);
  for (NavMeshObstacle* o : added) o->setEnabled(true);
  if (rebuild) nav.UpdateObstacles();
  // The first tier with a complete path; in it, the shortest walk (the near side of a box).
  int found = -1;
  float best = 0.f;
  std::vector<Vec3> path;
  for (size_t i = 0; i < ends.size(); ++i) {
    if (found >= 0 && ends[i].tier != ends[size_t(found)].tier) break;
    if (!nav.CalculatePath(from, ends[i].p, &path, NavAreas::All) || path.empty()) continue;
    const float len = NavMesh::PathLength(path);
    if (found < 0 || len < best) {
      found = int(i);
      best = len;
      corners = path;
    }
  }
  for (NavMeshObstacle* o : lifted) o->setEnabled(true);
  for (NavMeshObstacle* o : added) o->setEnabled(false);
  if (rebuild) nav.UpdateObstacles();
  return found;
}

bool Related(const Object* a, const Object& b) {
  for (const Object* o = a; o; o = o->parent())
    if (o == &b) return true;
  for (const Object* o = &b; o; o = o->parent())
    if (o == a) return true;
  return false;
}

// True when a standing player's eye at `foot` sees the target: nothing solid but the target
// itself (or its parts) lies on the line between (the player himself aside).
bool Sees(Scene& scene, const Object& player, Vec3 foot, const Object& target) {
  const Vec3 eye = foot + Vec3(0.f, kEye, 0.f);
  const Vec3 to = target.transform.position() - eye;
  const float len = glm::length(to);
  if (len < 1e-3f) return true;
  for (const RaycastHit& hit : Physics::RaycastAll(scene, eye, to, len)) {
    if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
    if (IsOwnPart(hit.object, player)) continue;
    if (Related(hit.object, target)) return true;
    if (hit.distance < len - 0.1f) return false;
  }
  return true;
}

// Where on the mesh a player stands to reach the target, best first, only spots that see it
// (not the far side of the wall a fixture hangs on): first those within arm's reach, on the
// floor under it or beside it, the highest floor first (a fixture on a basement wall is
// reached from the basement floor, not from the storey above, which lies nearer to it; an
// item on a desk from the floor beside the desk), nearest first; then, for what no floor
// comes near (the rope above the car), spots farther off within the prompt's reach, nearest
// first. Last, the mesh's nearest point to the target itself.
std::vector<Standpoint> Standpoints(Scene& scene, const NavMesh& nav, const Object& player,
                                    const Object& target) {
  const Vec3 at = target.transform.position();
  // Not beside a trap, unless the target lies by it.
  std::vector<Vec3> traps;
  for (const Vec3& t : Traps(scene))
    if (Flat(t, at) >= kTrapClear) traps.push_back(t);
  struct Spot {
    Vec3 p;
    float off;  // horizontal distance from the target
  };
  std::vector<Spot> spots;
  std::vector<Vec2> around{Vec2(0.f)};
  for (float r : kFloorRings)
    for (int k = 0; k < 8; ++k) {
      const float a = glm::radians(45.f * float(k) + (r > kArrive ? 22.5f : 0.f));
      around.emplace_back(r * std::sin(a), r * std::cos(a));
    }
  for (float down = -kFloorAbove; down <= kFloorDepth; down += kFloorStep) {
    for (const Vec2& o : around) {
      Vec3 hit;
      if (!nav.SamplePosition(at + Vec3(o.x, -down, o.y), kFloorReach, &hit)) continue;
      if (hit.y > at.y + kFloorAbove || hit.y < at.y - kFloorDepth) continue;
      const float off = Flat(hit, at);
      if (off > kFarReach) continue;
      const bool known = std::any_of(spots.begin(), spots.end(),
                                     [&](const Spot& s) { return glm::distance(s.p, hit) < 0.2f; });
      const bool trapped = std::any_of(traps.begin(), traps.end(), [&](const Vec3& t) {
        return Flat(t, hit) < kTrapClear && std::abs(t.y - hit.y) < 1.f;
      });
      if (!known && !trapped && Sees(scene, player, hit, target)) spots.push_back({hit, off});
    }
  }
  auto near = [](const Spot& s) { return s.off <= kArrive - 0.05f; };
  std::sort(spots.begin(), spots.end(), [&](const Spot& a, const Spot& b) {
    if (near(a) != near(b)) return near(a);
    if (near(a) && a.p.y != b.p.y) return a.p.y > b.p.y;
    return a.off < b.off;
  });
  // Tiers: each floor's near spots (floors apart by more than a step), then the far ones.
  std::vector<Standpoint> out;
  int tier = 0;
  float floorY = 0.f;
  for (const Spot& s : spots) {
    if (out.empty()) {
      floorY = s.p.y;
    } else if (!near(s)) {
      ++tier;  // farther off, each on its own: the nearest to the target that can be reached
    } else if (floorY - s.p.y > 0.5f) {
      ++tier;
      floorY = s.p.y;
    }
    out.push_back({s.p, tier, true});
  }
  out.push_back({at, tier + 1, false});
  return out;
}

// The mesh keeps the chasers' radius from walls, and a path turns round a wall's corner at
// that distance; the player is wider (his capsule, his head under a stairwell's edge), so
// each turning point is moved away from the inside of its turn, as far as the mesh allows.
void KeepOffEdges(const NavMesh& nav, std::vector<Vec3>& corners) {
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec3 c = corners[i];
    const Vec2 in(c.x - corners[i - 1].x, c.z - corners[i - 1].z);
    const Vec2 out(corners[i + 1].x - c.x, corners[i + 1].z - c.z);
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) continue;
    const Vec2 bend = glm::normalize(out) - glm::normalize(in);
    if (glm::length(bend) < 1e-3f) continue;
    const Vec2 away = -glm::normalize(bend);
    for (float d : kEdgeMargins) {
      const Vec3 p(c.x + away.x * d, c.y, c.z + away.y * d);
      Vec3 hit;
      if (nav.SamplePosition(p, 0.2f, &hit) && Flat(hit, p) < 0.02f &&
          std::abs(hit.y - c.y) < 0.3f) {
        corners[i] = hit;
        break;
      }
    }
  }
}

// What stops the player: the nearest solid in front of him or to either side of his facing
// (a jamb or an open leaf he brushes walking past), at ankle, knee, chest and head height,
// that is not floor and not part of him; no object when nothing is within reach.
struct Blocker {
  Object* object = nullptr;
  bool right = false;  // it lies to the right of his facing
};
Blocker InTheWay(Scene& scene, const Object& player) {
  const Vec3 fwd = player.transform.rotation() * Vec3(0.f, 0.f, 1.f);
  const float yaw = std::atan2(fwd.x, fwd.z);
  Blocker best;
  float bestDistance = 0.f;
  for (float turn : {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f}) {
    const float a = yaw + glm::radians(turn);
    const Vec3 dir(std::sin(a), 0.f, std::cos(a));
    for (float h : {0.2f, 0.5f, 1.2f, 1.75f}) {
      const Vec3 from = player.transform.position() + Vec3(0.f, h, 0.f);
      for (const RaycastHit& hit : Physics::RaycastAll(scene, from, dir, 1.f)) {
        if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
        if (IsOwnPart(hit.object, player)) continue;
        if (hit.normal.y > kFloorNormalY) continue;
        if (!best.object || hit.distance < bestDistance) {
          const Vec3 side = hit.point - player.transform.position();
          best = {hit.object, glm::dot(side, player.transform.right()) > 0.f};
          bestDistance = hit.distance;
        }
        break;
      }
    }
  }
  return best;
}

bool OnMesh(const NavMesh& nav, Vec3 p, Vec3& hit) {
  return nav.SamplePosition(p, 0.3f, &hit) && Flat(hit, p) < 0.05f && std::abs(hit.y - p.y) < 0.3f;
}

// Nothing solid between two points of the floor at knee and chest height (a point beside a
// hazard may lie on the mesh on the far side of a wall).
bool Walkable(Scene& scene, const Object& player, Vec3 a, Vec3 b) {
  for (float h : {0.5f, 1.2f}) {
    const Vec3 from = a + Vec3(0.f, h, 0.f);
    const Vec3 to = b + Vec3(0.f, h, 0.f) - from;
    const float len = glm::length(to);
    if (len < 1e-3f) continue;
    for (const RaycastHit& hit : Physics::RaycastAll(scene, from, to, len)) {
      if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
      if (IsOwnPart(hit.object, player)) continue;
      return false;
    }
  }
  return true;
}

// Things a player walks round: the traps (walking into one holds him) and loose props lying
// on the floor (kicked ahead, a ball or a crate jams in a doorway and he climbs onto it).
struct Hazard {
  Vec3 at;
  float clear;  // m kept between its centre and the player's
};

std::vector<Hazard> Hazards(Scene& scene, const Object& player) {
  std::vector<Hazard> out;
  for (const Vec3& t : Traps(scene)) out.push_back({t, kTrapClear});
  for (Collider* c : scene.FindComponents<Collider>()) {
    if (!c->isActiveAndEnabled() || c->isTrigger || IsOwnPart(&c->object(), player)) continue;
    const Rigidbody* body = c->attachedRigidbody();
    if (!body || body->isKinematic) continue;
    const Aabb box = c->bounds();
    const float half = 0.5f * std::max(box.max.x - box.min.x, box.max.z - box.min.z);
    // Long things (the planks knocked loose) lie across a way he has to take anyway.
    if (half > kPropHalf) continue;
    out.push_back({Vec3(0.5f * (box.min.x + box.max.x), box.min.y, 0.5f * (box.min.z + box.max.z)),
                   half + kPropClear});
  }
  return out;
}

// Takes the path round the hazards: where a leg passes too near one, its nearest point is
// pushed out to the hazard's distance (to the other side where the mesh ends there) and the
// path goes through it; again until every leg is clear. One by the end of the walk (the walk
// was asked to go there) or under the player is left alone.
void KeepClear(Scene& scene, const Object& player, const NavMesh& nav,
               const std::vector<Hazard>& hazards, std::vector<Vec3>& path) {
  // Worked on a copy: with no clear way round (a ball lying in a doorway) the path stays as
  // planned and he pushes through.
  std::vector<Vec3> corners = path;
  auto skip = [&](const Hazard& h, Vec3 at) {
    return std::abs(h.at.y - at.y) > 1.f || Flat(h.at, corners.front()) < 0.5f * h.clear ||
           Flat(h.at, corners.back()) < h.clear;
  };
  // A turning point too near a hazard moves out from it first.
  for (size_t i = 1; i + 1 < corners.size(); ++i)
    for (const Hazard& h : hazards) {
      const Vec2 off(corners[i].x - h.at.x, corners[i].z - h.at.z);
      if (skip(h, corners[i]) || glm::length(off) >= h.clear) continue;
      // Straight out, or as near that as the mesh allows (a wall beside the trap).
      const float out = glm::length(off) > 1e-3f ? std::atan2(off.x, off.y) : 0.f;
      for (float turn : {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f}) {
        const float a = out + glm::radians(turn);
        const Vec2 c = Vec2(h.at.x, h.at.z) + Vec2(std::sin(a), std::cos(a)) * h.clear;
        Vec3 p;
        if (OnMesh(nav, Vec3(c.x, corners[i].y, c.y), p) &&
            Walkable(scene, player, corners[i - 1], p) &&
            Walkable(scene, player, p, corners[i + 1])) {
          corners[i] = p;
          break;
        }
      }
    }
  for (int guard = 0; guard < kClearTries; ++guard) {
    bool changed = false;
    for (size_t i = 1; i < corners.size() && !changed; ++i) {
      const Vec3 a = corners[i - 1], b = corners[i];
      const Vec2 ab(b.x - a.x, b.z - a.z);
      const float len = glm::length(ab);
      if (len < 1e-3f) continue;
      const Vec2 u = ab / len;
      for (const Hazard& h : hazards) {
        if (skip(h, a)) continue;
        const float along = glm::dot(Vec2(h.at.x - a.x, h.at.z - a.z), u);
        // Past either end: the nearest point is a turning point, already moved (or an end).
        if (along <= 0.f || along >= len) continue;
        const Vec2 near = Vec2(a.x, a.z) + u * along;
        const Vec2 off = near - Vec2(h.at.x, h.at.z);
        if (glm::length(off) >= h.clear - 0.01f) continue;
        const Vec2 side = glm::length(off) > 1e-3f ? glm::normalize(off) : Vec2(-u.y, u.x);
        // A little beyond the distance where there is room, so the new legs clear it.
        for (int k = 0; k < 4 && !changed; ++k) {
          const Vec2 dir = k % 2 ? -side : side;
          const Vec2 c = Vec2(h.at.x, h.at.z) + dir * (h.clear + (k < 2 ? kClearOut : 0.f));
          Vec3 p;
          if (!OnMesh(nav, Vec3(c.x, a.y + (b.y - a.y) * along / len, c.y), p) ||
              !Walkable(scene, player, a, p) || !Walkable(scene, player, p, b))
            continue;
          corners.insert(corners.begin() + long(i), p);
          changed = true;
        }
        if (changed) break;
      }
    }
    if (!changed) {
      path = corners;
      return;
    }
  }
}

// Leaves and bars carving the mesh now: when one starts (a door opened on the way, or one
// opened just before the walk settles), the path is planned again round it.
std::vector<const NavMeshObstacle*> CarvingSolids(Scene& scene) {
  std::vector<const NavMeshObstacle*> out;
  for (NavMeshObstacle* o : scene.FindComponents<NavMeshObstacle>())
    if (o->carving() && OnASolid(*o)) out.push_back(o);
  return out;
}

}  // namespace

int WalkTo(WalkToRun& run, Object& player, Object& target, const std::string& targetName,
           std::string& msg) {
  Scene& scene = *run.engine.scene();
  Input& in = run.engine.service<Input>();
  NavMesh& nav = scene.system<NavMesh>();
  const Vec3 goal = target.transform.position();

  // Where he walks to (a standpoint of the target) and the path there.
  std::optional<Vec3> stand;
  std::vector<Vec3> corners;
  std::vector<NavMeshObstacle*> known;
  std::vector<Vec3> tried;  // standpoints given up on
  bool standIsSpot = false;
  auto plan = [&](bool offEdges) -> bool {
    std::vector<Standpoint> ends;
    if (stand) {
      ends.push_back({*stand, 0, standIsSpot});
    } else {
      for (const Standpoint& p : Standpoints(scene, nav, player, target))
        if (std::none_of(tried.begin(), tried.end(),
                         [&](const Vec3& t) { return glm::distance(t, p.p) < 0.3f; }))
          ends.push_back(p);
    }
    // A spot sees the target; the target's own position counts only with a path that ends
    // within reach of it.
    const int i = PlayerPath(scene, nav, player.transform.position(), ends, known, corners);
    if (i < 0) return false;
    const Standpoint& end = ends[size_t(i)];
    if (!end.spot && Flat(corners.back(), goal) > kArrive) return false;
    stand = end.p;
    standIsSpot = end.spot;
    if (offEdges) KeepOffEdges(nav, corners);
    KeepClear(scene, player, nav, Hazards(scene, player), corners);
    return true;
  };
  // Planned even from right under or over the target: standing below the study is not being
  // in it. With no path, being there already (within reach, seeing it) is arriving.
  if (!plan(true)) {
    const Vec3 at = player.transform.position();
    if (Flat(at, goal) <= kArrive && Sees(scene, player, at, target)) return 0;
    msg = "walk-to " + targetName + ": no path reaches it";
    return 1;
  }
  auto carving = CarvingSolids(scene);

  size_t next = corners.size() > 1 ? 1 : 0;
  const long limit = static_cast<long>(30.0 / run.dt);
  const long stuckFrames = std::max(1L, static_cast<long>(kStuckTime / run.dt));
  auto hold = [&](const char* key, float seconds) {
    in.SetKey(key, true);
    run.frames(std::max(1L, static_cast<long>(seconds / run.dt)));
    in.SetKey(key, false);
  };
  Vec3 mark = player.transform.position();
  long sinceMark = 0;
  int retries = 0;
  bool closing = false;  // past the path's end, stepping on toward the target
  for (long i = 0; i < limit; ++i) {
    const Vec3 at = player.transform.position();
    // Arrived: within reach and seeing it (not with the lock on the far side of its blocker),
    // or at the end of the path.
    const bool atEnd = corners.empty() || AtCorner(at, corners.back());
    // On the floor the path ends on: the target's, not the storey under or over it.
    const bool onItsFloor = corners.empty() || std::abs(at.y - corners.back().y) < 1.f;
    if (Flat(at, goal) <= kArrive && onItsFloor && (atEnd || Sees(scene, player, at, target))) {
      in.SetKey("w", false);
      run.frames(1);
      return 0;
    }
    // No spot within reach (the car on its platform, the rope above it): from the path's
    // end he steps on toward it until something stops him.
    if (atEnd && stand && Flat(*stand, goal) > kArrive) closing = true;
    if (stand && CarvingSolids(scene) != carving) {
      carving = CarvingSolids(scene);
      const std::vector<Vec3> had = corners;
      if (plan(retries == 0))
        next = corners.size() > 1 ? 1 : 0;
      else
        corners = had;  // no way round the new leaf: walk on and name what stops him
    }
    while (next + 1 < corners.size() && AtCorner(at, corners[next])) ++next;
    const Vec3 aim = closing || next >= corners.size() ? goal : corners[next];
    // Look level along the way: the eye at the corner's height plus a standing eye.
    run.face(Vec3(aim.x, at.y + kEye, aim.z));
    in.SetKey("w", true);
    run.frames(1);
    if (++sinceMark < stuckFrames) continue;
    sinceMark = 0;
    if (Flat(player.transform.position(), mark) >= kStuckMove) {
      mark = player.transform.position();
      continue;
    }
    in.SetKey("w", false);
    run.frames(1);
    if (closing) return 0;  // as near as he gets
    const Blocker what = InTheWay(scene, player);
    auto blocked = [&] {
      msg = "walk-to " + targetName +
            (what.object
                 ? ": blocked by " + what.object->name + " at " + Where(player.transform.position())
                 : ": the player does not move (held, or controls off?)");
      return 1;
    };
    // Something the mesh leaves out stands in the way (the car's padlocked blocker: it falls
    // away, so it is no wall to the chasers): from now on the walk goes round it, or, with
    // no way round, names it.
    NavMeshObstacle* unknown = what.object && !IsDoor(*what.object)
                                   ? what.object->GetComponent<NavMeshObstacle>()
                                   : nullptr;
    if (unknown && !unknown->enabled() &&
        std::find(known.begin(), known.end(), unknown) == known.end()) {
      known.push_back(unknown);
      hold("s", kBackOff);
      stand.reset();
      if (!plan(true)) return blocked();
      next = corners.size() > 1 ? 1 : 0;
      mark = player.transform.position();
      continue;
    }
    // A closed door stops him for good (a leaf carves the mesh only while open): named now.
    NavMeshObstacle* leaf = what.object && IsDoor(*what.object)
                                ? what.object->GetComponent<NavMeshObstacle>()
                                : nullptr;
    if ((leaf && !leaf->enabled()) || retries == kRetries) return blocked();
    // A jamb or an open leaf caught, a loose plank or a ball underfoot: back off, step aside
    // (away from what stopped him) and go on from there, as a player would: first on the
    // mesh's own line to the same spot, then to other spots (a prop pushed ahead jammed on
    // the way to the first). A wall stops him each time, and then it is named.
    ++retries;
    const Vec3 before = player.transform.position();
    hold("s", kBackOff);
    hold(what.object && what.right ? "a" : "d", kSideStep);
    // Not even a step back: he is held (a trap) or his controls are off.
    if (Flat(player.transform.position(), before) < kStuckMove) {
      msg = "walk-to " + targetName + ": the player does not move (held, or controls off?)";
      return 1;
    }
    const std::optional<Vec3> had = stand;
    const std::vector<Vec3> line = corners;
    if (retries > 1 && stand) {
      tried.push_back(*stand);
      stand.reset();
    }
    if (plan(retries != 1)) {
      next = corners.size() > 1 ? 1 : 0;
    } else {
      stand = had;
      corners = line;
    }
    mark = player.transform.position();
  }
  in.SetKey("w", false);
  msg = "walk-to " + targetName + " did not arrive within 30 s";
  return 1;
}

}  // namespace lh
