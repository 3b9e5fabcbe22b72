/*
 * Copies the camera's world position onto HandHold in each Update; rotation is not touched here.
 */
#include "game/player/HandholdFollowerCam.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

void HandholdFollowerCam::Update() {
  HandHold->transform.setPosition(MainCamera->transform.position());
}

LH_REGISTER_CLASS(HandholdFollowerCam) {
  r.field("MainCamera", &HandholdFollowerCam::MainCamera);
  r.field("HandHold", &HandholdFollowerCam::HandHold);
}

}  // namespace lh::game
