#include "game/enemies/PITIO.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

// Shell: flags only.
LH_REGISTER_CLASS(PITIO) {
  r.field("Outside", &PITIO::Outside);
  r.field("Inside", &PITIO::Inside);
}

}  // namespace lh::game
