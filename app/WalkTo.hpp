#pragma once
// The scenario step `walk-to OBJECT`: the player walks there along the scene's navigation
// mesh with his own controls (faces the next corner of the path and holds "w", the stick
// forward), as a player would.
//
// The mesh is the chasers' and ignores closed doors (they open them), so the walk can meet
// what stops a player: a closed door, door 4's lock blocker, a nailed plank. When he stops
// against something, the step fails naming it ("blocked by Door3"); when no path reaches
// the target, it fails saying so. Obstacles the chasers alone respect (the garage's "Obs"
// behind the planks) do not steer the player's path: he walks on and the planks stop him.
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

// 0 on arrival (within 1 m of the target, horizontally); 1 with msg set when blocked, when
// no path reaches the target or when 30 s pass.
int WalkTo(WalkToRun& run, Object& player, Object& target, const std::string& targetName,
           std::string& msg);

}  // namespace lh
