#include "game/enemies/PITIO.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "game/flow/DaysManager.hpp"

namespace lh::game {

void PITIO::OnTriggerEnter(Collider& other) {
  if (other.object().CompareTag("outsidetrigger")) {
    Outside = true;
    Inside = false;
  } else if (other.object().CompareTag("insidetrigger")) {
    Outside = false;
    Inside = true;
  }
}

void PITIO::Update() {
  // Only day 1 lets the zones decide; from day 2 on the player always counts as inside.
  const float day = Days->DaysCounter;
  if (day == 2.f || day == 3.f || day == 4.f || day == 5.f || day == 6.f) {
    Outside = false;
    Inside = true;
  }
}

LH_REGISTER_CLASS(PITIO) {
  r.field("Outside", &PITIO::Outside);
  r.field("Inside", &PITIO::Inside);
  r.field("Days", &PITIO::Days);
}

}  // namespace lh::game
