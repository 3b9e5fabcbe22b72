/*
 * Mirrors this component's enabled state onto the Bar object; an unset Bar is skipped.
 */
#include "game/enemies/GhostHealthBar.hpp"

#include "engine/core/Registry.hpp"

namespace lh::game {

void GhostHealthBar::OnEnable() {
  if (Bar) Bar->SetActive(true);
}

void GhostHealthBar::OnDisable() {
  if (Bar) Bar->SetActive(false);
}

LH_REGISTER_CLASS(GhostHealthBar) { r.field("Bar", &GhostHealthBar::Bar); }

}  // namespace lh::game
