#pragma once
// The navigation mesh of a scene (a SceneSystem: `scene.system<NavMesh>()`).
//
// When the scene has loaded it bakes a tiled mesh from the scene's static solid geometry:
// every active, enabled, non-trigger Collider on a baked layer whose object has no
// non-kinematic Rigidbody and no NavMeshObstacle on it or a parent (those are dynamic: doors,
// blockers; they carve instead). Objects inactive at load are not baked (Rebake after
// activating static scenery).
// Enabled NavMeshObstacles carve boxes out of it at run time (an agents-only one marks its
// box as keep-out ground instead: see NavAreas); NavMeshAgents walk on it.
// In Phase::Agents the mesh first applies obstacle changes, then steps every agent by the
// scaled frame time and writes their positions and facing to their objects.
//
// Everything is headless and deterministic for a fixed frame time.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

class NavMeshAgent;
class NavMeshObstacle;

// Bake parameters. Lengths in metres, angles in degrees.
struct NavBuildSettings {
  float agentRadius = 0.3f;    // walkable area keeps this far from walls (and obstacles)
  float agentHeight = 1.8f;    // minimum head room
  float agentMaxClimb = 0.4f;  // highest step walked up
  float agentMaxSlope = 45.f;  // steepest walkable slope
  // Voxel size: 0.1 keeps the radius a whole number of cells (3) and walls within 0.1 m of
  // where they are, so 0.9 m door gaps stay open; the house-frame world bakes in about
  // 30 ms. 0.15 bakes twice as fast but narrows gaps by up to 0.3 m. Useful range 0.05..0.3.
  float cellSize = 0.1f;
  float cellHeight = 0.1f;    // vertical voxel; climb and height round to it
  int tileSize = 48;          // cells per tile side, 16 .. 200 (an obstacle rebuilds its tiles)
  float maxEdgeError = 1.3f;  // contour simplification, in cells
  uint32_t layerMask = ~0u;   // collider layers that are baked
  int bakeThreads = 0;        // tile workers; 0: one per hardware thread, at most 8
  int maxAgents = 128;
  int maxObstacles = 1024;
};

// The ground a query walks on. Agents: what path agents walk (the boxes of agents-only
// obstacles left out, as if carved). All: those boxes too, for a walker they do not stop
// (a player's route through a volume that only keeps the agents out). Either costs one
// search; neither rebuilds anything.
enum class NavAreas { Agents, All };

class NavMesh : public SceneSystem {
 public:
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Used by the next bake (OnSceneLoaded, Rebake, Bake without settings).
  NavBuildSettings settings;

  // Bakes again from the scene's current static colliders. Agents keep their positions and
  // destinations, obstacles carve again. Returns false when nothing walkable came out.
  bool Rebake();
  // Bakes from a world-space triangle soup (3 indices a triangle; a triangle faces the side
  // from which its corners run counter-clockwise, i.e. normal (b-a)x(c-a); only up-facing
  // triangles are walkable). Replaces the current mesh like Rebake.
  bool Bake(const std::vector<Vec3>& verts, const std::vector<int>& indices,
            const NavBuildSettings& s);
  bool Bake(const std::vector<Vec3>& verts, const std::vector<int>& indices) {
    return Bake(verts, indices, settings);
  }
  // The scene's static solid geometry as a triangle soup in world space (what Rebake bakes).
  void GatherGeometry(std::vector<Vec3>& verts, std::vector<int>& indices) const;

  // True once a mesh with at least one walkable polygon exists.
  bool baked() const;
  // Wall time of the last bake in milliseconds, and its size.
  double lastBakeMs() const;
  int tileCount() const;
  int polyCount() const;

  // Nearest point of the mesh to p within maxDistance metres (box search, every axis), on
  // the ground of `areas`.
  bool SamplePosition(Vec3 p, float maxDistance, Vec3* hit,
                      NavAreas areas = NavAreas::Agents) const;
  // Shortest path between the mesh points nearest to from and to, over the ground of
  // `areas`. corners gets the turning points, both ends included. Returns false when there
  // is no complete path (corners then ends at the reachable point nearest to `to`) or either
  // end is off the mesh.
  bool CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>* corners,
                     NavAreas areas = NavAreas::Agents) const;
  // Length of the polyline through points (helper for path lengths).
  static float PathLength(const std::vector<Vec3>& points);

  // Applies pending obstacle changes to the mesh now (the Agents phase does this itself).
  // A stationary-only obstacle's rest is timed in the scene seconds the Agents phase steps;
  // calling this between frames carves what has rested long enough, it advances no time.
  void UpdateObstacles();

  void OnPhase(Phase phase, float dt) override;
  void OnSceneLoaded() override;

  struct Impl;  // Detour state; defined inside the module only

 private:
  friend class NavMeshAgent;
  friend class NavMeshObstacle;

  void AgentEnabled(NavMeshAgent& a);
  void AgentDisabled(NavMeshAgent& a);
  void ObstacleEnabled(NavMeshObstacle& o);
  void ObstacleDisabled(NavMeshObstacle& o);
  void StepAgents(float dt);
  // Before a crowd step: the agents' wall outlines, as much as avoidance will read (KeepWalls).
  void KeepAllWalls();
  // After a crowd step: tracks agents held up by others and their passes through them.
  void UpdateHeldAgents(float dt);
  bool BakeInternal(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                    const NavBuildSettings& s);
  // Marks the keep-out cells of the agents-only obstacles again in every tile that the
  // boxes (min, max) touch, and rebuilds those tiles.
  void RemarkKeepOut(const std::vector<std::pair<Vec3, Vec3>>& boxes);

  Scene& scene_;
  std::unique_ptr<Impl> impl_;
  bool loaded_ = false;                      // a bake ran (at load, on first use, or explicitly)
  std::vector<NavMeshAgent*> agents_;        // live agents, enable order
  std::vector<NavMeshObstacle*> obstacles_;  // registered obstacles (live or carving)
};

}  // namespace lh
