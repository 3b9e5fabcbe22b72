/*
 * Adds up frame time and hides Black once the total exceeds the delay; it repeats this every later
 * frame, so showing Black again would not last.
 */
#include "game/flow/FadeDuration.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"

namespace lh::game {

void FadeDuration::Update() {
  timeElapsed += time().deltaTime;
  if (timeElapsed > delayBeforeLoading) Black->SetActive(false);
}

LH_REGISTER_CLASS(FadeDuration) {
  r.field("delayBeforeLoading", &FadeDuration::delayBeforeLoading);
  r.field("Black", &FadeDuration::Black);
  r.field("timeElapsed", &FadeDuration::timeElapsed);
}

}  // namespace lh::game
