#include "engine/nav/NavMesh.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavImpl.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshObstacle.hpp"

#if LH_NAV_WITH_PHYSICS
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#endif

namespace lh {

namespace {

// Object moved sideways by more than this since the mesh wrote it: the game moved it.
constexpr float kExternalMove = 1e-3f;
// Moved farther than this in one frame: placed elsewhere (warp), else nudged (slide).
constexpr float kFollowRange = 1.f;
// Tile cache requests are sent in small batches so their touched tiles fit its update list.
constexpr int kObstacleBatch = 8;

float WrapDegrees(float a) {
  a = std::fmod(a + 180.f, 360.f);
  if (a < 0.f) a += 360.f;
  return a - 180.f;
}

// World box of an obstacle: centre, half extents (grown for carving) and yaw in radians.
struct CarveBox {
  Vec3 center, half;
  float yaw;
};

CarveBox ObstacleBox(const NavMeshObstacle& o, const NavBuildSettings& s) {
  const Mat4 m = o.transform().localToWorld();
  CarveBox b;
  b.center = Vec3(m * Vec4(o.center, 1.f));
  const Vec3 scale{glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
  Vec3 half = glm::abs(o.size) * scale * 0.5f;
  // Grown by the agent radius (the bake keeps agents that far from walls too), and
  // reaching down to the floor it stands on.
  half.x += s.agentRadius;
  half.z += s.agentRadius;
  b.center.y -= s.agentMaxClimb * 0.5f;
  half.y += s.agentMaxClimb * 0.5f;
  b.half = half;
  const Vec3 fwd = Vec3(m[2]);
  b.yaw = (std::abs(fwd.x) + std::abs(fwd.z) > 1e-6f) ? std::atan2(fwd.x, fwd.z) : 0.f;
  return b;
}

// How far box b has moved from a carved or resting pose (centre, half extents, yaw): the
// centre's shift plus the size change plus the arc its farthest side swings through.
float BoxShift(const CarveBox& b, Vec3 center, Vec3 half, float yaw) {
  const float reach = std::max(b.half.x, b.half.z);
  return glm::distance(b.center, center) + glm::length(b.half - half) +
         std::abs(WrapDegrees(glm::degrees(b.yaw - yaw))) * (3.14159265f / 180.f) * reach;
}

}  // namespace

dtCrowdAgentParams AgentParams(const NavMeshAgent& a, float maxSpeed, void* user) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.01f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.f, a.acceleration);
  p.maxSpeed = std::max(0.f, maxSpeed);
  p.collisionQueryRange = p.radius * 12.f;
  p.pathOptimizationRange = p.radius * 30.f;
  // Push-apart from agents within that range: up to 2 m/s close by, fading out at its edge. It
  // outweighs a walk at 1.6 m/s within about 1.9 m (0.35 m agents), so two meeting head-on
  // where they cannot step aside stop short of each other; NavMeshAgent's pass-through
  // resolves that (UpdateHeldAgents).
  p.separationWeight = 2.f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_SEPARATION;
  // Steering round other agents also shies from walls; near a wall at the path end that
  // makes agents creep, so it is on only while other agents are close (see StepAgents).
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  p.userData = user;
  return p;
}

// --- Impl -------------------------------------------------------------------------------

dtPolyRef NavMesh::Impl::Nearest(const float* p, const float* half, float* out,
                                 const dtQueryFilter& f) const {
  if (!query) return 0;
  dtPolyRef ref = 0;
  if (dtStatusFailed(query->findNearestPoly(p, half, &f, &ref, out))) return 0;
  return ref;
}

void NavMesh::Impl::CountPolys() {
  tiles = polys = 0;
  if (!mesh) return;
  const dtNavMesh* m = mesh.get();
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    if (!t || !t->header) continue;
    ++tiles;
    polys += t->header->polyCount;
  }
}

