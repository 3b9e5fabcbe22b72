/*
 * Returns to scene 0 when the "LoadScene" op is invoked.
 */
#include "game/flow/Load.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void Load::LoadScene() { engine().LoadScene(0); }

LH_REGISTER_CLASS(Load) { r.op("LoadScene", &Load::LoadScene); }

}  // namespace lh::game
