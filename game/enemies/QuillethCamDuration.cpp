/*
 * Hands the view over from MainCam to Cam as the component starts, by switching whole objects
 * rather than camera components; neither reference is tested first, so both must be assigned.
 */
#include "game/enemies/QuillethCamDuration.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"

namespace lh::game {

void QuillethCamDuration::Start() {
  Cam->SetActive(true);
  MainCam->SetActive(false);
  timeElapsed += time().deltaTime;
  if (DeltaT < timeElapsed) {
    Cam->SetActive(false);
    MainCam->SetActive(true);
  }
}

LH_REGISTER_CLASS(QuillethCamDuration) {
  r.field("Cam", &QuillethCamDuration::Cam);
  r.field("MainCam", &QuillethCamDuration::MainCam);
  r.field("DeltaT", &QuillethCamDuration::DeltaT);
  r.field("timeElapsed", &QuillethCamDuration::timeElapsed);
}

}  // namespace lh::game