float NavMesh::Impl::GroundHeight(const float* p, float near) const {
  if (!cache) return near;
  const dtTileCacheParams& tp = *cache->getParams();
  const float tileWorld = static_cast<float>(tp.width) * tp.cs;
  const int tx = static_cast<int>(std::floor((p[0] - tp.orig[0]) / tileWorld));
  const int ty = static_cast<int>(std::floor((p[2] - tp.orig[2]) / tileWorld));
  dtCompressedTileRef refs[32];
  const int n = cache->getTilesAt(tx, ty, refs, 32);
  float best = near, bestDiff = tp.walkableClimb + tp.ch;
  for (int i = 0; i < n; ++i) {
    const dtCompressedTile* t = cache->getTileByRef(refs[i]);
    if (!t || !t->header || !t->compressed) continue;
    const dtTileCacheLayerHeader& h = *t->header;
    // The raw compressor keeps heights, areas and connections as they are.
    const int cx = static_cast<int>(std::floor((p[0] - h.bmin[0]) / tp.cs));
    const int cz = static_cast<int>(std::floor((p[2] - h.bmin[2]) / tp.cs));
    if (cx < 0 || cz < 0 || cx >= h.width || cz >= h.height) continue;
    const unsigned char height = t->compressed[cx + cz * h.width];
    if (height == 0xff) continue;
    const float y = h.bmin[1] + static_cast<float>(height) * tp.ch;
    const float diff = std::abs(y - near);
    if (diff < bestDiff) {
      bestDiff = diff;
      best = y;
    }
  }
  return best;
}

// Plans the agent's whole path to (ref, pos) at once and hands it to its corridor.
bool PlanPath(NavMesh::Impl& impl, int idx, dtPolyRef endRef, const float* endPos) {
  dtCrowdAgent* ag = impl.crowd->getEditableAgent(idx);
  if (!ag || !ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
  dtPolyRef startRef = ag->corridor.getFirstPoly();
  if (!impl.query->isValidPolyRef(startRef, &impl.filter)) {
    float pt[3];
    startRef = impl.Nearest(ag->npos, kPlaceHalf, pt);
    if (!startRef) return false;
    ag->corridor.reset(startRef, pt);
    dtVcopy(ag->npos, pt);
  }
  dtPolyRef path[kMaxPath];
  int n = 0;
  impl.query->findPath(startRef, endRef, ag->npos, endPos, &impl.filter, path, &n, kMaxPath);
  if (n <= 0) return false;
  float target[3];
  dtVcopy(target, endPos);
  ag->partial = path[n - 1] != endRef;
  if (ag->partial) impl.query->closestPointOnPoly(path[n - 1], endPos, target, nullptr);
  ag->corridor.setCorridor(target, path, n);
  ag->boundary.reset();
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  ag->targetRef = endRef;
  dtVcopy(ag->targetPos, endPos);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0.f;
  return true;
}

// The outline holds the kOutlineWalls walls nearest the agent within its collision query
// range. A search of a third (then two thirds) of the range that finds that many has found
// those same walls, at a ninth (four ninths) of the cost, which grows with the square of
// the reach; only a search that finds fewer goes on to the whole range.
void GatherWalls(NavMesh::Impl& impl, dtCrowdAgent& ag, const dtQueryFilter* filter) {
  const float range = ag.params.collisionQueryRange;
  for (float part : {1.f / 3.f, 2.f / 3.f, 1.f}) {
    ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, range * part, impl.query.get(), filter);
    if (ag.boundary.getSegmentCount() >= kOutlineWalls) return;
  }
}

// The crowd gathers an agent's wall outline afresh (a neighbourhood search out to its
// collision query range: 15-35 us in a cluttered room, the dearest step of a frame) every
// quarter of that range the agent walks, yet only obstacle avoidance reads it, and avoidance
// is on only while other agents are near (StepAgents). So the outline is kept here, just
// before the crowd's own test: while avoiding, in full; else only as far as the agent's own
// radius (a poly or two), which moves the outline's centre along and so spares the crowd's
// full search. An agent that another one nears gathers in full ahead of need, at most one a
// frame (early), so that two agents meeting do not both pay in the frame they meet.
bool KeepWalls(NavMesh::Impl& impl, int idx, WallNeed need, bool early) {
  dtCrowdAgent* ag = impl.crowd->getEditableAgent(idx);
  if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
  if (impl.wallRange.size() <= static_cast<size_t>(idx))
    impl.wallRange.resize(static_cast<size_t>(idx) + 1, 0.f);
  float& gathered = impl.wallRange[static_cast<size_t>(idx)];
  const float range = ag->params.collisionQueryRange;
  const dtQueryFilter* filter = impl.crowd->getFilter(ag->params.queryFilterType);
  // The crowd's own test for a stale outline.
  const bool stale = dtVdist2DSqr(ag->npos, ag->boundary.getCenter()) > dtSqr(range * 0.25f) ||
                     !ag->boundary.isValid(impl.query.get(), filter);
  const bool full = gathered >= range;
  const bool gatherFull =
      (need == WallNeed::Now || (need == WallNeed::Soon && early)) && (stale || !full);
  if (!gatherFull && !stale) return false;
  if (gatherFull) {
    GatherWalls(impl, *ag, filter);
  } else {
    ag->boundary.update(ag->corridor.getFirstPoly(), ag->npos, std::min(range, ag->params.radius),
                        impl.query.get(), filter);
  }
  gathered = gatherFull ? range : std::min(range, ag->params.radius);
  return gatherFull;
}

