/*
 * Implements the bear-trap hooks by starting and stopping one routine by name, so those strings
 * must match the name registered below.
 */
#include "game/enemies/Vorla.hpp"

#include "game/enemies/ChaserFields.hpp"

namespace lh::game {

Routine Vorla::DropBearTrap() {
  co_await Wait(1.f);
  co_await Wait(0.1f);
  StopRoutine("DropBearTrap");
}

void Vorla::StopDropBearTrap() { StopRoutine("DropBearTrap"); }
void Vorla::StartDropBearTrap() { StartRoutine("DropBearTrap"); }

LH_REGISTER_CLASS(Vorla) {
  RegisterChaser(r);
  r.routine("DropBearTrap", &Vorla::DropBearTrap);
}

}  // namespace lh::game
