#include "game/flow/Skip.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/QualitySettings.hpp"

namespace lh::game {

void Skip::Start() { QualitySettings::vSyncCount = 1; }

void Skip::skip() {
  engine().LoadScene(2);
  BlackScreen->Play("Blacks");
}

LH_REGISTER_CLASS(Skip) {
  r.field("BlackScreen", &Skip::BlackScreen);
  r.op("skip", &Skip::skip);
}

}  // namespace lh::game
