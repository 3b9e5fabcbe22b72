#include "game/flow/Skip.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/QualitySettings.hpp"

namespace lh::game {

void Skip::Start() { QualitySettings::vSyncCount = 1; }

// The cover first: a load asked outside a frame frees this scene at once, this component with it.
void Skip::skip() {
  if (BlackScreen) BlackScreen->Play("Blacks");
  engine().LoadScene(2);
}

LH_REGISTER_CLASS(Skip) {
  r.field("BlackScreen", &Skip::BlackScreen);
  r.op("skip", &Skip::skip);
}

}  // namespace lh::game
