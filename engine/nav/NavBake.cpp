// Bake: triangle soup -> voxel tiles (Recast) -> tile cache layers -> Detour mesh tiles.
//
// Tiles are voxelised on worker threads (each tile is independent); layers are added to the
// tile cache and turned into mesh tiles in tile order, so the result does not depend on
// the thread count.
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/nav/NavImpl.hpp"

namespace lh {

// Bakes a triangle soup into the cache, mesh and query held by NavMesh::Impl. BuildTiledMesh
// clears the old state, turns the settings into one voxel configuration and hands each tile a list
// of triangle numbers; worker threads then run BuildTileLayers, sharing read-only input and an
// atomic job counter. Packed layers travel as raw pointers from the jobs to the tile cache, which
// calls RawCompressor and GroundMeshProcess as it builds tiles, now and on later obstacle
// rebuilds. Recast reads the vertices as one flat float array, hence this check.
static_assert(sizeof(Vec3) == 3 * sizeof(float), "Vec3 must be three packed floats");

dtStatus RawCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                 unsigned char* compressed, const int maxCompressedSize,
                                 int* compressedSize) {
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  // NavMesh::GroundHeight and RemarkKeepOut index straight into these stored bytes (heights, then
  // areas), so a compressor that changed the layout would break both.
  std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus RawCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                   unsigned char* buffer, const int maxBufferSize,
                                   int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

void GroundMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    // Keep-out polys get their own flag and not kWalkFlag: the agents' filter includes only
    // kWalkFlag and so skips them, while openFilter includes both.
    if (polyAreas[i] == kKeepOutArea) {
      polyFlags[i] = kKeepOutFlag;
      continue;
    }
    if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
    polyFlags[i] = kWalkFlag;
  }
}

