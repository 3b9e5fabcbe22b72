#pragma once
// Keeps the player's drop point on his side of whatever stands in front of him. The drop
// point sits a little ahead of the player at waist height; against a wall that spot lies
// inside or behind the wall, and a copy spawned there is shot out of the world. After each
// frame's movement this pulls the point back in front of the nearest obstacle, or, with no
// room ahead, turns it to the side (or back) with the most room; then it slides the point
// along his facing so a long item laid there (the shotgun) is clear at both ends.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class DropPointGuard : public Component {
 public:
  Ref<Object> player;        // the player the point keeps in front of
  float reach = 0.8f;        // m ahead of the player's centre with nothing in the way
  float height = 1.f;        // m above the player's feet
  float clearance = 0.3f;    // m kept between the point and an obstacle (half an item)
  float bodyRadius = 0.35f;  // the player's capsule radius: closer than this is inside him
  // Half the longest item (the shotgun, 0.9 m) and a margin: a copy lies along the player's
  // facing, so the point keeps this much room ahead of and behind it along that line.
  float halfLength = 0.5f;

  void LateUpdate() override;
};

}  // namespace lh::game
