/*
 * Follows goFollow at a fixed world offset that Start records; the offset does not rotate with the
 * target.
 */
#include "game/player/handObjectMoves.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"

namespace lh::game {

void handObjectMoves::Start() {
  vectOffset = transform().position() - goFollow->transform.position();
}

void handObjectMoves::Update() {
  transform().setPosition(goFollow->transform.position() + vectOffset);
  // At speed 3 and a 0.02 s frame, this covers 6 percent of the remaining turn.
  transform().setRotation(
      Slerp(transform().rotation(), goFollow->transform.rotation(), speed * time().deltaTime));
}

LH_REGISTER_CLASS(handObjectMoves) {
  r.field("vectOffset", &handObjectMoves::vectOffset);
  r.field("goFollow", &handObjectMoves::goFollow);
  r.field("speed", &handObjectMoves::speed);
}

}  // namespace lh::game
