#pragma once
// A path agent: walks its object over the scene's NavMesh toward a destination.
//
// While enabled on an active object it is part of the scene's crowd (it is placed at the
// object's position, snapped to the mesh). Disabled, it leaves the crowd, forgets its path
// and leaves its object where it is; enabled again, it starts from the object's position.
// Each Agents phase the NavMesh moves it and writes the object's position (mesh point plus
// baseOffset) and turns the object toward its velocity at angularSpeed. When the game moves
// the object itself, the agent follows (warps) before it is stepped.
//
// Agents keep apart and steer round each other, but never hold one another up for good. In a
// passage too narrow for two to pass side by side the crowd's push-apart cancels their walk
// and the walls leave no way round, so two meeting head-on would stand facing each other
// forever (the hall ramp did this). So an agent that is trying to walk its path (it has one,
// is not braking, has speed) with other agents within its avoidance range (12 radii), but
// has made less than a quarter of its speed's worth of headway for passThroughAfter seconds,
// passes through: it and every agent in that range stop seeing each other -- no push-apart,
// no steering round, no collision -- until each has walked kPassDistance (2 m) from where its
// pass began or kPassTime (3 s) have gone by, and never while it still overlaps another
// agent (at most kPassMaxTime, 6 s); then they keep apart as before. An agent standing on
// the walker's goal does not count: that walker waits beside it (it could not arrive any
// other way than inside it). Times are scene seconds, as the agents are stepped.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace lh {

class NavMesh;

class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& o);
  ~NavMeshAgent() override;

  float speed = 3.5f;            // maximum speed, m/s (0 stands still)
  float acceleration = 8.f;      // m/s^2; also how fast it brakes
  float angularSpeed = 120.f;    // facing turn rate, degrees/s (0 never turns)
  float stoppingDistance = 0.f;  // m: brakes once the path left is this short
  float radius = 0.3f;           // m, for avoiding other agents
  float height = 1.8f;           // m
  float baseOffset = 0.f;        // m, object height above the mesh point
  bool isStopped = false;        // brakes and holds while keeping its path
  // s of scene time held up by other agents before passing through them (above); >= 0,
  // 0 never passes. Short waits pass where the crowd would soon have steered them round.
  float passThroughAfter = 1.f;

  // Asks for a path to the mesh point nearest to target (searched within 2 m sideways and
  // 4 m up or down). Returns false, keeping the old path, when the agent is disabled or not
  // on the mesh, or no mesh point is near target. Before the scene's mesh is baked the
  // request is kept and sent once the agent is placed (returns true).
  bool SetDestination(Vec3 target);
  // The last destination asked for (the snapped mesh point), or the object's position.
  Vec3 destination() const;
  // Distance left along the path, metres; 0 without a path and once at its end. While a
  // path is still being searched it is the straight distance to the destination.
  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const;
  // Drops the path; the agent brakes to a stop.
  void ResetPath();
  // Moves the agent (and its object) to the mesh point nearest to p at once, keeping its
  // destination. False when no mesh point is near p.
  bool Warp(Vec3 p);
  Vec3 velocity() const;
  // Placed in the crowd on the mesh.
  bool isOnNavMesh() const;
  // True while it passes through other agents (see above).
  bool isPassingThrough() const { return passFor_ >= 0.f; }

  // How long a pass through other agents lasts (see above): metres walked, scene seconds.
  static constexpr float kPassDistance = 2.f;
  static constexpr float kPassTime = 3.f;
  static constexpr float kPassMaxTime = 6.f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;
  // Puts the agent into the crowd at its object's position (when the mesh is there).
  void Place();
  // Sends the destination to the crowd: slides the path end or plans anew.
  bool Request(Vec3 target);
  // Forgets being held up or passing through (a new place in the crowd).
  void ResetCrowdState();

  NavMesh* nav_ = nullptr;  // set while live
  int crowdIndex_ = -1;     // slot in the crowd, -1 when not placed
  bool hasDestination_ = false;
  bool pendingRequest_ = false;  // destination waits for placement
  Vec3 destination_{0.f};
  Vec3 requested_{0.f};  // last target sent to the crowd
  Vec3 written_{0.f};    // object position written last by the mesh
  bool hasWritten_ = false;
  bool braking_ = false;  // inside the stopping distance
  // remainingDistance is computed on demand, once per crowd step.
  mutable float remainingCache_ = 0.f;
  mutable uint64_t remainingStamp_ = ~0ull;
  uint64_t stepStamp_ = 0;  // bumped by every change of the agent's path or position
  // Held up by other agents: seconds without headway, and where that began.
  float heldFor_ = 0.f;
  Vec3 heldFrom_{0.f};
  // Passing through other agents: seconds so far (-1 when not), and where it began.
  float passFor_ = -1.f;
  Vec3 passFrom_{0.f};
};

}  // namespace lh