// Length of what is left of the agent's corridor.
float CorridorLength(NavMesh::Impl& impl, const dtCrowdAgent& ag) {
  const int n = ag.corridor.getPathCount();
  if (n <= 0) return 0.f;
  static thread_local std::vector<float> pts;
  pts.resize(static_cast<size_t>(kMaxPath + 2) * 3);
  int count = 0;
  impl.query->findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(), n,
                               pts.data(), nullptr, nullptr, &count, kMaxPath + 2);
  float len = 0.f;
  for (int i = 1; i < count; ++i) len += dtVdist(&pts[3 * (i - 1)], &pts[3 * i]);
  if (count == 0) len = dtVdist(ag.npos, ag.corridor.getTarget());
  return len;
}

// --- NavMesh ----------------------------------------------------------------------------

NavMesh::NavMesh(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {
  impl_->filter.setIncludeFlags(kWalkFlag);
  impl_->filter.setExcludeFlags(0);
  impl_->openFilter.setIncludeFlags(kWalkFlag | kKeepOutFlag);
  impl_->openFilter.setExcludeFlags(0);
}

NavMesh::~NavMesh() {
  for (NavMeshAgent* a : agents_) {
    a->nav_ = nullptr;
    a->crowdIndex_ = -1;
  }
  for (NavMeshObstacle* o : obstacles_) {
    o->nav_ = nullptr;
    o->carving_ = false;
    o->ref_ = 0;
  }
}

bool NavMesh::baked() const { return impl_->ready(); }
double NavMesh::lastBakeMs() const { return impl_->bakeMs; }
int NavMesh::tileCount() const { return impl_->tiles; }
int NavMesh::polyCount() const { return impl_->polys; }

void NavMesh::OnSceneLoaded() {
  if (!loaded_) Rebake();
}

void NavMesh::OnPhase(Phase phase, float dt) {
  if (phase != Phase::Agents) return;
  // Created after the scene loaded (first agent spawned later): bake on first use.
  if (!loaded_) Rebake();
  impl_->clock += std::max(0.f, dt);
  UpdateObstacles();
  StepAgents(dt);
}

void NavMesh::GatherGeometry(std::vector<Vec3>& verts, std::vector<int>& indices) const {
#if LH_NAV_WITH_PHYSICS
  for (Collider* c : scene_.FindComponents<Collider>()) {
    if (!c->isActiveAndEnabled() || c->isTrigger) continue;
    const Object& o = c->object();
    if (!((settings.layerMask >> (o.layer & 31)) & 1u)) continue;
    if (o.GetComponentInParent<NavMeshObstacle>()) continue;  // moves away: carves instead
    const Rigidbody* rb = c->attachedRigidbody();
    if (rb && !rb->isKinematic) continue;  // moves: not part of the static world
    c->AppendTriangles(verts, indices);
  }
#else
  (void)verts;
  (void)indices;
#endif
}

bool NavMesh::Rebake() {
  std::vector<Vec3> verts;
  std::vector<int> indices;
  const auto t0 = std::chrono::steady_clock::now();
  GatherGeometry(verts, indices);
  const bool ok = BakeInternal(verts, indices, settings);
  impl_->bakeMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return ok;
}

bool NavMesh::Bake(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                   const NavBuildSettings& s) {
  const auto t0 = std::chrono::steady_clock::now();
  const bool ok = BakeInternal(verts, indices, s);
  impl_->bakeMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return ok;
}

bool NavMesh::BakeInternal(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                           const NavBuildSettings& s) {
  loaded_ = true;
  // Everything placed on the old mesh is placed again on the new one.
  for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
  for (NavMeshObstacle* o : obstacles_) {
    o->carving_ = false;
    o->ref_ = 0;
  }
  impl_->keepOutDirty.clear();  // the new layers carry no marks yet
  std::erase_if(obstacles_, [](NavMeshObstacle* o) {
    if (o->live_) return false;
    o->nav_ = nullptr;
    return true;
  });

  const bool ok = BuildTiledMesh(*impl_, verts, indices, s);
  if (!ok) {
    impl_->crowd.reset();
    impl_->CountPolys();
    return false;
  }
  impl_->crowd.reset(dtAllocCrowd());
  const float maxRadius = std::max(0.6f, 2.f * s.agentRadius);
  if (!impl_->crowd ||
      !impl_->crowd->init(std::max(1, s.maxAgents), maxRadius, impl_->mesh.get())) {
    impl_->crowd.reset();
    return false;
  }
  *impl_->crowd->getEditableFilter(0) = impl_->filter;

  UpdateObstacles();
  for (NavMeshAgent* a : agents_) a->Place();
  return true;
}

bool NavMesh::SamplePosition(Vec3 p, float maxDistance, Vec3* hit, NavAreas areas) const {
  const float half[3] = {maxDistance, maxDistance + impl_->built.agentMaxClimb, maxDistance};
  float out[3];
  if (!impl_->Nearest(&p.x, half, out, impl_->Filter(areas))) return false;
  out[1] = impl_->GroundHeight(out, out[1]);
  // The search takes polys whose bounds overlap the box; their nearest point can lie outside.
  if (glm::distance(V(out), p) > maxDistance) return false;
  if (hit) *hit = V(out);
  return true;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>* corners, NavAreas areas) const {
  if (corners) corners->clear();
  if (!impl_->query) return false;
  const dtQueryFilter& filter = impl_->Filter(areas);
  float a[3], b[3];
  const dtPolyRef ra = impl_->Nearest(&from.x, kTargetHalf, a, filter);
  const dtPolyRef rb = impl_->Nearest(&to.x, kTargetHalf, b, filter);
  if (!ra || !rb) return false;
  std::vector<dtPolyRef> path(4096);
  int n = 0;
  impl_->query->findPath(ra, rb, a, b, &filter, path.data(), &n, static_cast<int>(path.size()));
  if (n <= 0) return false;
  const bool complete = path[static_cast<size_t>(n - 1)] == rb;
  float end[3];
  dtVcopy(end, b);
  if (!complete)
    impl_->query->closestPointOnPoly(path[static_cast<size_t>(n - 1)], b, end, nullptr);
  if (corners) {
    std::vector<float> pts(static_cast<size_t>(n + 2) * 3);
    int count = 0;
    impl_->query->findStraightPath(a, end, path.data(), n, pts.data(), nullptr, nullptr, &count,
                                   n + 2);
    for (int i = 0; i < count; ++i) {
      float* c = &pts[static_cast<size_t>(3 * i)];
      c[1] = impl_->GroundHeight(c, c[1]);
      corners->push_back(V(c));
    }
  }
  return complete;
}

float NavMesh::PathLength(const std::vector<Vec3>& points) {
  float len = 0.f;
  for (size_t i = 1; i < points.size(); ++i) len += glm::distance(points[i - 1], points[i]);
  return len;
}

// --- obstacles ----------------------------------------------------------------------------

void NavMesh::ObstacleEnabled(NavMeshObstacle& o) {
  o.live_ = true;
  o.restSet_ = false;  // a stationary-only box rests afresh before it carves
  o.nav_ = this;
  if (std::find(obstacles_.begin(), obstacles_.end(), &o) == obstacles_.end())
    obstacles_.push_back(&o);
}

void NavMesh::ObstacleDisabled(NavMeshObstacle& o) {
  // Uncarved at the next update; the record stays until then.
  o.live_ = false;
}

void NavMesh::UpdateObstacles() {
  dtTileCache* cache = impl_->cache.get();
  if (!cache || !impl_->mesh) return;
  auto flush = [&] {
    bool upToDate = false;
    for (int guard = 0; guard < 100000 && !upToDate; ++guard)
      if (dtStatusFailed(cache->update(0.f, impl_->mesh.get(), &upToDate))) break;
  };
  bool changed = false;
  int batch = 0;
  // World boxes of keep-out marks that came or went: their tiles are marked again below.
  std::vector<std::pair<Vec3, Vec3>> keepOut;
  std::swap(keepOut, impl_->keepOutDirty);
  auto bounds = [](Vec3 center, Vec3 half) {
    // An oriented box's reach in any yaw (as the tile cache bounds its own boxes).
    const float r = 1.42f * std::max(half.x, half.z);
    return std::make_pair(center - Vec3(r, half.y, r), center + Vec3(r, half.y, r));
  };
  auto sent = [&] {
    changed = true;
    if (++batch >= kObstacleBatch) {
      flush();
      batch = 0;
    }
  };
  for (NavMeshObstacle* o : obstacles_) {
    const bool want = o->live_ && o->isActiveAndEnabled();
    CarveBox box{};
    if (want) box = ObstacleBox(*o, impl_->built);
    const float threshold = std::max(1e-4f, o->moveThreshold);
    // A stationary-only box carves once it has held one pose long enough; moving off that
    // pose lifts its carve at once.
    bool atRest = true;
    if (want && o->carveOnlyStationary) {
      if (!o->restSet_ || BoxShift(box, o->restCenter_, o->restHalf_, o->restYaw_) > threshold) {
        o->restSet_ = true;
        o->restCenter_ = box.center;
        o->restHalf_ = box.half;
        o->restYaw_ = box.yaw;
        o->restSince_ = impl_->clock;
      }
      atRest = impl_->clock - o->restSince_ >= static_cast<double>(o->timeToStationary) - 1e-9;
    }
    if (o->carving_) {
      const bool moved = !want || !atRest || o->agentsOnly != o->carvedKeepOut_ ||
                         BoxShift(box, o->carvedCenter_, o->carvedHalf_, o->carvedYaw_) > threshold;
      if (moved && o->carvedKeepOut_) {
        keepOut.push_back(bounds(o->carvedCenter_, o->carvedHalf_));
        o->carving_ = false;
        changed = true;
      } else if (moved) {
        cache->removeObstacle(o->ref_);
        o->carving_ = false;
        o->ref_ = 0;
        sent();
      }
    }
    if (want && atRest && !o->carving_ && o->agentsOnly) {
      o->carving_ = true;
      o->carvedKeepOut_ = true;
      o->carvedCenter_ = box.center;
      o->carvedHalf_ = box.half;
      o->carvedYaw_ = box.yaw;
      keepOut.push_back(bounds(box.center, box.half));
      changed = true;
    } else if (want && atRest && !o->carving_) {
      dtObstacleRef ref = 0;
      dtStatus st;
      if (std::abs(box.yaw) < 1e-4f) {
        const Vec3 lo = box.center - box.half, hi = box.center + box.half;
        st = cache->addBoxObstacle(&lo.x, &hi.x, &ref);
      } else {
        st = cache->addBoxObstacle(&box.center.x, &box.half.x, box.yaw, &ref);
      }
      if (dtStatusSucceed(st)) {
        o->carving_ = true;
        o->carvedKeepOut_ = false;
        o->ref_ = ref;
        o->carvedCenter_ = box.center;
        o->carvedHalf_ = box.half;
        o->carvedYaw_ = box.yaw;
        sent();
      }
    }
  }
  std::erase_if(obstacles_, [](NavMeshObstacle* o) {
    if (o->live_ || o->carving_) return false;
    o->nav_ = nullptr;
    return true;
  });
  if (!changed && !impl_->cacheDirty) return;
  impl_->cacheDirty = false;
  flush();
  if (!keepOut.empty()) RemarkKeepOut(keepOut);
  impl_->CountPolys();
  // Paths through rebuilt tiles are stale: every agent plans again at once.
  if (!impl_->crowd) return;
  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ < 0 || !a->hasDestination_) continue;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(a->crowdIndex_);
    if (!ag || ag->targetState == DT_CROWDAGENT_TARGET_NONE) continue;
    float pt[3];
    const dtPolyRef ref = impl_->Nearest(&a->destination_.x, kTargetHalf, pt);
    if (ref) PlanPath(*impl_, a->crowdIndex_, ref, pt);
    ++a->stepStamp_;
  }
}

