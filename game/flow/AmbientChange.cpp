#include "game/flow/AmbientChange.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "game/flow/DaysManager.hpp"

namespace lh::game {

// From day 2 on (and after game over) the house is only ever heard from inside.
void AmbientChange::Update() {
  const float d = Days->DaysCounter;
  if (d == 6.f || d == 5.f || d == 4.f || d == 2.f || d == 3.f) {
    OutsideAmb->setVolume(0.f);
    InsideAmb->setVolume(1.f);
  }
}

void AmbientChange::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  InsideAmb->setVolume(1.f);
  OutsideAmb->setVolume(0.f);
}

LH_REGISTER_CLASS(AmbientChange) {
  r.field("InsideAmb", &AmbientChange::InsideAmb);
  r.field("OutsideAmb", &AmbientChange::OutsideAmb);
  r.field("Days", &AmbientChange::Days);
}

}  // namespace lh::game