namespace {

constexpr int kLayersPerTile = 4;  // expected floors stacked in one tile (for id bits)
// Layers past this count are left out without failing the tile. GroundHeight likewise fetches at
// most 32 layers for a tile.
constexpr int kMaxLayers = 32;

// Plain pointer and size with no destructor: copies share the buffer, so it must be released once,
// by FreeLayers or by the tile cache.
struct LayerData {
  unsigned char* data = nullptr;
  int size = 0;
};

// Work and result of one tile. Only the worker that drew the job writes to it, so it needs no
// lock; ok carries a failure back to BuildTiledMesh.
struct TileJob {
  int tx = 0, ty = 0;
  std::vector<int> tris;  // triangle numbers overlapping the tile and its border
  std::vector<LayerData> layers;
  bool ok = true;
};

struct Voxels {
  rcConfig cfg{};
  int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
};

void FreeLayers(std::vector<TileJob>& jobs) {
  for (auto& j : jobs)
    for (auto& l : j.layers) dtFree(l.data);
}

// Voxelises one tile and packs its walkable layers.
void BuildTileLayers(const Voxels& vx, const float* verts, int nverts, const int* indices,
                     const float* origin, TileJob& job) {
  rcContext ctx(false);
  const rcConfig& base = vx.cfg;
  const float tileWorld = static_cast<float>(base.tileSize) * base.cs;
  const float border = static_cast<float>(base.borderSize) * base.cs;

  // The border lets erosion see walls just across the tile edge, so neighbouring tiles agree
  // there. With 64 cells of 0.1 and a border of 5, tile 2 spans 12.3 to 19.7 from the origin: 74
  // cells, the same as cfg.width.
  float bmin[3] = {origin[0] + static_cast<float>(job.tx) * tileWorld - border, base.bmin[1],
                   origin[2] + static_cast<float>(job.ty) * tileWorld - border};
  float bmax[3] = {origin[0] + static_cast<float>(job.tx + 1) * tileWorld + border, base.bmax[1],
                   origin[2] + static_cast<float>(job.ty + 1) * tileWorld + border};

  rcHeightfield* hf = rcAllocHeightfield();
  rcCompactHeightfield* chf = nullptr;
  rcHeightfieldLayerSet* lset = nullptr;
  // Captures by reference, so it frees whatever exists at the time of the call; the pointers not
  // yet allocated are null, which the Recast free functions accept.
  auto cleanup = [&] {
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightfieldLayerSet(lset);
  };
  if (!hf ||
      !rcCreateHeightfield(&ctx, *hf, base.width, base.height, bmin, bmax, base.cs, base.ch)) {
    job.ok = false;
    cleanup();
    return;
  }

  if (!job.tris.empty()) {
    std::vector<int> tris;
    tris.reserve(job.tris.size() * 3);
    for (int t : job.tris) {
      tris.push_back(indices[3 * t]);
      tris.push_back(indices[3 * t + 1]);
      tris.push_back(indices[3 * t + 2]);
    }
    const int nt = static_cast<int>(job.tris.size());
    // Triangles start as unwalkable and only those within the slope limit get marked. Steeper ones
    // are still rasterised, so they block the space they fill.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, base.walkableSlopeAngle, verts, nverts, tris.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), nt, *hf,
                              vx.walkableClimb)) {
      job.ok = false;
      cleanup();
      return;
    }
  }

  // This filter comes first because it makes low steps walkable again; run after the other two, it
  // could restore spans they had rejected.
  rcFilterLowHangingWalkableObstacles(&ctx, vx.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, vx.walkableHeight, vx.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, vx.walkableHeight, *hf);

  // The steps below run left to right, each on the result of the one before, and stop at the first
  // failure. Erosion takes the agent radius off the ground's edges, so later searches can treat an
  // agent as a point.
  chf = rcAllocCompactHeightfield();
  lset = rcAllocHeightfieldLayerSet();
  if (!chf || !lset ||
      !rcBuildCompactHeightfield(&ctx, vx.walkableHeight, vx.walkableClimb, *hf, *chf) ||
      !rcErodeWalkableArea(&ctx, vx.walkableRadius, *chf) ||
      !rcBuildHeightfieldLayers(&ctx, *chf, base.borderSize, vx.walkableHeight, *lset)) {
    job.ok = false;
    cleanup();
    return;
  }

  RawCompressor comp;
  for (int i = 0; i < std::min(lset->nlayers, kMaxLayers); ++i) {
    const rcHeightfieldLayer& layer = lset->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = job.tx;
    header.ty = job.ty;
    header.tlayer = i;
    std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
    std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    LayerData out;
    const dtStatus st = dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas,
                                              layer.cons, &out.data, &out.size);
    // Layers packed before the failure stay in the job; BuildTiledMesh frees them once all workers
    // are done.
    if (dtStatusFailed(st)) {
      job.ok = false;
      break;
    }
    job.layers.push_back(out);
  }
  cleanup();
}

}  // namespace