void NavMesh::RemarkKeepOut(const std::vector<std::pair<Vec3, Vec3>>& boxes) {
  dtTileCache* cache = impl_->cache.get();
  std::vector<dtCompressedTileRef> tiles;
  for (const auto& [lo, hi] : boxes) {
    dtCompressedTileRef found[64];
    int n = 0;
    cache->queryTiles(&lo.x, &hi.x, found, &n, 64);
    for (int i = 0; i < n; ++i)
      if (std::find(tiles.begin(), tiles.end(), found[i]) == tiles.end()) tiles.push_back(found[i]);
  }
  const dtTileCacheParams& tp = *cache->getParams();
  std::vector<unsigned char> marks;
  for (dtCompressedTileRef ref : tiles) {
    const dtCompressedTile* t = cache->getTileByRef(ref);
    if (!t || !t->header || !t->compressed) continue;
    // The raw compressor stores a layer as its heights, areas and connections in a row, so
    // the areas are edited in place; every rebuild of the tile starts from them.
    const int grid = t->header->width * t->header->height;
    unsigned char* areas = t->compressed + grid;
    for (int i = 0; i < grid; ++i)
      if (areas[i] == kKeepOutArea) areas[i] = DT_TILECACHE_WALKABLE_AREA;
    // Each box marks the cells the tile cache would carve for it (its own marking on a copy),
    // and of those only the walkable ones become keep-out ground.
    marks.assign(t->compressed, t->compressed + 2 * grid);
    dtTileCacheLayer layer{};
    layer.header = t->header;
    layer.heights = marks.data();
    layer.areas = marks.data() + grid;
    bool any = false;
    for (NavMeshObstacle* o : obstacles_) {
      if (!o->carving_ || !o->carvedKeepOut_) continue;
      const Vec3 c = o->carvedCenter_, h = o->carvedHalf_;
      if (std::abs(o->carvedYaw_) < 1e-4f) {
        const Vec3 lo = c - h, hi = c + h;
        dtMarkBoxArea(layer, t->header->bmin, tp.cs, tp.ch, &lo.x, &hi.x, kKeepOutArea);
      } else {
        // The rotation terms the tile cache keeps for an oriented box.
        const float cosHalf = std::cos(0.5f * o->carvedYaw_);
        const float sinHalf = std::sin(-0.5f * o->carvedYaw_);
        const float rotAux[2] = {cosHalf * sinHalf, cosHalf * cosHalf - 0.5f};
        dtMarkBoxArea(layer, t->header->bmin, tp.cs, tp.ch, &c.x, &h.x, rotAux, kKeepOutArea);
      }
      any = true;
    }
    if (any)
      for (int i = 0; i < grid; ++i)
        if (layer.areas[i] == kKeepOutArea && areas[i] == DT_TILECACHE_WALKABLE_AREA)
          areas[i] = kKeepOutArea;
    cache->buildNavMeshTile(ref, impl_->mesh.get());
  }
}

