#pragma once
// The scenario step `walk-to OBJECT`: the player walks there along the scene's navigation
// mesh with his own controls (faces the next corner of the path and holds "w", the stick
// forward), as a player would.
//
// Where to: a spot on the mesh that sees the target, within 1 m of it horizontally on the
// floor under or beside it (the highest such floor first: a fixture on a basement wall is
// reached from the basement, not from the storey above it), the nearest of those by path;
// failing that, the nearest spot that sees it within 2 m (the car beyond the edge of its
// platform, the rope above it), from where he steps on toward it until something stops him;
// failing that, the mesh's point nearest to the target. He has arrived within 1 m of the
// target, on the floor his path ends on (under the study is not in it), when he sees it from
// there, or at the end of the path.
//
// The way: turning points are kept off the mesh's edges (the player is wider than a chaser:
// up the hall's ramp he walks its middle, under the stairwell's edge), and the path goes
// round the bear traps and loose props on the floor (a ball, a crate). The mesh is the
// chasers' and ignores closed doors (they open them), so the walk can meet what stops a
// player: a closed door, door 4's lock blocker, a nailed plank. Obstacles the chasers alone
// respect (the garage's "Obs" behind the planks) do not steer his path.
//
// When he stops against something he backs off, steps aside and goes on, a few times (a
// jamb or an open leaf caught, a loose plank underfoot); something the mesh leaves out that
// carries an obstacle of its own (the car's padlocked blocker) is walked round from then on.
// A closed door, or whatever still stops him after that, fails the step naming it and where
// he stands ("blocked by Door3 at 4.1 0.0 -1.2"); when he cannot even step back (caught in a
// trap, controls off) it says "the player does not move"; when no path reaches the target,
// it says so.
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace lh {

class Engine;
class Object;

struct WalkToRun {
  Engine& engine;
  float dt;                          // frame time of the run
  std::function<void(Vec3)> face;    // turns the player toward a point (yaw and pitch)
  std::function<void(long)> frames;  // runs n frames
};

// 0 on arrival; 1 with msg set when blocked, when no path reaches the target or when 30 s
// pass.
int WalkTo(WalkToRun& run, Object& player, Object& target, const std::string& targetName,
           std::string& msg);

}  // namespace lh
