/*
 * Changes time scale, pause screen and isPaused together so that they agree. Resuming sets the
 * scale to 1, whatever it was before the pause.
 */
#include "game/flow/TimeOut.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void TimeOut::Stop() {
  engine().setTimeScale(0.f);
  pauseMenuScreen->SetActive(true);
  isPaused = true;
}

void TimeOut::Visible() {
  engine().setTimeScale(1.f);
  pauseMenuScreen->SetActive(false);
  isPaused = false;
}

LH_REGISTER_CLASS(TimeOut) {
  r.field("pauseMenuScreen", &TimeOut::pauseMenuScreen);
  r.field("isPaused", &TimeOut::isPaused);
  r.op("Stop", &TimeOut::Stop);
  r.op("Visible", &TimeOut::Visible);
}

}  // namespace lh::game