// The caller creates the crowd afterwards. On false the old mesh is already gone and impl may be
// partly filled, so the caller must not go on using it as a baked mesh.
bool BuildTiledMesh(NavMesh::Impl& impl, const std::vector<Vec3>& verts,
                    const std::vector<int>& indices, const NavBuildSettings& s) {
  // Crowd and query hold pointers into the mesh, so they go before it.
  impl.crowd.reset();
  impl.query.reset();
  impl.cache.reset();
  impl.mesh.reset();
  impl.tiles = impl.polys = 0;
  impl.built = s;

  const int ntris = static_cast<int>(indices.size() / 3);
  const int nverts = static_cast<int>(verts.size());
  if (ntris == 0 || nverts == 0) return false;
  // Indices are used unchecked from here on, by the bucketing and by Recast, so one bad index
  // rejects the whole soup.
  for (int i : indices)
    if (i < 0 || i >= nverts) return false;

  const float* vp = &verts[0].x;
  float bmin[3], bmax[3];
  rcCalcBounds(vp, nverts, bmin, bmax);

  Voxels vx;
  rcConfig& cfg = vx.cfg;
  cfg.cs = std::clamp(s.cellSize, 0.02f, 1.f);
  cfg.ch = std::clamp(s.cellHeight, 0.02f, 1.f);
  cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.f, 89.f);
  // Rounding goes to the strict side: height and radius up, climb down. With cells 0.25 high,
  // height 2 gives 8 and climb 0.4 gives 1; radius 0.35 on 0.1 cells gives 4. The 1e-4 keeps float
  // noise just above a whole number from adding a cell.
  vx.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
  vx.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch)));
  vx.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs - 1e-4f)));
  cfg.walkableHeight = vx.walkableHeight;
  cfg.walkableClimb = vx.walkableClimb;
  cfg.walkableRadius = vx.walkableRadius;
  cfg.tileSize = std::clamp(s.tileSize, 16, 200);
  cfg.borderSize = vx.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // For example, tileSize 200 with a radius of 24 cells gives 200 + 2 * 27 = 254 and passes; a
  // radius of 25 gives 256 and fails.
  if (cfg.width > 255) return false;  // layers store cell coordinates in a byte
  cfg.maxSimplificationError = s.maxEdgeError;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Voxel tops round up to whole cells. The grid is set so that heights on whole multiples
  // of the cell height (floors at 0, steps of 0.1 ...) sit just under a cell top and come
  // out almost exact; others come out up to one cell height high.
  bmin[1] = (std::floor(bmin[1] / cfg.ch) - 1.f + 0.01f) * cfg.ch;
  // Head room above the highest triangle so tops of solids count as floors.
  bmax[1] += s.agentHeight;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);

  int gw = 0, gh = 0;
  rcCalcGridSize(bmin, bmax, cfg.cs, &gw, &gh);
  // Rounds up so a partly filled last tile counts: 130 cells at 64 per tile make 3 tiles.
  const int tw = (gw + cfg.tileSize - 1) / cfg.tileSize;
  const int th = (gh + cfg.tileSize - 1) / cfg.tileSize;
  if (tw <= 0 || th <= 0) return false;

  // Tile cache.
  dtTileCacheParams tcp{};
  rcVcopy(tcp.orig, bmin);
  tcp.cs = cfg.cs;
  tcp.ch = cfg.ch;
  tcp.width = cfg.tileSize;
  tcp.height = cfg.tileSize;
  // The tile cache takes these three in world units, unlike rcConfig, which takes cells.
  tcp.walkableHeight = s.agentHeight;
  tcp.walkableRadius = s.agentRadius;
  tcp.walkableClimb = s.agentMaxClimb;
  tcp.maxSimplificationError = s.maxEdgeError;
  // The pool is shared by the whole grid, so one tile may stack more than kLayersPerTile floors
  // where others have fewer.
  tcp.maxTiles = tw * th * kLayersPerTile;
  tcp.maxObstacles = std::max(16, s.maxObstacles);
  impl.cache.reset(dtAllocTileCache());
  if (!impl.cache ||
      dtStatusFailed(impl.cache->init(&tcp, &impl.alloc, &impl.compressor, &impl.meshProcess)))
    return false;

  // Detour mesh.
  const int tileBits = std::min(
      static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tw * th * kLayersPerTile)))), 14);
  // Tile and poly numbers share 22 bits, leaving 10 of a 32-bit reference for Detour's salt. A 10
  // by 10 grid needs 400 slots, rounded to 512: 9 tile bits and 13 poly bits, or 8192 polys per
  // tile.
  const int polyBits = 22 - tileBits;
  dtNavMeshParams mp{};
  rcVcopy(mp.orig, bmin);
  mp.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
  mp.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
  mp.maxTiles = 1 << tileBits;
  mp.maxPolys = 1 << polyBits;
  impl.mesh.reset(dtAllocNavMesh());
  if (!impl.mesh || dtStatusFailed(impl.mesh->init(&mp))) return false;

  // Bucket triangles by the tiles (with border) their bounds touch.
  std::vector<TileJob> jobs(static_cast<size_t>(tw * th));
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      jobs[static_cast<size_t>(y * tw + x)].tx = x;
      jobs[static_cast<size_t>(y * tw + x)].ty = y;
    }
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  for (int t = 0; t < ntris; ++t) {
    const Vec3& a = verts[static_cast<size_t>(indices[3 * t])];
    const Vec3& b = verts[static_cast<size_t>(indices[3 * t + 1])];
    const Vec3& c = verts[static_cast<size_t>(indices[3 * t + 2])];
    // Widened by the border to match the box BuildTileLayers voxelises. With tiles of 6.4 and a
    // border of 0.5, a triangle from 6.0 to 6.2 becomes 5.5 to 6.7 and lands in tiles 0 and 1.
    const float minx = std::min({a.x, b.x, c.x}) - border - bmin[0];
    const float maxx = std::max({a.x, b.x, c.x}) + border - bmin[0];
    const float minz = std::min({a.z, b.z, c.z}) - border - bmin[2];
    const float maxz = std::max({a.z, b.z, c.z}) + border - bmin[2];
    // The widening can reach past the grid's edge, hence the clamp.
    const int x0 = std::clamp(static_cast<int>(std::floor(minx / tileWorld)), 0, tw - 1);
    const int x1 = std::clamp(static_cast<int>(std::floor(maxx / tileWorld)), 0, tw - 1);
    const int z0 = std::clamp(static_cast<int>(std::floor(minz / tileWorld)), 0, th - 1);
    const int z1 = std::clamp(static_cast<int>(std::floor(maxz / tileWorld)), 0, th - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) jobs[static_cast<size_t>(z * tw + x)].tris.push_back(t);
  }

  // Voxelise on workers.
  const unsigned hw = s.bakeThreads > 0
                          ? static_cast<unsigned>(s.bakeThreads)
                          : std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  const int workers = static_cast<int>(std::min<size_t>(hw, jobs.size()));
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment gives each index to one worker, and idle workers keep drawing until the
    // jobs run out, so slow tiles do not hold up the rest.
    for (size_t i = next++; i < jobs.size(); i = next++)
      BuildTileLayers(vx, vp, nverts, indices.data(), bmin, jobs[i]);
  };
  if (workers <= 1) {
    work();
  } else {
    std::vector<std::thread> pool;
    for (int i = 0; i < workers; ++i) pool.emplace_back(work);
    // All workers must finish before the jobs are read, and before the locals they capture by
    // reference go away.
    for (auto& t : pool) t.join();
  }

  bool ok = true;
  for (auto& j : jobs) ok = ok && j.ok;
  if (!ok) {
    FreeLayers(jobs);
    return false;
  }
  // The cache owns the layer data from here on.
  for (auto& j : jobs) {
    for (auto& l : j.layers) {
      // The cache takes the buffer only on success, so a refused one is freed here. The loop
      // carries on after a failure so that every remaining buffer also finds an owner or is freed.
      const dtStatus st = impl.cache->addTile(l.data, l.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr);
      if (dtStatusFailed(st)) {
        dtFree(l.data);
        ok = false;
      }
      l.data = nullptr;
    }
  }
  if (!ok) return false;
  for (auto& j : jobs)
    if (!j.layers.empty()) impl.cache->buildNavMeshTilesAt(j.tx, j.ty, impl.mesh.get());

  impl.query.reset(dtAllocNavMeshQuery());
  // The node limit bounds one search; a path that runs out of nodes ends early, which PlanPath and
  // CalculatePath detect by comparing the last poly with the goal.
  if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh.get(), 4096))) return false;
  impl.CountPolys();
  // A bake without a single poly, say from triangles that are all too steep, counts as failed;
  // Impl::ready() needs polys too.
  return impl.polys > 0;
}

}  // namespace lh