// --- agents -------------------------------------------------------------------------------

void NavMesh::AgentEnabled(NavMeshAgent& a) {
  a.nav_ = this;
  if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
  a.crowdIndex_ = -1;
  if (impl_->ready()) a.Place();
}

void NavMesh::AgentDisabled(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
  a.nav_ = nullptr;
  a.hasDestination_ = false;
  a.pendingRequest_ = false;
  a.braking_ = false;
  a.heldFor_ = 0.f;
  a.passFor_ = -1.f;
  std::erase(agents_, &a);
}

void NavMesh::StepAgents(float dt) {
  if (!impl_->ready()) return;
  dtCrowd* crowd = impl_->crowd.get();
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* a = agents_[i];
    const Vec3 objPos = a->transform().position();
    if (a->crowdIndex_ < 0) {
      a->Place();  // off the mesh so far: try again where the object is now
      if (a->crowdIndex_ < 0) continue;
    } else if (crowd->getAgent(a->crowdIndex_)->state == DT_CROWDAGENT_STATE_INVALID) {
      // Lost the mesh (carved away under it): place it again where its object is.
      a->Warp(objPos - Vec3(0.f, a->baseOffset, 0.f));
      if (a->crowdIndex_ < 0 ||
          crowd->getAgent(a->crowdIndex_)->state == DT_CROWDAGENT_STATE_INVALID)
        continue;
    } else if (a->hasWritten_) {
      // Only sideways moves count: height is the mesh's business (a body under gravity
      // or a different base offset must not make the agent jump about).
      const Vec3 d = objPos - a->written_;
      const float moved = std::sqrt(d.x * d.x + d.z * d.z);
      if (moved > kFollowRange) {
        a->Warp(objPos - Vec3(0.f, a->baseOffset, 0.f));  // placed elsewhere
        if (a->crowdIndex_ < 0) continue;
      } else if (moved > kExternalMove) {
        // Nudged (a push, a body): slide along the mesh, keeping path and speed.
        dtCrowdAgent* e = crowd->getEditableAgent(a->crowdIndex_);
        const float to[3] = {objPos.x, e->npos[1], objPos.z};
        if (e->corridor.movePosition(to, impl_->query.get(), &impl_->filter))
          dtVcopy(e->npos, e->corridor.getPos());
        ++a->stepStamp_;
      }
    }
    // Brake inside the stopping distance (cheap straight-line test first: a path is never
    // shorter than the straight distance to its end).
    bool brake = a->isStopped;
    const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex_);
    if (!brake && a->stoppingDistance > 0.f && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        dtVdist(ag->npos, ag->corridor.getTarget()) <= a->stoppingDistance)
      brake = a->remainingDistance() <= a->stoppingDistance;
    a->braking_ = brake;
    dtCrowdAgentParams p = AgentParams(*a, brake ? 0.f : a->speed, a);
    if (a->isPassingThrough()) {
      // Sees no other agent: nothing to keep apart from, steer round or collide with.
      p.collisionQueryRange = kPassQueryRange;
      p.updateFlags &= static_cast<unsigned char>(~DT_CROWD_SEPARATION);
    } else if (ag->nneis > 0) {
      p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    crowd->updateAgentParameters(a->crowdIndex_, &p);
  }
  KeepAllWalls();
  if (dt > 0.f) crowd->update(dt, nullptr);
  ++impl_->stepCount;

  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ < 0) continue;
    const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex_);
    if (!ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) continue;
    ++a->stepStamp_;
    Transform& t = a->transform();
    Vec3 pos = V(ag->npos);
    pos.y = impl_->GroundHeight(ag->npos, pos.y);
    t.setPosition(pos + Vec3(0.f, a->baseOffset, 0.f));
    a->written_ = t.position();
    a->hasWritten_ = true;
    const Vec3 v = V(ag->vel);
    const float hs = std::sqrt(v.x * v.x + v.z * v.z);
    if (a->angularSpeed > 0.f && hs > 0.05f && dt > 0.f) {
      const Vec3 f = t.forward();
      const float cur = std::atan2(f.x, f.z);
      const float want = std::atan2(v.x, v.z);
      const float delta = WrapDegrees(glm::degrees(want - cur));
      const float step = std::clamp(delta, -a->angularSpeed * dt, a->angularSpeed * dt);
      if (std::abs(step) > 1e-4f) t.setRotation(AngleAxis(step, kUp) * t.rotation());
    }
  }
  if (dt > 0.f) UpdateHeldAgents(dt);
}

