/*
 * Passes one of two build-time addresses to the engine's URL opener.
 */
#include "game/menu/Tamberlo.hpp"

#include "engine/core/Registry.hpp"
#include "engine/platform/OpenURL.hpp"
#include "game/menu/MenuLinks.hpp"

namespace lh::game {

// The leading :: is needed, because OpenURL alone would name this member and not the engine
// function.
void Tamberlo::OpenURL() { ::lh::OpenURL(MenuLinks::Channel); }

void Tamberlo::Dis() { ::lh::OpenURL(MenuLinks::Community); }

LH_REGISTER_CLASS(Tamberlo) {
  r.op("OpenURL", &Tamberlo::OpenURL);
  r.op("Dis", &Tamberlo::Dis);
}

}  // namespace lh::game
