/*
 * Loads the scene at index 0 when the registered "GoToScene" operation is called.
 */
#include "game/flow/Gotoscene.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void Gotoscene::GoToScene() { engine().LoadScene(0); }

LH_REGISTER_CLASS(Gotoscene) { r.op("GoToScene", &Gotoscene::GoToScene); }

}  // namespace lh::game
