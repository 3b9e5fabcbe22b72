/*
 * Raises goitem on both enemies and moves the LastSeen marker to the Piano object's position, not
 * this component's own. The operation is registered by name so the scene can call it.
 */
#include "game/interaction/PianoSound.hpp"

#include "engine/core/Registry.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"

namespace lh::game {

void PianoSound::VorlaComeToPiano() {
  VorlaAI->goitem = true;
  NosferatuAI->goitem = true;
  LastSeen->transform.setPosition(Piano->transform.position());
}

LH_REGISTER_CLASS(PianoSound) {
  r.field("Piano", &PianoSound::Piano);
  r.field("LastSeen", &PianoSound::LastSeen);
  r.field("VorlaAI", &PianoSound::VorlaAI);
  r.field("NosferatuAI", &PianoSound::NosferatuAI);
  r.op("VorlaComeToPiano", &PianoSound::VorlaComeToPiano);
}

}  // namespace lh::game
