/*
 * Keeps OnFloor and OnGrass as opposites from Start on, switching both together through
 * SetSurface.
 */
#include "game/player/Footsteps.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"
#include "game/flow/DaysManager.hpp"

namespace lh::game {

namespace {
void SetSurface(Footsteps& f, bool floor) {
  f.OnFloor = floor;
  f.OnGrass = !floor;
}
}  // namespace

void Footsteps::Start() {
  OnFloor = true;
  OnGrass = false;
}

void Footsteps::Update() {
  const float day = Days->DaysCounter;
  // On these days each Update puts the floor back, so grass set by a trigger lasts only until the
  // next one; on other days the last matching trigger decides.
  if (day == 2.f || day == 3.f || day == 4.f || day == 5.f || day == 6.f) SetSurface(*this, true);
}

void Footsteps::OnTriggerEnter(Collider& other) {
  if (other.object().CompareTag("other")) SetSurface(*this, true);
  if (other.object().CompareTag("ground")) SetSurface(*this, false);
}

LH_REGISTER_CLASS(Footsteps) {
  r.field("OnFloor", &Footsteps::OnFloor);
  r.field("OnGrass", &Footsteps::OnGrass);
  r.field("Days", &Footsteps::Days);
}

}  // namespace lh::game
