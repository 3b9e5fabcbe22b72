/*
 * Shows a message object when something tagged Player enters the trigger and hides it on exit;
 * other colliders are ignored.
 */
#include "game/player/MapLimits.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"

namespace lh::game {

void MapLimits::OnTriggerEnter(Collider& other) {
  if (other.object().tag == "Player") Text->SetActive(true);
}

void MapLimits::OnTriggerExit(Collider& other) {
  if (other.object().tag == "Player") Text->SetActive(false);
}

LH_REGISTER_CLASS(MapLimits) { r.field("Text", &MapLimits::Text); }

}  // namespace lh::game