void NavMesh::KeepAllWalls() {
  dtCrowd* crowd = impl_->crowd.get();
  auto walking = [crowd](const NavMeshAgent* a) -> const dtCrowdAgent* {
    if (a->crowdIndex_ < 0) return nullptr;
    const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex_);
    return ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING ? ag : nullptr;
  };
  // Soon: another walking agent within a quarter range more than this one's query range
  // (pairs are counted for up to kMaxWallPairsAgents agents; past that only Now and Near).
  auto need = [&](const NavMeshAgent* a, const dtCrowdAgent& ag) {
    if (ag.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) return WallNeed::Now;
    if (agents_.size() > kMaxWallPairsAgents) return WallNeed::Near;
    const float reach = ag.params.collisionQueryRange * 1.25f;
    for (const NavMeshAgent* b : agents_) {
      const dtCrowdAgent* bg = b == a ? nullptr : walking(b);
      if (bg && dtVdist2DSqr(ag.npos, bg->npos) < reach * reach &&
          std::abs(ag.npos[1] - bg->npos[1]) < ag.params.height)
        return WallNeed::Soon;
    }
    return WallNeed::Near;
  };
  // Those avoiding now first; then at most one early full gather a frame, taken in turn.
  bool gathered = false;
  for (const NavMeshAgent* a : agents_)
    if (const dtCrowdAgent* ag = walking(a); ag && need(a, *ag) == WallNeed::Now)
      gathered |= KeepWalls(*impl_, a->crowdIndex_, WallNeed::Now, false);
  const size_t n = agents_.size();
  for (size_t k = 0; k < n; ++k) {
    const NavMeshAgent* a = agents_[(k + impl_->stepCount) % n];
    if (const dtCrowdAgent* ag = walking(a))
      gathered |= KeepWalls(*impl_, a->crowdIndex_, need(a, *ag), !gathered);
  }
}

