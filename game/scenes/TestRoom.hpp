#pragma once
// A playable room for the player controls: a furnished room with a doorway onto a fenced
// lawn, loose crates and balls to shove, five preset groups of boxes, the full player rig
// and its touch controls (stick with w/a/s/d, look field, run/walk, crouch "c" / stand "x",
// pause "escape" with a resume button).
namespace lh {
class Scene;
}

namespace lh::game {

void BuildTestRoom(Scene& scene);

}  // namespace lh::game
