#include "app/WalkTo.hpp"

#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace lh {

namespace {

constexpr float kArrive = 1.f;       // m from the target, horizontally
constexpr float kCorner = 0.35f;     // m from a corner before turning to the next
constexpr float kStuckTime = 0.75f;  // s without progress that count as stopped
constexpr float kStuckMove = 0.15f;  // m of progress expected in that time

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A door's obstacle is its own leaf; the other enabled obstacles keep the chasers out of
// places the player may still walk up to.
bool IsDoor(const Object& o) { return o.tag.rfind("Door", 0) == 0; }

// Plans on the mesh with the chasers-only obstacles lifted for the query.
bool PlayerPath(Scene& scene, NavMesh& nav, Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  std::vector<NavMeshObstacle*> lifted;
  for (NavMeshObstacle* o : scene.FindComponents<NavMeshObstacle>())
    if (o->isActiveAndEnabled() && !IsDoor(o->object())) lifted.push_back(o);
  for (NavMeshObstacle* o : lifted) o->setEnabled(false);
  nav.UpdateObstacles();
  const bool ok = nav.CalculatePath(from, to, &corners);
  for (NavMeshObstacle* o : lifted) o->setEnabled(true);
  nav.UpdateObstacles();
  return ok;
}

// What stands in front of the player: the nearest solid along his facing at knee and chest
// height, or nullptr.
Object* InTheWay(Scene& scene, const Object& player) {
  const Vec3 fwd = player.transform.rotation() * Vec3(0.f, 0.f, 1.f);
  for (float h : {1.2f, 0.5f}) {
    for (const RaycastHit& hit :
         Physics::RaycastAll(scene, player.transform.position() + Vec3(0.f, h, 0.f), fwd, 1.2f)) {
      if (!hit.object || hit.object == &player || !hit.collider) continue;
      if (hit.collider->isTrigger) continue;
      // The player's own parts (camera, hands) are children of the rig.
      bool own = false;
      for (const Object* p = hit.object; p; p = p->parent()) own = own || p == &player;
      if (own) continue;
      return hit.object;
    }
  }
  return nullptr;
}

}  // namespace

int WalkTo(WalkToRun& run, Object& player, Object& target, const std::string& targetName,
           std::string& msg) {
  Scene& scene = *run.engine.scene();
  Input& in = run.engine.service<Input>();
  NavMesh& nav = scene.system<NavMesh>();
  const Vec3 goal = target.transform.position();

  std::vector<Vec3> corners;
  const bool complete = PlayerPath(scene, nav, player.transform.position(), goal, corners);
  if (Flat(player.transform.position(), goal) > kArrive &&
      (!complete || corners.empty() || Flat(corners.back(), goal) > kArrive)) {
    msg = "walk-to " + targetName + ": no path reaches it";
    return 1;
  }

  size_t next = corners.size() > 1 ? 1 : 0;
  const long limit = static_cast<long>(30.0 / run.dt);
  const long stuckFrames = std::max(1L, static_cast<long>(kStuckTime / run.dt));
  Vec3 mark = player.transform.position();
  long sinceMark = 0;
  for (long i = 0; i < limit; ++i) {
    const Vec3 at = player.transform.position();
    if (Flat(at, goal) <= kArrive) {
      in.SetKey("w", false);
      run.frames(1);
      return 0;
    }
    while (next + 1 < corners.size() && Flat(at, corners[next]) < kCorner) ++next;
    const Vec3 aim = next < corners.size() ? corners[next] : goal;
    // Look level along the way: the eye at the corner's height plus a standing eye.
    run.face(Vec3(aim.x, at.y + 1.6f, aim.z));
    in.SetKey("w", true);
    run.frames(1);
    if (++sinceMark >= stuckFrames) {
      if (Flat(player.transform.position(), mark) < kStuckMove) {
        in.SetKey("w", false);
        run.frames(1);
        Object* what = InTheWay(scene, player);
        msg = "walk-to " + targetName +
              (what ? ": blocked by " + what->name : ": the player does not move (controls off?)");
        return 1;
      }
      mark = player.transform.position();
      sinceMark = 0;
    }
  }
  in.SetKey("w", false);
  msg = "walk-to " + targetName + " did not arrive within 30 s";
  return 1;
}

}  // namespace lh