namespace {

float Flat(const float* a, const float* b) { return std::sqrt(dtVdist2DSqr(a, b)); }

// Walking its path: it has one, is not braking, has speed and is not at the path's end.
bool TryingToWalk(const NavMeshAgent& a, const dtCrowdAgent& ag, bool braking) {
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || braking || ag.params.maxSpeed <= 0.f ||
      ag.ncorners <= 0)
    return false;
  const int last = ag.ncorners - 1;
  return !((ag.cornerFlags[last] & DT_STRAIGHTPATH_END) &&
           Flat(ag.npos, &ag.cornerVerts[3 * last]) <= std::max(0.01f, a.radius));
}

// Bodies overlap: closer sideways than their radii and level with each other (as the crowd
// takes its neighbours).
bool Overlap(const dtCrowdAgent& a, const dtCrowdAgent& b) {
  return Flat(a.npos, b.npos) < a.params.radius + b.params.radius &&
         std::abs(a.npos[1] - b.npos[1]) < (a.params.height + b.params.height) * 0.5f;
}

}  // namespace

void NavMesh::UpdateHeldAgents(float dt) {
  dtCrowd* crowd = impl_->crowd.get();
  auto live = [crowd](const NavMeshAgent* a) -> const dtCrowdAgent* {
    if (a->crowdIndex_ < 0) return nullptr;
    const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex_);
    return ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING ? ag : nullptr;
  };
  auto startPass = [](NavMeshAgent& a, const dtCrowdAgent& ag) {
    a.passFor_ = 0.f;
    a.passFrom_ = V(ag.npos);
    a.heldFor_ = 0.f;
  };
  for (NavMeshAgent* a : agents_) {
    const dtCrowdAgent* ag = live(a);
    if (!ag) continue;
    const Vec3 pos = V(ag->npos);
    if (a->isPassingThrough()) {
      a->passFor_ += dt;
      const bool done = Flat(ag->npos, &a->passFrom_.x) >= NavMeshAgent::kPassDistance ||
                        a->passFor_ >= NavMeshAgent::kPassTime;
      bool inside = false;
      for (const NavMeshAgent* b : agents_) {
        const dtCrowdAgent* bg = b == a ? nullptr : live(b);
        inside = inside || (bg && Overlap(*ag, *bg));
      }
      if ((done && !inside) || a->passFor_ >= NavMeshAgent::kPassMaxTime) {
        a->passFor_ = -1.f;
        a->heldFor_ = 0.f;
        a->heldFrom_ = pos;
        // Its wall outline was gathered for the tiny range: gather it again at full range.
        crowd->getEditableAgent(a->crowdIndex_)->boundary.reset();
      }
      continue;
    }
    // Headway: a quarter of what its speed covers in the wait counts as getting on.
    const float headway = 0.25f * a->speed * a->passThroughAfter;
    if (a->passThroughAfter <= 0.f || ag->nneis == 0 || !TryingToWalk(*a, *ag, a->braking_) ||
        Flat(ag->npos, &a->heldFrom_.x) > headway) {
      a->heldFor_ = 0.f;
      a->heldFrom_ = pos;
      continue;
    }
    a->heldFor_ += dt;
    if (a->heldFor_ < a->passThroughAfter) continue;
    // A neighbour standing on its goal: passing through would only put it inside that one.
    const float* end = ag->corridor.getTarget();
    bool taken = false;
    for (int j = 0; j < ag->nneis && !taken; ++j) {
      const dtCrowdAgent* nb = crowd->getAgent(ag->neis[j].idx);
      taken = Flat(nb->npos, end) < a->radius + nb->params.radius + kGoalTakenMargin;
    }
    if (taken) continue;
    // It and everyone it sees: one passing alone would shove the others along ahead of it.
    startPass(*a, *ag);
    for (int j = 0; j < ag->nneis; ++j) {
      const dtCrowdAgent* nb = crowd->getAgent(ag->neis[j].idx);
      auto* other = static_cast<NavMeshAgent*>(nb->params.userData);
      if (other && live(other) == nb && !other->isPassingThrough()) startPass(*other, *nb);
    }
  }
}

}  // namespace lh
