#pragma once
// Detour state behind NavMesh. Included by the nav module's own .cpp files only.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/nav/NavMesh.hpp"

namespace lh {

class NavMeshAgent;

// Corridor length the crowd can hold (its corridors are built for 256 polys).
inline constexpr int kMaxPath = 255;
// Half size of the box searched for the mesh point under an agent or a destination.
inline constexpr float kPlaceHalf[3] = {1.f, 2.f, 1.f};
inline constexpr float kTargetHalf[3] = {2.f, 4.f, 2.f};
// A moving destination slides the path end along the mesh while it stays this close to the
// last planned one; farther moves plan the whole path again.
inline constexpr float kSlideRange = 1.f;
// A destination closer than this to the current one keeps the path as it is.
inline constexpr float kSameTarget = 0.02f;

// Avoidance range of an agent passing through the others: it finds no neighbours (the crowd
// divides by the range, so not 0).
inline constexpr float kPassQueryRange = 0.01f;
// A neighbour this much beyond touching distance of an agent's path end stands on its goal.
inline constexpr float kGoalTakenMargin = 0.1f;
// Wall segments a crowd agent's local boundary keeps, the nearest ones (dtLocalBoundary's
// MAX_LOCAL_SEGS, private to it).
inline constexpr int kOutlineWalls = 8;
// Up to this many agents, wall outlines are gathered ahead for those another agent nears
// (a test of every pair each step).
inline constexpr size_t kMaxWallPairsAgents = 16;

inline Vec3 V(const float* p) { return {p[0], p[1], p[2]}; }

// Poly flag of walkable ground (a query filter passes only polys with a flag set).
inline constexpr unsigned short kWalkFlag = 1;
// Poly flag of ground inside an agents-only obstacle: the agents' filter leaves it out, the
// filter of NavAreas::All takes it.
inline constexpr unsigned short kKeepOutFlag = 2;
// Tile cache layer area of those cells (neither the null area 0 nor the walkable 63).
inline constexpr unsigned char kKeepOutArea = 1;

struct DetourDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// Tile layers are small and built once; storing them uncompressed costs little memory
// and saves the (de)compression on every obstacle rebuild.
struct RawCompressor : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override;
};

// Marks every walkable poly of a rebuilt tile as ground, or as keep-out ground where an
// agents-only obstacle marked its cells.
struct GroundMeshProcess : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;
};

struct NavMesh::Impl {
  NavBuildSettings built;  // settings of the current mesh
  RawCompressor compressor;
  GroundMeshProcess meshProcess;
  dtTileCacheAlloc alloc;
  std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
  std::unique_ptr<dtTileCache, DetourDeleter> cache;
  std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
  std::unique_ptr<dtCrowd, DetourDeleter> crowd;
  dtQueryFilter filter;      // the agents' ground (NavAreas::Agents)
  dtQueryFilter openFilter;  // with the keep-out ground (NavAreas::All)
  // World boxes (min, max) whose tiles mark their keep-out cells again at the next update
  // (an agents-only obstacle destroyed while marking).
  std::vector<std::pair<Vec3, Vec3>> keepOutDirty;
  double bakeMs = 0.0;
  int tiles = 0;
  int polys = 0;
  bool cacheDirty = false;  // obstacle requests sent outside UpdateObstacles
  uint64_t stepCount = 0;   // crowd steps so far (stamps cached agent values)
  double clock = 0.0;       // scene seconds stepped through the Agents phase (obstacle rest)
  // By crowd index: the range (metres) the agent's wall outline was last gathered for
  // (KeepWalls).
  std::vector<float> wallRange;

  bool ready() const { return mesh && crowd && polys > 0; }
  const dtQueryFilter& Filter(NavAreas areas) const {
    return areas == NavAreas::All ? openFilter : filter;
  }
  // Nearest poly within half extents (x, y, z); 0 when none.
  dtPolyRef Nearest(const float* p, const float* half, float* out) const {
    return Nearest(p, half, out, filter);
  }
  dtPolyRef Nearest(const float* p, const float* half, float* out, const dtQueryFilter& f) const;
  void CountPolys();
  // Floor height under p from the voxel layers (polys of a tile cache mesh carry no height
  // detail, so a step inside one poly would be flattened); `near` picks the layer, which
  // must lie within a climb of it. Returns near when no layer has a floor there.
  float GroundHeight(const float* p, float near) const;
};

// Crowd parameters of an agent with the given top speed.
dtCrowdAgentParams AgentParams(const NavMeshAgent& a, float maxSpeed, void* user);
// Plans the agent's whole path to (endRef, endPos) at once and hands it to its corridor.
bool PlanPath(NavMesh::Impl& impl, int idx, dtPolyRef endRef, const float* endPos);
// Length of what is left of the agent's corridor, metres.
float CorridorLength(NavMesh::Impl& impl, const dtCrowdAgent& ag);
// What an agent's wall outline (its crowd local boundary) must hold before this step.
enum class WallNeed {
  Near,  // not avoiding: only its own radius round it
  Soon,  // not avoiding yet, another agent about to come in range: full when there is time
  Now,   // avoiding this step: full (its collision query range) and fresh
};
// Gathers the agent's outline in full: its kOutlineWalls nearest walls within its collision
// query range, searching no farther than needed to find them.
void GatherWalls(NavMesh::Impl& impl, dtCrowdAgent& ag, const dtQueryFilter* filter);
// Gathers the agent's wall outline before the crowd would, as need says; early lets it
// gather in full ahead of need. Returns true when it gathered in full. See the definition.
bool KeepWalls(NavMesh::Impl& impl, int idx, WallNeed need, bool early);

// Builds tile cache layers for the soup and the mesh they make. Returns false on failure.
bool BuildTiledMesh(NavMesh::Impl& impl, const std::vector<Vec3>& verts,
                    const std::vector<int>& indices, const NavBuildSettings& s);

}  // namespace lh
