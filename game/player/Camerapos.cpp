/*
 * Copies the position alone each frame, so the moved object keeps its own rotation.
 */
#include "game/player/Camerapos.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

void Camerapos::Update() { Camera->transform.setPosition(Point->transform.position()); }

LH_REGISTER_CLASS(Camerapos) {
  r.field("Camera", &Camerapos::Camera);
  r.field("Point", &Camerapos::Point);
}

}  // namespace lh::game
