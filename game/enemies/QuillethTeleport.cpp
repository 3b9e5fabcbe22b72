/*
 * Turns the object toward player every frame, and holds a routine that moves it between eight
 * destinations for as long as teleporting is set.
 */
#include "game/enemies/QuillethTeleport.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh::game {

void QuillethTeleport::Start() { teleporting = true; }

void QuillethTeleport::Update() {
  Vec3 to = player->transform.position() - transform().position();
  // Dropping the height difference keeps the object upright when the player stands higher or
  // lower.
  to.y = 0.f;
  // With the player straight above or below, nothing is left to face, so the old rotation stays.
  if (glm::length(to) > 0.00001f) transform().setRotation(LookRotation(to));
}

// Nothing starts this; kept for scenes that might.
Routine QuillethTeleport::teleport() {
  // The flag is read once per pass, so clearing it during the wait still allows one more move.
  while (teleporting) {
    co_await Wait(teleportRate);
    randNum = engine().random().Int(0, 7);
    const Ref<Object>* dests[] = {&dest1, &dest2, &dest3, &dest4, &dest5, &dest6, &dest7, &dest8};
    // randNum must stay within 0 to 7; a draw of 3 moves the object to dest4.
    transform().setPosition((*dests[randNum])->transform.position());
  }
}

LH_REGISTER_CLASS(QuillethTeleport) {
  r.routine("teleport", &QuillethTeleport::teleport);
  r.field("dest1", &QuillethTeleport::dest1);
  r.field("dest2", &QuillethTeleport::dest2);
  r.field("dest3", &QuillethTeleport::dest3);
  r.field("dest4", &QuillethTeleport::dest4);
  r.field("dest5", &QuillethTeleport::dest5);
  r.field("dest6", &QuillethTeleport::dest6);
  r.field("dest7", &QuillethTeleport::dest7);
  r.field("dest8", &QuillethTeleport::dest8);
  r.field("player", &QuillethTeleport::player);
  r.field("teleporting", &QuillethTeleport::teleporting);
  r.field("teleportRate", &QuillethTeleport::teleportRate);
  r.field("randNum", &QuillethTeleport::randNum);
}

}  // namespace lh::game
