// The same house-frame world stepped with bare Bullet and a bare Detour crowd, with the
// script timers as a plain array: the floor under what our engine adds per frame.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/house/HouseFrameWorld.hpp"

namespace lh::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Appends one box as 8 corners and 12 triangles to the shared vertex and index lists. Bits 0, 1
// and 2 of a corner's number choose the + side on x, y and z, so corner 5 lies at +x, -y, +z. The
// base is the vertex count before the call, which keeps the new indices right when several boxes
// share the lists.
void AppendBox(const BoxSpec& b, std::vector<float>& v, std::vector<int>& t) {
  const int base = static_cast<int>(v.size() / 3);
  const Vec3 h = b.size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    v.push_back(b.center.x + ((i & 1) ? h.x : -h.x));
    v.push_back(b.center.y + ((i & 2) ? h.y : -h.y));
    v.push_back(b.center.z + ((i & 4) ? h.z : -h.z));
  }
  // Recast wants counter-clockwise seen from above for up faces (rcMarkWalkableTriangles).
  static const int f[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                              {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (auto& q : f)
    for (int k : {q[0], q[2], q[1], q[0], q[3], q[2]}) t.push_back(base + k);
}

// A single-tile Detour mesh for the world: radius 0.3, height 1.8, cells of 0.15.
dtNavMesh* BakeSolo(const std::vector<BoxSpec>& boxes) {
  // All boxes go into one triangle soup. Positions are flat floats, three to a vertex and three
  // indices to a triangle, hence the divisions by 3.
  std::vector<float> v;
  std::vector<int> t;
  for (auto& b : boxes) AppendBox(b, v, t);
  const int nv = static_cast<int>(v.size() / 3), nt = static_cast<int>(t.size() / 3);
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = 0.15f;
  cfg.ch = 0.1f;
  cfg.walkableSlopeAngle = 45.f;
  // Recast takes these limits in whole cells. Height rounds up (1.8 / 0.1 = 18), climb rounds down
  // (0.4 / 0.1 = 4) and radius rounds up (0.3 / 0.15 = 2), so rounding can only make the mesh
  // stricter than the agent.
  cfg.walkableHeight = static_cast<int>(std::ceil(1.8f / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(0.4f / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(0.3f / cfg.cs));
  cfg.maxEdgeLen = 80;
  cfg.maxSimplificationError = 1.3f;
  // Region sizes count cells of 0.15 by 0.15: regions under 8 cells (0.18 square metres) are
  // dropped when isolated, and those under 400 (9 square metres) are merged into neighbours where
  // possible.
  cfg.minRegionArea = 8;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 0.9f;
  cfg.detailSampleMaxError = 0.1f;
  rcCalcBounds(v.data(), nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  rcHeightfield* hf = rcAllocHeightfield();
  rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  // Area 0 is Recast's null area. The marking call changes only the triangles it accepts as
  // walkable, so the list has to start at zero.
  std::vector<unsigned char> areas(nt, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, t.data(), nt, areas.data());
  rcRasterizeTriangles(&ctx, v.data(), nv, t.data(), areas.data(), nt, *hf, cfg.walkableClimb);
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
  // Eroding by the agent's radius lets the crowd treat an agent as a point on the mesh. It has to
  // come before the distance field, from which the regions are then grown.
  rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
  rcBuildDistanceField(&ctx, *chf);
  rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
  rcContourSet* cset = rcAllocContourSet();
  rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
  rcPolyMesh* pm = rcAllocPolyMesh();
  rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pm);
  rcPolyMeshDetail* dm = rcAllocPolyMeshDetail();
  rcBuildPolyMeshDetail(&ctx, *pm, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dm);
  // Detour's default filter accepts a polygon only if it shares a flag bit with the include mask.
  // With flags left at 0 the nearest-polygon queries in RunBare would find nothing.
  for (int i = 0; i < pm->npolys; ++i) pm->flags[i] = 1;
  dtNavMeshCreateParams p{};
  p.verts = pm->verts;
  p.vertCount = pm->nverts;
  p.polys = pm->polys;
  p.polyAreas = pm->areas;
  p.polyFlags = pm->flags;
  p.polyCount = pm->npolys;
  p.nvp = pm->nvp;
  p.detailMeshes = dm->meshes;
  p.detailVerts = dm->verts;
  p.detailVertsCount = dm->nverts;
  p.detailTris = dm->tris;
  p.detailTriCount = dm->ntris;
  // Unlike the cell counts in cfg, Detour takes these three in metres.
  p.walkableHeight = 1.8f;
  p.walkableRadius = 0.3f;
  p.walkableClimb = 0.4f;
  std::memcpy(p.bmin, pm->bmin, sizeof p.bmin);
  std::memcpy(p.bmax, pm->bmax, sizeof p.bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  dtNavMesh* mesh = nullptr;
  // The result stays null when no tile data can be built.
  if (dtCreateNavMeshData(&p, &data, &size)) {
    mesh = dtAllocNavMesh();
    // With this flag the mesh owns the tile data and frees it in dtFreeNavMesh, so data is not
    // freed here.
    mesh->init(data, size, DT_TILE_FREE_DATA);
  }
  // Detour has copied what it needs into its own tile data, so the Recast stages can go.
  rcFreeHeightField(hf);
  rcFreeCompactHeightfield(chf);
  rcFreeContourSet(cset);
  rcFreePolyMesh(pm);
  rcFreePolyMeshDetail(dm);
  return mesh;
}

}  // namespace

// Builds the world, then times each frame of physics, rays, timers and crowd in that order. The
// load time covers the Bullet setup, the mesh bake and the first agent targets.
void RunBare(double* loadMs, FrameStats* stats, int* hits) {
  const auto t0 = Clock::now();
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  const auto boxes = StaticBoxes();
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  for (auto& b : boxes) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
    // Group 1 with mask 2: statics meet only the crates. The crates are in group 2 with mask 3, so
    // they meet statics and each other.
    world.addCollisionObject(o.get(), 1, 2);
    statics.push_back(std::move(o));
  }
  btBoxShape crateShape(btVector3(0.2f, 0.2f, 0.2f));
  btVector3 inertia;
  crateShape.calculateLocalInertia(1.f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (Vec3 p : DynamicBoxStarts()) {
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &crateShape, inertia);
    info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get(), 2, 3);
  }
  dtNavMesh* mesh = BakeSolo(boxes);
  dtCrowd* crowd = dtAllocCrowd();
  // Room for 8 agents, none wider than 0.3 m in radius.
  crowd->init(8, 0.3f, mesh);
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(mesh, 2048);
  const dtQueryFilter* filter = crowd->getFilter(0);
  const float ext[3] = {2.f, 4.f, 2.f};
  const auto points = AgentPoints();
  int target[kAgents];
  auto nearest = [&](Vec3 p, dtPolyRef* ref, float* out) {
    const float pos[3] = {p.x, p.y, p.z};
    query->findNearestPoly(pos, ext, filter, ref, out);
  };
  for (int k = 0; k < kAgents; ++k) {
    dtCrowdAgentParams ap{};
    ap.radius = 0.3f;
    ap.height = 1.8f;
    ap.maxAcceleration = 20.f;
    ap.maxSpeed = 3.5f;
    ap.collisionQueryRange = 0.3f * 12.f;
    ap.pathOptimizationRange = 0.3f * 30.f;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    ap.separationWeight = 2.f;
    dtPolyRef ref;
    float at[3];
    nearest(points[k], &ref, at);
    // The crowd gives out its first free slot, so in this fresh crowd agent k gets index k, which
    // the later calls rely on.
    crowd->addAgent(at, &ap);
    target[k] = (k + 1) % 9;
    nearest(points[target[k]], &ref, at);
    crowd->requestMoveTarget(k, ref, at);
  }
  *loadMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

  float timers[kScripts] = {};
  bool flags[kScripts] = {};
  std::vector<double> us;
  *hits = 0;
  for (int f = 0; f < kFrames; ++f) {
    const auto a = Clock::now();
    // Two fixed steps of 1/120 s make up one frame of 1/60 s.
    world.stepSimulation(kDt, 2, 1.f / 120.f);
    for (int r = 0; r < kRays; ++r) {
      // Bullet takes end points, so the unit direction is scaled by the ray's length.
      const Vec3 o = RayOrigin(), d = RayDirection(f, r) * RayLength(r);
      const btVector3 from(o.x, o.y, o.z), to(o.x + d.x, o.y + d.y, o.z + d.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      // Bullet tests both sides' masks. The callback's default group is 1, which the statics' mask
      // of 2 rejects; with all bits set the rays hit walls and pillars too.
      cb.m_collisionFilterGroup = -1;
      world.rayTest(from, to, cb);
      *hits += cb.hasHit();
    }
    // The same work as ScriptTimer::Update, without objects or virtual calls.
    for (int i = 0; i < kScripts; ++i) {
      timers[i] += kDt;
      if (timers[i] > 5.f) {
        flags[i] = !flags[i];
        timers[i] = 0.f;
      }
    }
    crowd->update(kDt, nullptr);
    for (int k = 0; k < kAgents; ++k) {
      const float* p = crowd->getAgent(k)->npos;
      const Vec3 t = points[target[k]];
      // Arrival ignores height. The target index wraps from 8 to 0.
      if (std::hypot(p[0] - t.x, p[2] - t.z) < 0.4f) {
        target[k] = (target[k] + 1) % 9;
        dtPolyRef ref;
        float at[3];
        nearest(points[target[k]], &ref, at);
        crowd->requestMoveTarget(k, ref, at);
      }
    }
    const auto b = Clock::now();
    // Early frames are played but not timed, which leaves 3600 - 600 = 3000 samples.
    if (f >= kFirstCounted) us.push_back(std::chrono::duration<double, std::micro>(b - a).count());
  }
  *stats = Stats(us);
  // The bodies and statics are declared after the world and so are destroyed before it. They must
  // leave it first, or its destructor would walk dangling pointers.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  for (auto& s : statics) world.removeCollisionObject(s.get());
  // The query and the crowd point into the mesh, so the mesh goes last.
  dtFreeNavMeshQuery(query);
  dtFreeCrowd(crowd);
  dtFreeNavMesh(mesh);
}

}  // namespace lh::bench
