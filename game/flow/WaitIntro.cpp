/*
 * Sums frame times and requests the scene once the total exceeds the delay, repeating the request
 * each frame while this component keeps updating.
 */
#include "game/flow/WaitIntro.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void WaitIntro::Update() {
  timeElapsed += time().deltaTime;
  if (timeElapsed > delayBeforeLoading) engine().LoadScene(sceneNameToLoad);
}

LH_REGISTER_CLASS(WaitIntro) {
  r.field("delayBeforeLoading", &WaitIntro::delayBeforeLoading);
  r.field("sceneNameToLoad", &WaitIntro::sceneNameToLoad);
  r.field("timeElapsed", &WaitIntro::timeElapsed);
}

}  // namespace lh::game
